import QtQuick 2.15
import App 1.0
import "polyline.js" as Polyline

// One line of a minimap's track shape, stroked through `points` (shape pixels). Its edges smooth
// themselves, so the minimap needs no multisampled layer. Markers are placed on it by the
// fraction of its length.
SmoothCurve {
    id: minimapPathRoot

    readonly property var lengths: Polyline.cumulativeLengths(points)

    function pointAtPercent(p) {
        return Polyline.pointAtPercent(points, lengths, p);
    }

    anchors.fill: parent
    style: SmoothCurve.SolidLine
    lineWidth: 2
    color: "black"
}
