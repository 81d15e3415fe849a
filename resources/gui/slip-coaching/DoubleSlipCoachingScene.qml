import QtQuick 2.15
import "../top-down"
import "simulation-dsc.mjs" as FRW

// The double slip coaching line from above, as the strip and the close-up both draw it: the
// passing loop with three tiles of station, the long section through the loop and the three short
// units one behind the other on the through track, drawn straight.
TopDownScene {
    id: doubleSlipCoachingSceneRoot

    // Front positions of the long section (A) and the short units (B to D from the back), and
    // their numbers.
    property real trainAMeters
    property real trainBMeters
    property real trainCMeters
    property real trainDMeters
    property string trainANumber
    property string trainBNumber
    property string trainCNumber
    property string trainDNumber
    readonly property real wagonLengthMeter: 21

    rearmost: Math.min(trackTrainA.back, trackTrainB.x)
    foremost: Math.max(trackTrainA.front, trackTrainD.rightEdge)
    // The three slip units run one behind the other on one track.
    minimumSpan: trackTrainB.width + trackTrainC.width + trackTrainD.width

    PassingLoopTrack {
        id: loopTrack

        map: doubleSlipCoachingSceneRoot.map
        track: FRW.Track
        stationTiles: 3
    }

    // Ten middle cars spaced a little closer than the short units' cars.
    PathTrain {
        id: trackTrainA

        objectName: "trackTrainA"
        number: doubleSlipCoachingSceneRoot.trainANumber
        width: doubleSlipCoachingSceneRoot.map.width
        height: doubleSlipCoachingSceneRoot.map.height
        map: doubleSlipCoachingSceneRoot.map
        lanePath: loopTrack.loopLane
        trackPositionMeter: doubleSlipCoachingSceneRoot.trainAMeters
        middleCars: 10
        carSpacingMeter: 20.5
        halfWagonLengthMeter: doubleSlipCoachingSceneRoot.wagonLengthMeter / 2
        markersShown: false
    }

    StraightTrain {
        id: trackTrainB

        objectName: "trackTrainB"
        number: doubleSlipCoachingSceneRoot.trainBNumber
        map: doubleSlipCoachingSceneRoot.map
        trackPositionMeter: doubleSlipCoachingSceneRoot.trainBMeters
        trackCenterY: doubleSlipCoachingSceneRoot.map.upperTrackCenter
        markersShown: false
    }

    StraightTrain {
        id: trackTrainC

        objectName: "trackTrainC"
        number: doubleSlipCoachingSceneRoot.trainCNumber
        map: doubleSlipCoachingSceneRoot.map
        trackPositionMeter: doubleSlipCoachingSceneRoot.trainCMeters
        trackCenterY: doubleSlipCoachingSceneRoot.map.upperTrackCenter
        markersShown: false
    }

    StraightTrain {
        id: trackTrainD

        objectName: "trackTrainD"
        number: doubleSlipCoachingSceneRoot.trainDNumber
        map: doubleSlipCoachingSceneRoot.map
        trackPositionMeter: doubleSlipCoachingSceneRoot.trainDMeters
        trackCenterY: doubleSlipCoachingSceneRoot.map.upperTrackCenter
        markersShown: false
    }

}
