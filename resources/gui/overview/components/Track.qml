import QtQuick 2.15
import "../../theme"

// One segment of the network: a pale halo with the line itself drawn over it. Both are turned
// rectangles that smooth their own edges, so that the line stays smooth where the window draws
// without multisampling.
Item {
    id: trackRoot

    property real xStart
    property real yStart
    property real xEnd
    property real yEnd
    property real length

    z: 10

    Stroke {
        thickness: 10 * Metrics.widgetScale
        // Round ends, as where two segments meet at a node.
        radius: thickness / 2
        color: "#48ffffff"
    }

    Stroke {
        thickness: 1 * Metrics.widgetScale
        color: "#ffffff"
    }

    // A stroke from start to end, reaching past each end by half its thickness as a capped line.
    component Stroke: Rectangle {
        property real thickness

        x: trackRoot.xStart - thickness / 2
        y: trackRoot.yStart - thickness / 2
        width: Math.hypot(trackRoot.xEnd - trackRoot.xStart, trackRoot.yEnd - trackRoot.yStart) + thickness
        height: thickness
        antialiasing: true

        transform: Rotation {
            origin.x: thickness / 2
            origin.y: thickness / 2
            angle: Math.atan2(trackRoot.yEnd - trackRoot.yStart, trackRoot.xEnd - trackRoot.xStart) * 180 / Math.PI
        }

    }

}
