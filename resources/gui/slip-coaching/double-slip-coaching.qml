import QtQuick 2.15
import "../theme"
import "../components"
import "../scenario"
import "../top-down"
import "simulation-dsc.mjs" as FRW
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

        const focus = closeUpFocus(run);
        closeUp.follow(focus.subject, focus.caption, focus.meter);
    }

    // What the close-up follows: the place where something happens next. First that holds:
    // 1. the long section not yet departed and the short sections not yet all standing: the long
    //    section, braking for the separating switch as for a red signal, turning off behind the
    //    short sections and braking for the station;
    // 2. the long section not yet departed: the platform, where the short sections stand, the long
    //    section comes in on the second track and both stand side by side;
    // 3. the long section's rear not yet past the merging switch: the long section, leaving first;
    // 4. the short sections not yet all past the merging switch: the merging switch, where they
    //    set off one after another;
    // 5. otherwise the short sections closing up to the long section and, once it accelerates
    //    again, the virtually coupled train; the gap between them in view once it is short enough.
    // Read from positions, speeds and the stop clock alone. Each change of subject moves the view
    // over a few hundred metres at most.
    function closeUpFocus(run) {
        const a = run.trainA;
        const rearOfA = a.position - FRW.LONG_TRAIN_LENGTH;
        const shortLength = FRW.SHORT_TRAIN_LENGTH;
        const lead = 30;
        const longSection = {
            subject: "longSection",
            caption: qsTr("the long section"),
            meter: a.position - FRW.LONG_TRAIN_LENGTH / 2 + lead
        };
        if (run.stopTime <= FRW.STOPPING_TIME) {
            // The rearmost short section is the last to come to rest.
            if (run.trainB.speed > 0)
                return longSection;
            return {
                subject: "platform",
                caption: run.stopTime > 0 ? qsTr("the sections side by side at the platform") : qsTr("the station"),
                meter: FRW.Track.station - FRW.LONG_TRAIN_LENGTH / 2
            };
        }
        if (rearOfA < FRW.Track.exitSwitch)
            return longSection;
        if (run.trainB.position - shortLength < FRW.Track.exitSwitch) {
            return {
                subject: "mergingSwitch",
                caption: qsTr("the merging switch"),
                // From the front short section at the platform to just past the switch.
                meter: (FRW.Track.station - shortLength + FRW.Track.exitSwitch + 10) / 2
            };
        }
        const front = run.trainD.position;
        // It holds 120 km/h to within one step's gain until the short sections have closed up.
        const coupling = a.speed > FRW.LONG_TRAIN_SPEED_AFTER_STATION + 1;
        return {
            subject: "closingUp",
            caption: coupling ? qsTr("the virtually coupled train") : qsTr("the short sections"),
            meter: Math.min((front + rearOfA) / 2, front - shortLength / 2 + lead)
        };
    }

    descriptionTitle: qsTr("Double Slip Coaching")
    descriptionURL: ":/gui/slip-coaching/dsc-description.html"
    narration: FRW.narration
    nextStoryEvent: Story.nextStoryEvent
    onRestartRequested: restart()
    onRefresh: render()
    Component.onCompleted: restart()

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

            map: trackMap
            trackPositionMeter: FRW.LONG_TRAIN_LENGTH + FRW.HEADWAY + FRW.SHORT_TRAIN_LENGTH
            trackCenterY: trackMap.upperTrackCenter
            markersShown: false
        }

        StraightTrain {
            id: trackTrainC
            objectName: "trackTrainC"

            map: trackMap
            trackPositionMeter: FRW.LONG_TRAIN_LENGTH + 2 * FRW.HEADWAY + 2 * FRW.SHORT_TRAIN_LENGTH
            trackCenterY: trackMap.upperTrackCenter
            markersShown: false
        }

        StraightTrain {
            id: trackTrainD
            objectName: "trackTrainD"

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
                label: "1"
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
                label: "4"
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
                label: "3"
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
                label: "2"
            }
        }
    }
}
