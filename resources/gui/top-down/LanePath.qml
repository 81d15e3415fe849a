import QtQuick 2.15
import "polyline.js" as Polyline

// The centre line that path-following cars keep to: a polyline in lane pixels, from the line's
// start to its end, looked up by the fraction of its length.
QtObject {
    id: lanePathRoot

    property var points: []
    readonly property var lengths: Polyline.cumulativeLengths(points)

    function pointAtPercent(p) {
        return Polyline.pointAtPercent(points, lengths, p);
    }

}
