import QtQuick 2.15
import App 1.0

// The chart's three areas and the previous setting's outlines, drawn as curves of their own over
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

    function halfOpaque(colour) {
        return Qt.rgba(colour.r, colour.g, colour.b, 0.5);
    }

    clip: true

    // In the order of the legend, the first train's area on top; the outlines over all three.
    SmoothCurve {
        anchors.fill: parent
        color: curvePlotRoot.halfOpaque(curvePlotRoot.bandColor)
        points: curvePlotRoot.toPixels(curvePlotRoot.band)
    }

    SmoothCurve {
        anchors.fill: parent
        color: curvePlotRoot.halfOpaque(curvePlotRoot.secondColor)
        points: curvePlotRoot.toPixels(curvePlotRoot.second)
    }

    SmoothCurve {
        anchors.fill: parent
        color: curvePlotRoot.halfOpaque(curvePlotRoot.firstColor)
        points: curvePlotRoot.toPixels(curvePlotRoot.first)
    }

    SmoothCurve {
        anchors.fill: parent
        style: SmoothCurve.DashedLine
        lineWidth: 2
        color: curvePlotRoot.previousColor
        points: curvePlotRoot.toPixels(curvePlotRoot.previousBand)
    }

    SmoothCurve {
        anchors.fill: parent
        style: SmoothCurve.DashedLine
        lineWidth: 2
        color: curvePlotRoot.previousColor
        points: curvePlotRoot.toPixels(curvePlotRoot.previousSecond)
    }

    SmoothCurve {
        anchors.fill: parent
        style: SmoothCurve.DashedLine
        lineWidth: 2
        color: curvePlotRoot.previousColor
        points: curvePlotRoot.toPixels(curvePlotRoot.previousFirst)
    }

}
