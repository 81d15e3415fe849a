import QtQuick 2.15
import "../components"

// The simulation speed slider with the restart button beside it, shown at the top right of the
// scenes that run a simulation.
Item {
    id: timeRowRoot

    property alias speed: simulationSpeed.current
    property alias maximumSpeed: simulationSpeed.end
    property alias speedSlider: simulationSpeed
    property alias rewindButton: rewindButton
    // Gap between the slider and the button.
    property real spacing: 0
    // Lift of the button above the row's bottom.
    property real buttonBottomMargin: 6

    signal restartClicked()

    height: simulationSpeed.height

    ValueSlider {
        id: simulationSpeed

        width: timeRowRoot.width - timeRowRoot.spacing - rewindButton.width
        title: qsTr("Simulation Speed")
        unit: "\u00D7"
        start: 0
        current: 0
        end: 100
        step: 1
    }

    TavikButton {
        id: rewindButton

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: timeRowRoot.buttonBottomMargin
        width: height + 4
        icon.source: "../../icons/rewind.png"
        onClicked: timeRowRoot.restartClicked()
    }
}
