import QtQuick 2.15
import App 1.0
import "../theme"
import "../scenario"

// A slip-coaching demonstration: a scenario page inside the selector, lined up under the
// selector's title, with the time row at the top right, the narration in the middle and the run
// loop, which steps every 12 ms and asks for a picture after every step.
ScenarioPage {
    id: demonstrationRoot

    // The narration, entries of a time and a text marked for translation, and how many entries
    // the run has reached; the box shows the last of them, translated into the language chosen now.
    property var narration: []
    property int narrationIndex: 0
    // The demonstration's rule for its story: run => the simulated time of its next told event.
    property var nextStoryEvent: null
    property alias speedSlider: timeRow.speedSlider
    readonly property alias simLoop: simLoop
    // Where the demonstration's result card goes, under the paused mark.
    readonly property alias notices: notices

    signal restartRequested()
    signal refresh()

    function narrationText(index) {
        return index > 0 ? qsTranslate("Narration", narration[index - 1].text) : "";
    }

    heldTimeRow: timeRow

    NarrationBox {
        id: infoBox

        objectName: "infoBox"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.15 * demonstrationRoot.height
        z: Layer.controls
        text: demonstrationRoot.narrationText(demonstrationRoot.narrationIndex)
    }

    TimeRow {
        id: timeRow

        objectName: "timeRow"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        y: Metrics.titleBottom + Metrics.verticalMargin
        z: Layer.controls
        width: Metrics.referenceWidth / 4
        maximumSpeed: 10
        autoOffered: true
        factorInForce: simLoop.factor
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        onRestartClicked: demonstrationRoot.restartRequested()
    }

    // Below the narration, clear of it however long the card.
    RunNotices {
        id: notices

        anchors.verticalCenterOffset: 0.08 * demonstrationRoot.height
        paused: timeRow.paused && !demonstrationRoot.description.visible
    }

    RunLoop {
        id: simLoop

        objectName: "simLoop"
        interval: 12
        refreshEvery: 1
        speed: timeRow.runSpeed
        storyPaced: timeRow.storyPaced
        nextStoryEvent: demonstrationRoot.nextStoryEvent
        narration: demonstrationRoot.narration
        shownText: (entry) => {
            return qsTranslate("Narration", entry.text);
        }
        onRefresh: demonstrationRoot.refresh()
        onHoldOver: demonstrationRoot.restartRequested()
    }

}
