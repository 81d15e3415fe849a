import QtQuick 2.15
import App 1.0
import "../components"

// The simulation speed slider with the restart button beside it, shown at the top right of the
// scenes that run a simulation. A page whose story sets its own pace offers "Auto" between them:
// the slider then keeps the speed of the steps and its title tells the factor in force.
Item {
    id: timeRowRoot

    property alias speed: simulationSpeed.current
    property alias maximumSpeed: simulationSpeed.end
    property alias speedSlider: simulationSpeed
    property alias rewindButton: rewindButton
    property alias autoButton: autoButton
    // Whether the page's story can set the pace.
    property bool autoOffered: false
    property alias storyPaced: autoButton.checked
    // Simulated seconds per real second while the story sets the pace; the page binds it to its
    // run loop's.
    property real factorInForce: speed
    // Below a half the handle shows 0, and the run then stands as the handle says, unless the
    // story sets the pace.
    readonly property bool paused: !storyPaced && speed < 0.5
    readonly property real runSpeed: paused ? 0 : speed
    // Gap between the slider and the button.
    property real spacing: 0
    // Lift of the button above the row's bottom.
    property real buttonBottomMargin: 6

    signal restartClicked()

    height: simulationSpeed.height

    ValueSlider {
        id: simulationSpeed

        // What "Auto" takes of the row while it is offered.
        readonly property real autoWidth: autoButton.visible ? autoButton.width + 5 : 0
        readonly property int factorDecimals: timeRowRoot.factorInForce < 10 ? 1 : 0
        readonly property string factorText: Language.number(timeRowRoot.factorInForce, factorDecimals)

        width: timeRowRoot.width - timeRowRoot.spacing - rewindButton.width - autoWidth
        title: timeRowRoot.storyPaced ? qsTr("Auto · %1×").arg(factorText) : qsTr("Simulation Speed")
        unit: "\u00D7"
        start: 0
        current: 0
        end: 100
        step: 1
        // Taking the slider is taking the speed back from the story.
        onMoved: timeRowRoot.storyPaced = false
    }

    TavikButton {
        id: autoButton

        objectName: "autoButton"
        anchors.right: rewindButton.left
        anchors.rightMargin: 5
        anchors.bottom: rewindButton.bottom
        width: autoText.width + 24
        visible: timeRowRoot.autoOffered
        checkable: true
        text: qsTr("Auto")

        TextMetrics {
            id: autoText

            font: autoButton.font
            text: autoButton.text
        }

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
