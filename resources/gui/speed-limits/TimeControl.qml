import QtQuick 2.15
import "../components"

// The simulation speed and the restart button.
Row {
    id: timeControlRoot

    readonly property real speed: speedSlider.current

    signal restartClicked()

    function setSpeed(speed) {
        speedSlider.current = speed;
    }

    ValueSlider {
        id: speedSlider

        objectName: "speedSlider"
        width: timeControlRoot.width - restartButton.width
        title: qsTr("Simulation Speed")
        unit: "x"
        start: 0
        current: 0
        end: 100
        step: 1
    }

    TavikButton {
        id: restartButton

        objectName: "restartButton"
        y: timeControlRoot.height - height - 8
        width: height + 4
        icon.source: "../../icons/rewind.png"
        onClicked: timeControlRoot.restartClicked()
    }
}
