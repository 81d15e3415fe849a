import QtQuick 2.15
import QtQuick.Shapes 1.14
import "../../theme"

// One segment of the network: a pale halo with the line itself drawn over it.
Item {
    id: trackRoot

    property real xStart
    property real yStart
    property real xEnd
    property real yEnd
    property real length

    z: 10

    Shape {
        ShapePath {
            strokeColor: "#48ffffff"
            strokeWidth: 10 * Metrics.widgetScale
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            startX: trackRoot.xStart
            startY: trackRoot.yStart

            PathLine {
                x: trackRoot.xEnd
                y: trackRoot.yEnd
            }
        }

        ShapePath {
            strokeColor: "#ffffff"
            strokeWidth: 1 * Metrics.widgetScale
            fillColor: "transparent"
            startX: trackRoot.xStart
            startY: trackRoot.yStart

            PathLine {
                x: trackRoot.xEnd
                y: trackRoot.yEnd
            }
        }
    }
}
