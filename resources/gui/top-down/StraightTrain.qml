import QtQuick 2.15

// A unit on the straight upper track, unrotated: a power car, middleCars middle cars and a power
// car edge to edge from left to right, the row's right edge at trackPositionMeter (the unit's front)
// and its middle on trackCenterY.
Row {
    id: straightTrainRoot

    property TrackMap map
    property real trackPositionMeter
    property real trackCenterY
    property int middleCars: 2
    property color circleColor: "black"
    property bool markersShown: true
    readonly property real rightEdge: map.meterToPixel(trackPositionMeter)

    x: rightEdge - width
    y: trackCenterY - height / 2

    RailCarLeft {
        train: straightTrainRoot
    }

    Repeater {
        model: straightTrainRoot.middleCars

        Wagon {
            train: straightTrainRoot
        }
    }

    RailCarRight {
        train: straightTrainRoot
    }
}
