import QtQuick 2.15
import "theme"
import "components"
import "scenario"
import "top-down"
import "coupling"
import "coupling/simulation.js" as FRW
import "coupling/result.js" as Result
import "coupling/story.js" as Story
import "top-down/unit-placeholders.js" as Placeholders

// Station stop with joining seen from above: the MCTS case on the upper lane, the VCTS case on
// the lower one, the figures the saved time buys in the table above them.
ScenarioPage {
    id: couplingRoot

    readonly property var settings: ({
        "couplingTime": sliderGridFrame.couplingTime.current,
        "headwayTime": sliderGridFrame.headwayTime.current,
        "fixDistance": sliderGridFrame.fixDistance.current,
        "switchTime": sliderGridFrame.switchTime.current,
        "stoppingTime": sliderGridFrame.stopTime.current,
        "mctsRobustness": sliderGridFrame.robustness.current,
        "gainDistribution": sliderGridFrame.gainDistribution.current / 100
    })
    readonly property var simParams: FRW.getSimParams(settings)
    readonly property real imageLengthMeters: 114
    property alias simulationSpeed: timeRow.speedSlider
    // What the scene shows of the run, taken from it on every picture.
    property real mctsLeaderMeters: Placeholders.LEADER_METERS
    property real mctsFollowerMeters: Placeholders.FOLLOWER_METERS
    property real vctsLeaderMeters: Placeholders.LEADER_METERS
    property real vctsFollowerMeters: Placeholders.FOLLOWER_METERS

    function restart() {
        simLoop.start(FRW.createRun(settings));
    }

    function update() {
        const run = simLoop.simulation;
        mctsFollowerMeters = run.mctsFollower.position;
        vctsFollowerMeters = run.vctsFollower.position;
        mctsLeaderMeters = run.mctsLeader.position;
        vctsLeaderMeters = run.vctsLeader.position;
    }

    title: qsTr("Coupling")
    descriptionURL: ":/gui/coupling/description.html"
    heldTimeRow: timeRow
    Component.onCompleted: restart()

    Meadow {
    }

    // Both cases in one strip, with no close-up.
    TopDownView {
        id: view

        minimap: miniMap
        hasCloseUp: false
        strip.lineLengthMeters: FRW.Track.end
        strip.height: 2 * view.strip.imageHeight
        strip.y: couplingRoot.height / 2 + couplingRoot.height / 6 - view.strip.height / 2
        strip.viewFraction: 0.7
        strip.maxScale: 0.15

        CouplingMinimap {
            id: miniMap

            objectName: "miniMap"
            horizontalPadding: Metrics.horizontalMargin
            switchLengthMeters: couplingRoot.imageLengthMeters
            track: FRW.Track
            unitLengthMeters: FRW.TRAIN_LENGTH
            mctsLeaderPosition: couplingRoot.mctsLeaderMeters
            mctsFollowerPosition: couplingRoot.mctsFollowerMeters
            vctsLeaderPosition: couplingRoot.vctsLeaderMeters
            vctsFollowerPosition: couplingRoot.vctsFollowerMeters
        }

        scene: Component {
            CouplingScene {
                mctsLeaderMeters: couplingRoot.mctsLeaderMeters
                mctsFollowerMeters: couplingRoot.mctsFollowerMeters
                vctsLeaderMeters: couplingRoot.vctsLeaderMeters
                vctsFollowerMeters: couplingRoot.vctsFollowerMeters
            }

        }

    }

    ParameterPanel {
        id: sliderGridFrame

        anchors.horizontalCenter: parent.horizontalCenter
        // Its gap under the title is scaled once more than the margin it derives from.
        y: Metrics.titleBottom + Metrics.verticalMargin * Metrics.widgetScale - Metrics.verticalMargin / 2
        width: Metrics.referenceWidth - 2 * Metrics.horizontalMargin / Metrics.widgetScale
        transformOrigin: Item.Top
        scale: Metrics.widgetScale
        z: Layer.controls
        horizontalPadding: Metrics.horizontalMargin
        verticalPadding: Metrics.verticalMargin
    }

    ResultsTable {
        id: resultGrid

        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.verticalMargin / 2 + sliderGridFrame.height * Metrics.widgetScale + sliderGridFrame.y
        transformOrigin: Item.Top
        scale: Metrics.widgetScale
        z: Layer.controls
        simParams: couplingRoot.simParams
    }

    TimeRow {
        id: timeRow

        objectName: "timeRow"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        y: Metrics.verticalMargin / 2 + resultGrid.height * Metrics.widgetScale + resultGrid.y
        width: Metrics.referenceWidth / 4
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        z: Layer.controls
        autoOffered: true
        factorInForce: simLoop.factor
        onRestartClicked: couplingRoot.restart()

        // The strip at its closest reaches under the row in a wide window.
        LightGround {
            anchors.fill: parent
            anchors.margins: -4
            z: -1
        }

    }

    TrainSetLegend {
        objectName: "trainSetLegend"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        y: timeRow.y
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale
        z: Layer.controls
    }

    RunLoop {
        id: simLoop

        objectName: "simLoop"
        speed: timeRow.runSpeed
        holdTime: resultCard.readingTime
        storyPaced: timeRow.storyPaced
        nextStoryEvent: Story.nextStoryEvent
        onRefresh: couplingRoot.update()
        onHoldOver: couplingRoot.restart()
    }

    // Over the lanes, clear of the table above them.
    RunNotices {
        anchors.verticalCenterOffset: couplingRoot.height / 6
        paused: timeRow.paused && !couplingRoot.description.visible

        CouplingResultCard {
            id: resultCard

            objectName: "resultCard"
            anchors.horizontalCenter: parent.horizontalCenter
            run: simLoop.simulation
            shown: simLoop.holding
            settingsChanged: shown && Result.settingsDiffer(run.simParameters, couplingRoot.simParams)
        }

    }

}
