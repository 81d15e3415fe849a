import QtQuick 2.15
import QtQuick.Shapes 1.14
import App 1.0
import "../theme"

// A passing loop at a glance: the through line, and the loop line that drops below it over the
// second track between the switches.
Shape {
    id: passingLoopMinimapRoot

    // The line's Track table, as for PassingLoopTrack.
    property var track
    // Length of line each switch takes: over it the loop line leaves or rejoins the through line.
    property real switchLengthMeters
    readonly property real throughLevel: 0.5 * height - 6
    readonly property alias throughPath: throughPath
    readonly property alias loopPath: loopPath

    function xAt(meters) {
        return meters / track.end * width;
    }

    // Without window multisampling its slanted lines get a multisampled layer of their own, drawn
    // again only when the lines change.
    layer.enabled: Rendering.itemSamples > 0
    layer.samples: Rendering.itemSamples
    layer.textureSize: Qt.size(width * Metrics.widgetScale, height * Metrics.widgetScale)

    MinimapPath {
        id: throughPath

        readonly property real level: passingLoopMinimapRoot.throughLevel

        points: [Qt.point(0, level), Qt.point(passingLoopMinimapRoot.xAt(passingLoopMinimapRoot.track.end), level)]
    }

    MinimapPath {
        id: loopPath

        readonly property real level: passingLoopMinimapRoot.throughLevel
        readonly property var track: passingLoopMinimapRoot.track

        function corners() {
            const switchLength = passingLoopMinimapRoot.switchLengthMeters;
            const points = [Qt.point(0, level), Qt.point(passingLoopMinimapRoot.xAt(track.entrySwitch), level)];
            points.push(Qt.point(passingLoopMinimapRoot.xAt(track.entrySwitch + switchLength), level + 12));
            points.push(Qt.point(passingLoopMinimapRoot.xAt(track.exitSwitch - switchLength), level + 12));
            points.push(Qt.point(passingLoopMinimapRoot.xAt(track.exitSwitch), level));
            points.push(Qt.point(passingLoopMinimapRoot.xAt(track.end), level));
            return points;
        }

        points: corners()
    }
}
