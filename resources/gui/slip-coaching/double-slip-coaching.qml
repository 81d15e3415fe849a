import QtQuick 2.15
import "../theme"
import "../components"
import "../scenario"
import "../top-down"
import "simulation-dsc.mjs" as FRW
import "close-up-subject-dsc.mjs" as CloseUpSubject
import "dsc-story.mjs" as Story

// Double slip coaching seen from above: one line with a second track along the station between
// the separating and the merging switch. The long section takes the second track; the short
// units keep to the through track and are drawn straight.
Demonstration {
    id: doubleSlipCoachingRoot

    readonly property real wagonLengthMeter: 21
    readonly property real halfWagonLengthMeter: wagonLengthMeter / 2
    readonly property real imageLengthMeters: 114
    readonly property real imageWidth: width
    readonly property real imageHeight: height
    readonly property real imageScaleW: imageWidth / 3840
    readonly property real imageScaleH: imageHeight / 2160

    function restart() {
        simLoop.start(FRW.createRun());
        render();
    }

    function render() {
        const run = simLoop.simulation;
        trackTrainA.trackPositionMeter = run.trainA.position;
        trackTrainB.trackPositionMeter = run.trainB.position;
        trackTrainC.trackPositionMeter = run.trainC.position;
        trackTrainD.trackPositionMeter = run.trainD.position;

        narrationIndex = run.infoTextIndex;

        closeUp.follow(CloseUpSubject.closeUpSubject(run));
    }

    descriptionTitle: qsTr("Double Slip Coaching")
    descriptionURL: ":/gui/slip-coaching/dsc-description.html"
    narration: FRW.narration
    nextStoryEvent: Story.nextStoryEvent
    onRestartRequested: restart()
    onRefresh: render()
    simLoop.holdTime: resultCard.readingTime
    Component.onCompleted: restart()

    DoubleResultCard {
        id: resultCard

        objectName: "resultCard"
        parent: doubleSlipCoachingRoot.notices
        anchors.horizontalCenter: parent.horizontalCenter
        run: simLoop.simulation
        shown: simLoop.holding
    }

    Meadow {
        horizon: height / 2
    }

    TrackMap {
        id: trackMap
        objectName: "trackMap"

        imageWidth: doubleSlipCoachingRoot.imageWidth
        imageHeight: doubleSlipCoachingRoot.imageHeight
        imageLengthMeters: doubleSlipCoachingRoot.imageLengthMeters
        lineLengthMeters: FRW.Track.end
        height: imageHeight
        y: (doubleSlipCoachingRoot.height - height) / 2
        rearmost: Math.min(trackTrainA.back, trackTrainB.x)
        foremost: Math.max(trackTrainA.front, trackTrainD.rightEdge)
        // The three slip units run one behind the other on one track.
        minimumSpan: trackTrainB.width + trackTrainC.width + trackTrainD.width

        BackgroundTiles {
            id: stripBackground

            map: trackMap
            count: trackMap.trackSegments
        }

        PassingLoopTrack {
            id: loopTrack

            map: trackMap
            track: FRW.Track
            stationTiles: 3
        }

        // Ten middle cars spaced a little closer than the short units' cars.
        PathTrain {
            id: trackTrainA
            objectName: "trackTrainA"
            number: "1"

            width: trackMap.width
            height: trackMap.height
            map: trackMap
            lanePath: loopTrack.loopLane
            trackPositionMeter: 12 * doubleSlipCoachingRoot.wagonLengthMeter
            middleCars: 10
            carSpacingMeter: 20.5
            halfWagonLengthMeter: doubleSlipCoachingRoot.halfWagonLengthMeter
            markersShown: false
        }

        StraightTrain {
            id: trackTrainB
            objectName: "trackTrainB"
            number: "4"

            map: trackMap
            trackPositionMeter: FRW.LONG_TRAIN_LENGTH + FRW.HEADWAY + FRW.SHORT_TRAIN_LENGTH
            trackCenterY: trackMap.upperTrackCenter
            markersShown: false
        }

        StraightTrain {
            id: trackTrainC
            objectName: "trackTrainC"
            number: "3"

            map: trackMap
            trackPositionMeter: FRW.LONG_TRAIN_LENGTH + 2 * FRW.HEADWAY + 2 * FRW.SHORT_TRAIN_LENGTH
            trackCenterY: trackMap.upperTrackCenter
            markersShown: false
        }

        StraightTrain {
            id: trackTrainD
            objectName: "trackTrainD"
            number: "2"

            map: trackMap
            trackPositionMeter: FRW.LONG_TRAIN_LENGTH + 3 * FRW.HEADWAY + 3 * FRW.SHORT_TRAIN_LENGTH
            trackCenterY: trackMap.upperTrackCenter
            markersShown: false
        }

        CloseUpStretch {
            map: trackMap
            closeUp: closeUp
        }
    }

    // The same line and sections at a fixed scale, in the ground between the strip and the
    // minimap.
    CloseUp {
        id: closeUp

        objectName: "closeUp"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin + (miniMap.height + 8) * Metrics.widgetScale
        strip: trackMap
        // The minimap's numbers: the long section is 1, the short units 2 to 4 from the front.
        captions: ({
            coupledTrain: qsTr("the virtually coupled train"),
            longSection: qsTr("the long section 1"),
            longSectionUnit4: qsTr("the long section 1 behind unit 4"),
            longSectionSwitch: qsTr("the long section 1 and the separating switch"),
            frontSectionStation: qsTr("the front sections 2 to 4 at the station"),
            unit2Station: qsTr("unit 2 at the station"),
            unit2: qsTr("unit 2"),
            longSectionStation: qsTr("the long section 1 at the station"),
            longSectionLeaving: qsTr("the long section 1 leaving first"),
            mergingSwitchSections: qsTr("the merging switch and the sections 2 to 4"),
            mergingSwitchUnit2: qsTr("the merging switch and unit 2"),
            unit2ClosingUp: qsTr("unit 2 closing up to the long section 1")
        })

        BackgroundTiles {
            map: closeUp.map
            count: closeUp.map.trackSegments
            variants: stripBackground.variants
        }

        PassingLoopTrack {
            id: closeUpTrack

            map: closeUp.map
            track: FRW.Track
            stationTiles: loopTrack.stationTiles
        }

        PathTrain {
            objectName: "closeUpLongSection"
            number: trackTrainA.number
            width: closeUp.map.width
            height: closeUp.map.height
            map: closeUp.map
            lanePath: closeUpTrack.loopLane
            trackPositionMeter: trackTrainA.trackPositionMeter
            middleCars: trackTrainA.middleCars
            carSpacingMeter: trackTrainA.carSpacingMeter
            halfWagonLengthMeter: trackTrainA.halfWagonLengthMeter
            markersShown: false
        }

        Repeater {
            model: [trackTrainB, trackTrainC, trackTrainD]

            StraightTrain {
                objectName: "closeUp" + modelData.objectName.replace("track", "")
                map: closeUp.map
                trackPositionMeter: modelData.trackPositionMeter
                number: modelData.number
                trackCenterY: closeUp.map.upperTrackCenter
                markersShown: false
            }
        }
    }

    MinimapFrame {
        id: miniMap
        objectName: "miniMap"

        height: 0.06 * Metrics.referenceHeight

        PassingLoopMinimap {
            id: trackShape
            objectName: "trackShape"

            anchors.centerIn: parent
            width: 0.9 * parent.width
            height: 0.9 * parent.height
            track: FRW.Track
            switchLengthMeters: doubleSlipCoachingRoot.imageLengthMeters
        }

        Item {
            id: miniMapContent

            readonly property real metersToPixels: trackShape.width / FRW.Track.end

            anchors.centerIn: parent
            width: parent.width
            height: 0.9 * parent.height

            MinimapMarker {
                id: minimapStation
                objectName: "minimapStation"

                path: trackShape.throughPath
                fraction: FRW.relativePosition(FRW.Track.station)
                pathOrigin: Qt.point(trackShape.x, 0)
                y: pathOrigin.y + pathPoint.y + 2.5
                width: 300 * miniMapContent.metersToPixels
                color: TavikTheme.teaserGreen
                label: qsTr("Station")
                labelPosition: "left"
            }

            MinimapMarker {
                id: minimapTrainA
                objectName: "minimapTrainA"

                // Centred on the long section's middle, on its own track.
                path: trackShape.loopPath
                fraction: FRW.relativePosition(trackTrainA.trackPositionMeter - FRW.LONG_TRAIN_LENGTH / 2)
                pathOrigin: Qt.point(trackShape.x, 0)
                centred: true
                width: FRW.LONG_TRAIN_LENGTH * miniMapContent.metersToPixels
                radius: 3
                color: TavikTheme.teaserYellow
                label: trackTrainA.number
                labelShown: false
                labelPosition: "below"
            }

            MinimapMarker {
                id: minimapTrainB
                objectName: "minimapTrainB"

                path: trackShape.throughPath
                fraction: FRW.relativePosition(trackTrainB.trackPositionMeter)
                pathOrigin: Qt.point(trackShape.x, 0)
                width: FRW.SHORT_TRAIN_LENGTH * miniMapContent.metersToPixels
                radius: 3
                color: TavikTheme.teaserYellow
                label: trackTrainB.number
                labelShown: false
            }

            MinimapMarker {
                id: minimapTrainC
                objectName: "minimapTrainC"

                path: trackShape.throughPath
                fraction: FRW.relativePosition(trackTrainC.trackPositionMeter)
                pathOrigin: Qt.point(trackShape.x, 0)
                width: FRW.SHORT_TRAIN_LENGTH * miniMapContent.metersToPixels
                radius: 3
                color: TavikTheme.teaserYellow
                label: trackTrainC.number
                labelShown: false
            }

            MinimapMarker {
                id: minimapTrainD
                objectName: "minimapTrainD"

                path: trackShape.throughPath
                fraction: FRW.relativePosition(trackTrainD.trackPositionMeter)
                pathOrigin: Qt.point(trackShape.x, 0)
                width: FRW.SHORT_TRAIN_LENGTH * miniMapContent.metersToPixels
                radius: 3
                color: TavikTheme.teaserYellow
                label: trackTrainD.number
                labelShown: false
            }

            MinimapLabels {
                objectName: "minimapLabels"
                markers: [minimapTrainA, minimapTrainB, minimapTrainC, minimapTrainD]
                obstacles: [minimapStation.labelItem]
            }
        }
    }
}
