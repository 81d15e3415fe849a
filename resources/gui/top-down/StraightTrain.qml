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
    // The unit's number on its middle; none when empty.
    property string number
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

    // The row lays out its own children only, so the number rides on the front car, which is
    // drawn over the others.
    RailCarRight {
        id: frontCar

        train: straightTrainRoot

        UnitNumber {
            map: straightTrainRoot.map
            number: straightTrainRoot.number
            centreX: straightTrainRoot.width / 2 - frontCar.x
            centreY: frontCar.height / 2
            carLength: frontCar.width
        }

    }

}
