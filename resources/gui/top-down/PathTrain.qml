import QtQuick 2.15

// A unit whose cars keep to a lane path and turn with it, front car first: a power car, middleCars
// middle cars and a power car, their centres carSpacingMeter apart behind trackPositionMeter (the
// unit's front, in metres). Fills its lane.
Item {
    id: pathTrainRoot

    property TrackMap map
    property LanePath lanePath
    property real trackPositionMeter
    property int middleCars: 2
    property real carSpacingMeter: 21
    property real halfWagonLengthMeter: 10.5
    property color circleColor: "black"
    property bool markersShown: true
    // The unit's number on its middle; none when empty.
    property string number
    // Hides the unit while its rear car still lies before the start of the map.
    property bool hiddenBeforeStart: false
    // Map x of the front car's centre and left edge of the rear car's body.
    readonly property real front: frontCar.x + frontCar.width / 2
    readonly property real back: rearCar.x

    function pointAtMeter(meters) {
        return lanePath.pointAtPercent(map.meterToPercent(meters));
    }

    // Path point of the centre of car `index` (0 at the front).
    function carCentre(index) {
        return pointAtMeter(trackPositionMeter - halfWagonLengthMeter - index * carSpacingMeter);
    }

    // Angle in degrees of the path under a car whose centre is at x.
    function carRotation(centreX, carWidth) {
        const ahead = lanePath.pointAtPercent(centreX / width);
        const behind = lanePath.pointAtPercent((centreX - carWidth) / width);
        return Math.atan2(ahead.y - behind.y, ahead.x - behind.x) * 180 / Math.PI;
    }

    visible: !hiddenBeforeStart || back > 0

    RailCarRight {
        id: frontCar

        readonly property var centre: pathTrainRoot.carCentre(0)

        train: pathTrainRoot
        x: centre.x - width / 2
        y: centre.y - height / 2
        rotation: pathTrainRoot.carRotation(centre.x, width)
    }

    Repeater {
        model: pathTrainRoot.middleCars

        Wagon {
            readonly property var centre: pathTrainRoot.carCentre(index + 1)

            train: pathTrainRoot
            x: centre.x - width / 2
            y: centre.y - height / 2
            rotation: pathTrainRoot.carRotation(centre.x, width)
        }

    }

    RailCarLeft {
        id: rearCar

        readonly property var centre: pathTrainRoot.carCentre(pathTrainRoot.middleCars + 1)

        train: pathTrainRoot
        x: centre.x - width / 2
        y: centre.y - height / 2
        rotation: pathTrainRoot.carRotation(centre.x, width)
    }

    UnitNumber {
        readonly property real behindFront: (pathTrainRoot.middleCars + 2) * pathTrainRoot.carSpacingMeter / 2
        readonly property var middle: pathTrainRoot.pointAtMeter(pathTrainRoot.trackPositionMeter - behindFront)

        map: pathTrainRoot.map
        number: pathTrainRoot.number
        centreX: middle.x
        centreY: middle.y
        carLength: frontCar.width
    }

}
