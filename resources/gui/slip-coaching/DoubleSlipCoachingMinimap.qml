import QtQuick 2.15
import "../theme"
import "../top-down"
import "simulation-dsc.mjs" as FRW

// The double slip coaching line at a glance: the passing loop, the station, and a marker per unit
// as long as the unit, the long section's on its own line.
Minimap {
    id: doubleSlipCoachingMinimapRoot

    // Length of line each switch takes.
    property real switchLengthMeters
    // Front positions and numbers, as for the scene.
    property real trainAMeters
    property real trainBMeters
    property real trainCMeters
    property real trainDMeters
    property string trainANumber
    property string trainBNumber
    property string trainCNumber
    property string trainDNumber
    readonly property real metersToPixels: trackShape.width / FRW.Track.end

    height: 0.06 * Metrics.referenceHeight
    markers: [minimapTrainA, minimapTrainB, minimapTrainC, minimapTrainD]
    obstacles: [minimapStation.labelItem]

    PassingLoopMinimap {
        id: trackShape

        objectName: "trackShape"
        track: FRW.Track
        switchLengthMeters: doubleSlipCoachingMinimapRoot.switchLengthMeters
    }

    MinimapMarker {
        id: minimapStation

        objectName: "minimapStation"
        path: trackShape.throughPath
        fraction: FRW.relativePosition(FRW.Track.station)
        pathOrigin: Qt.point(trackShape.x, 0)
        y: pathOrigin.y + pathPoint.y + 2.5
        width: 300 * doubleSlipCoachingMinimapRoot.metersToPixels
        color: TavikTheme.teaserGreen
        label: qsTr("Station")
        labelPosition: "left"
    }

    MinimapMarker {
        id: minimapTrainA

        objectName: "minimapTrainA"
        // Centred on the long section's middle, on its own track.
        path: trackShape.loopPath
        fraction: FRW.relativePosition(doubleSlipCoachingMinimapRoot.trainAMeters - FRW.LONG_TRAIN_LENGTH / 2)
        pathOrigin: Qt.point(trackShape.x, 0)
        centred: true
        width: FRW.LONG_TRAIN_LENGTH * doubleSlipCoachingMinimapRoot.metersToPixels
        radius: 3
        color: TavikTheme.teaserYellow
        label: doubleSlipCoachingMinimapRoot.trainANumber
        labelShown: false
        labelPosition: "below"
    }

    MinimapMarker {
        id: minimapTrainB

        objectName: "minimapTrainB"
        path: trackShape.throughPath
        fraction: FRW.relativePosition(doubleSlipCoachingMinimapRoot.trainBMeters)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: FRW.SHORT_TRAIN_LENGTH * doubleSlipCoachingMinimapRoot.metersToPixels
        radius: 3
        color: TavikTheme.teaserYellow
        label: doubleSlipCoachingMinimapRoot.trainBNumber
        labelShown: false
    }

    MinimapMarker {
        id: minimapTrainC

        objectName: "minimapTrainC"
        path: trackShape.throughPath
        fraction: FRW.relativePosition(doubleSlipCoachingMinimapRoot.trainCMeters)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: FRW.SHORT_TRAIN_LENGTH * doubleSlipCoachingMinimapRoot.metersToPixels
        radius: 3
        color: TavikTheme.teaserYellow
        label: doubleSlipCoachingMinimapRoot.trainCNumber
        labelShown: false
    }

    MinimapMarker {
        id: minimapTrainD

        objectName: "minimapTrainD"
        path: trackShape.throughPath
        fraction: FRW.relativePosition(doubleSlipCoachingMinimapRoot.trainDMeters)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: FRW.SHORT_TRAIN_LENGTH * doubleSlipCoachingMinimapRoot.metersToPixels
        radius: 3
        color: TavikTheme.teaserYellow
        label: doubleSlipCoachingMinimapRoot.trainDNumber
        labelShown: false
    }

}
