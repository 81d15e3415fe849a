import QtQml 2.15
import App 1.0

// Tells the idle reset (Kiosk.runWatched) while the page shows the first run since a visitor's
// input and that run goes on, so that the reset waits for it to end.
QtObject {
    id: visitorRunWatchRoot

    property bool finished: true
    property bool paused: false
    // The run now shown is the first since the visitor's last input; the next one starts by
    // itself and is nobody's.
    property bool visitorsRun: false
    readonly property bool watched: visitorsRun && !finished && !paused
    readonly property Connections
    input: Connections {
        function onInputSeen() {
            visitorRunWatchRoot.visitorsRun = true;
        }

        target: Kiosk
    }

    onFinishedChanged: {
        if (finished)
            visitorsRun = false;

    }
    onWatchedChanged: Kiosk.runWatched = watched
    Component.onDestruction: {
        if (watched)
            Kiosk.runWatched = false;

    }
}
