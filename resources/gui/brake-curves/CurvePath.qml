import QtQuick 2.15
import QtQuick.Shapes 1.14

// One line of the curve plot through points already in the plot's pixels: an area when filled,
// an outline when stroked.
ShapePath {
    id: curvePathRoot

    property var points: []

    strokeColor: "transparent"
    fillColor: "transparent"
    startX: points.length > 0 ? points[0].x : 0
    startY: points.length > 0 ? points[0].y : 0

    PathPolyline {
        path: curvePathRoot.points
    }

}
