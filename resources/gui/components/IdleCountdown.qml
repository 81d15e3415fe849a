import QtQuick 2.15
import App 1.0
import "../theme"

// After idleSeconds without input, counts down over the page and then asks to reset; any input on
// the way starts the wait again. While the page shows a run that a visitor started or changed,
// the countdown waits for it to end, for another idleSeconds at most, so that a stuck page still
// resets.
Item {
    id: idleCountdownRoot

    property bool needed: true
    property real idleSeconds: Kiosk.idleResetSeconds
    property bool runWatched: Kiosk.runWatched
    property int countdownSeconds: 10
    property int remaining: countdownSeconds
    // The idle time is over and the countdown waits for the visitor's run to end.
    readonly property bool waitingForRun: runWait.running

    signal expired()

    function restart() {
        countdown.stop();
        runWait.stop();
        remaining = countdownSeconds;
        idleTimer.restart();
    }

    function startCountdown() {
        runWait.stop();
        remaining = countdownSeconds;
        countdown.start();
        console.info("No input for " + idleCountdownRoot.idleSeconds + " s: counting down to the map.");
    }

    anchors.fill: parent
    visible: countdown.running
    onRunWatchedChanged: {
        if (!runWatched && runWait.running)
            startCountdown();

    }

    Timer {
        id: idleTimer

        interval: idleCountdownRoot.idleSeconds * 1000
        running: true
        onTriggered: {
            if (!idleCountdownRoot.needed) {
                idleCountdownRoot.restart();
            } else if (idleCountdownRoot.runWatched) {
                runWait.start();
                console.info("No input for " + idleCountdownRoot.idleSeconds + " s: waiting for the run to end.");
            } else {
                idleCountdownRoot.startCountdown();
            }
        }
    }

    Timer {
        id: runWait

        interval: idleCountdownRoot.idleSeconds * 1000
        onTriggered: idleCountdownRoot.startCountdown()
    }

    Timer {
        id: countdown

        interval: 1000
        repeat: true
        onTriggered: {
            idleCountdownRoot.remaining -= 1;
            if (idleCountdownRoot.remaining > 0)
                return ;

            stop();
            console.info("Returning to the map.");
            idleCountdownRoot.expired();
            idleTimer.restart();
        }
    }

    Connections {
        function onInputSeen() {
            if (countdown.running)
                console.info("Countdown to the map cancelled.");

            idleCountdownRoot.restart();
        }

        target: Kiosk
    }

    // Takes the input that cancels the countdown, so that it does not also reach the page.
    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 1 / 3
    }

    Rectangle {
        anchors.centerIn: parent
        width: 560
        height: 170
        scale: Metrics.widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 25
            text: qsTr("Returning to the map in %1").arg(Language.quantity(idleCountdownRoot.remaining, 0, "s"))
            font.pointSize: 22
            font.bold: true
        }

        TavikButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            text: qsTr("Stay")
            onClicked: idleCountdownRoot.restart()
        }

    }

}
