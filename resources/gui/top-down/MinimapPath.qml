import QtQuick 2.15
import QtQuick.Shapes 1.14
import "polyline.js" as Polyline

// One line of a minimap's track shape, stroked through `points` (shape pixels). Markers are placed
// on it by the fraction of its length.
ShapePath {
    id: minimapPathRoot

    property var points: []
    readonly property var lengths: Polyline.cumulativeLengths(points)

    function pointAtPercent(p) {
        return Polyline.pointAtPercent(points, lengths, p);
    }

    strokeWidth: 2
    strokeColor: "black"
    fillColor: "transparent"
    capStyle: ShapePath.RoundCap
    startX: points.length > 0 ? points[0].x : 0
    startY: points.length > 0 ? points[0].y : 0

    PathPolyline {
        path: minimapPathRoot.points
    }

}
