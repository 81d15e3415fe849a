import QtQuick 2.15
import App 1.0
import "../theme"

// After Kiosk.idleResetSeconds without input, counts down over the page and then asks to reset;
// any input on the way starts the wait again.
Item {
    id: idleCountdownRoot

    property bool needed: true
    property int countdownSeconds: 10
    property int remaining: countdownSeconds

    signal expired()

    function restart() {
        countdown.stop();
        remaining = countdownSeconds;
        idleTimer.restart();
    }

    anchors.fill: parent
    visible: countdown.running

    Timer {
        id: idleTimer

        interval: Kiosk.idleResetSeconds * 1000
        running: true
        onTriggered: {
            if (!idleCountdownRoot.needed) {
                restart();
                return;
            }
            idleCountdownRoot.remaining = idleCountdownRoot.countdownSeconds;
            countdown.start();
            console.info("No input for " + Kiosk.idleResetSeconds + " s: counting down to the map.");
        }
    }

    Timer {
        id: countdown

        interval: 1000
        repeat: true
        onTriggered: {
            idleCountdownRoot.remaining -= 1;
            if (idleCountdownRoot.remaining > 0)
                return;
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
