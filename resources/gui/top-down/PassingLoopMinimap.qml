import QtQuick 2.15

// A passing loop at a glance: the through line, and the loop line that drops below it over the
// second track between the switches.
MinimapShape {
    id: passingLoopMinimapRoot

    // The line's Track table, as for PassingLoopTrack.
    property var track
    // Length of line each switch takes: over it the loop line leaves or rejoins the through line.
    property real switchLengthMeters
    readonly property real throughLevel: 0.5 * height - 6
    readonly property alias throughPath: throughPath
    readonly property alias loopPath: loopPath

    lineLengthMeters: track.end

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
