import QtQuick 2.15
import "../theme"
import "../scenario"

// A slip-coaching demonstration: a scenario page inside the selector, lined up under the
// selector's title, with the time row at the top right, the narration in the middle and the run
// loop, which steps every 12 ms and asks for a picture after every step.
ScenarioPage {
    id: demonstrationRoot

    property alias narration: infoBox.text
    property alias speedSlider: timeRow.speedSlider
    readonly property alias simLoop: simLoop

    signal restartRequested()
    signal refresh()

    heldTimeRow: timeRow

    NarrationBox {
        id: infoBox

        objectName: "infoBox"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.15 * demonstrationRoot.height
        z: Layer.controls
    }

    TimeRow {
        id: timeRow

        objectName: "timeRow"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        y: verticalMargin + demonstrationRoot.titleLabel.height * widgetScale + verticalMargin
        z: Layer.controls
        width: app.referenceWidth / 4
        maximumSpeed: 10
        transformOrigin: Item.TopRight
        scale: widgetScale
        onRestartClicked: demonstrationRoot.restartRequested()
    }

    RunLoop {
        id: simLoop

        objectName: "simLoop"
        interval: 12
        refreshEvery: 1
        speed: timeRow.speed
        onRefresh: demonstrationRoot.refresh()
        onHoldOver: demonstrationRoot.restartRequested()
    }
}
