import QtQuick 2.15
import QtQuick.Shapes 1.14
import App 1.0

// The chart's three areas and the previous setting's outlines, drawn as shapes of their own over
// the chart's plot area: the chart then repaints only when its axes change, not on every step of a
// dragged handle.
Item {
    id: curvePlotRoot

    // The axes' shown ends; both start at 0, and positions grow to the left.
    property real positionEnd: 1
    property real speedEnd: 1
    // Upper lines as lists of points (position in m, speed in km/h).
    property var band: []
    property var second: []
    property var first: []
    // The same lines of the previous setting, drawn as outlines; empty before the first change.
    property var previousBand: []
    property var previousSecond: []
    property var previousFirst: []
    property color bandColor
    property color secondColor
    property color firstColor
    property color previousColor

    function toPixels(line) {
        const xScale = width / Math.max(positionEnd, 1e-09);
        const yScale = height / Math.max(speedEnd, 1e-09);
        return line.map((p) => {
            return Qt.point(width - p.x * xScale, height - p.y * yScale);
        });
    }

    // Down to speed 0 at both ends, so that the line closes round its area.
    function areaPixels(line) {
        if (line.length === 0)
            return [];

        const pixels = toPixels(line);
        return pixels.concat([Qt.point(pixels[pixels.length - 1].x, height), Qt.point(pixels[0].x, height), pixels[0]]);
    }

    function halfOpaque(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, 0.5);
    }

    clip: true
    // Without window multisampling the slanted edges get a multisampled layer of their own.
    layer.enabled: Rendering.itemSamples > 0
    layer.samples: Rendering.itemSamples

    Shape {
        anchors.fill: parent
        // Triangulated on a worker while a handle is dragged, not in the frame's synchronisation.
        asynchronous: true

        CurvePath {
            fillColor: curvePlotRoot.halfOpaque(curvePlotRoot.bandColor)
            points: curvePlotRoot.areaPixels(curvePlotRoot.band)
        }

        CurvePath {
            fillColor: curvePlotRoot.halfOpaque(curvePlotRoot.secondColor)
            points: curvePlotRoot.areaPixels(curvePlotRoot.second)
        }

        CurvePath {
            fillColor: curvePlotRoot.halfOpaque(curvePlotRoot.firstColor)
            points: curvePlotRoot.areaPixels(curvePlotRoot.first)
        }

        CurvePath {
            strokeColor: curvePlotRoot.previousColor
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            points: curvePlotRoot.toPixels(curvePlotRoot.previousBand)
        }

        CurvePath {
            strokeColor: curvePlotRoot.previousColor
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            points: curvePlotRoot.toPixels(curvePlotRoot.previousSecond)
        }

        CurvePath {
            strokeColor: curvePlotRoot.previousColor
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            points: curvePlotRoot.toPixels(curvePlotRoot.previousFirst)
        }

    }

}
