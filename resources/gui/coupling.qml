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
        couplingTime: sliderGridFrame.couplingTime.current,
        headwayTime: sliderGridFrame.headwayTime.current,
        fixDistance: sliderGridFrame.fixDistance.current,
        switchTime: sliderGridFrame.switchTime.current,
        stoppingTime: sliderGridFrame.stopTime.current,
        mctsRobustness: sliderGridFrame.robustness.current,
        gainDistribution: sliderGridFrame.gainDistribution.current / 100
    })
    readonly property var simParams: FRW.getSimParams(settings)
    readonly property real wagonLengthMeter: 21
    readonly property real halfWagonLengthMeter: wagonLengthMeter / 2
    readonly property real imageLengthMeters: 114
    readonly property int trackSegments: Math.floor(FRW.Track.end / imageLengthMeters)
    readonly property real imageWidth: width
    readonly property real imageHeight: height
    readonly property real imageScaleW: imageWidth / 3840
    readonly property real imageScaleH: imageHeight / 2160
    property alias simulationSpeed: timeRow.speedSlider

    function restart() {
        simLoop.start(FRW.createRun(settings));
    }

    function update() {
        const run = simLoop.simulation;
        mctsFollowerTrain.trackPositionMeter = run.mctsFollower.position;
        vctsFollowerTrain.trackPositionMeter = run.vctsFollower.position;
        mctsLeaderTrain.trackPositionMeter = run.mctsLeader.position;
        vctsLeaderTrain.trackPositionMeter = run.vctsLeader.position;
    }

    title: qsTr("Coupling")
    descriptionURL: ":/gui/coupling/description.html"
    heldTimeRow: timeRow
    Component.onCompleted: restart()

    Meadow {}

    TrackMap {
        id: trackMap

        objectName: "trackMap"
        imageWidth: couplingRoot.imageWidth
        imageHeight: couplingRoot.imageHeight
        imageLengthMeters: couplingRoot.imageLengthMeters
        lineLengthMeters: FRW.Track.end
        height: 2 * imageHeight
        y: couplingRoot.height / 2 + couplingRoot.height / 6 - height / 2
        rearmost: Math.min(mctsFollowerTrain.back, vctsFollowerTrain.back)
        foremost: Math.max(mctsLeaderTrain.rightEdge, vctsLeaderTrain.rightEdge)
        viewFraction: 0.7
        maxScale: 0.15

        Track {
            id: mctsTrack

            objectName: "mctsTrack"
            map: trackMap
            track: FRW.Track

            PathTrain {
                id: mctsFollowerTrain

                objectName: "mctsFollowerTrain"
                width: mctsTrack.width
                height: mctsTrack.height
                map: trackMap
                lanePath: mctsTrack.trackPath
                trackPositionMeter: Placeholders.FOLLOWER_METERS
                halfWagonLengthMeter: couplingRoot.halfWagonLengthMeter
                carSpacingMeter: couplingRoot.wagonLengthMeter
                circleColor: TavikTheme.teaserBlue
                hiddenBeforeStart: true
            }

            StraightTrain {
                id: mctsLeaderTrain

                objectName: "mctsLeaderTrain"
                map: trackMap
                trackPositionMeter: Placeholders.LEADER_METERS
                trackCenterY: trackMap.upperTrackCenter
                circleColor: TavikTheme.teaserBlue
            }
        }

        Track {
            id: vctsTrack

            objectName: "vctsTrack"
            y: couplingRoot.imageHeight
            map: trackMap
            track: FRW.Track

            PathTrain {
                id: vctsFollowerTrain

                objectName: "vctsFollowerTrain"
                width: vctsTrack.width
                height: vctsTrack.height
                map: trackMap
                lanePath: vctsTrack.trackPath
                trackPositionMeter: Placeholders.FOLLOWER_METERS
                halfWagonLengthMeter: couplingRoot.halfWagonLengthMeter
                carSpacingMeter: couplingRoot.wagonLengthMeter
                circleColor: TavikTheme.teaserYellow
                hiddenBeforeStart: true
            }

            StraightTrain {
                id: vctsLeaderTrain

                objectName: "vctsLeaderTrain"
                map: trackMap
                trackPositionMeter: Placeholders.LEADER_METERS
                trackCenterY: trackMap.upperTrackCenter
                circleColor: TavikTheme.teaserYellow
            }
        }

        Rectangle {
            x: -trackMap.width
            y: couplingRoot.imageHeight
            z: 100
            width: 3 * trackMap.width
            height: 4 / trackMap.scale
            color: "black"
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

    CouplingMinimap {
        id: miniMap

        objectName: "miniMap"
        horizontalPadding: Metrics.horizontalMargin
        switchLengthMeters: couplingRoot.imageLengthMeters
        track: FRW.Track
        unitLengthMeters: FRW.TRAIN_LENGTH
        mctsLeaderPosition: mctsLeaderTrain.trackPositionMeter
        mctsFollowerPosition: mctsFollowerTrain.trackPositionMeter
        vctsLeaderPosition: vctsLeaderTrain.trackPositionMeter
        vctsFollowerPosition: vctsFollowerTrain.trackPositionMeter
    }
}
