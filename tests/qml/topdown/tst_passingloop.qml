import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/top-down"

// A ten-tile line with its passing loop drawn twice, at tiles of 1600 × 900 and at a quarter of
// that, and its minimap shape with two markers.
Item {
    id: fixtureRoot

    // Switches at tiles 2 and 8, the station picture over tiles 4 and 5.
    readonly property var line: ({
        "start": 0,
        "entrySwitch": 228,
        "station": 684,
        "exitSwitch": 912,
        "end": 1140
    })

    width: 1600
    height: 900

    TrackMap {
        id: bigMap

        imageWidth: 1600
        imageHeight: 900
        lineLengthMeters: fixtureRoot.line.end
        height: imageHeight

        PassingLoopTrack {
            id: bigTrack

            map: bigMap
            track: fixtureRoot.line
            stationTiles: 2
        }

    }

    TrackMap {
        id: smallMap

        imageWidth: 400
        imageHeight: 225
        lineLengthMeters: fixtureRoot.line.end
        height: imageHeight

        PassingLoopTrack {
            id: smallTrack

            map: smallMap
            track: fixtureRoot.line
            stationTiles: 2
        }

    }

    Item {
        id: minimapContent

        width: 1000
        height: 50

        PassingLoopMinimap {
            id: minimapShape

            x: 50
            width: 900
            height: 50
            track: fixtureRoot.line
            switchLengthMeters: 114
        }

        MinimapMarker {
            id: marker

            width: 12
            pathOrigin: Qt.point(minimapShape.x, 0)
        }

    }

    TestCase {
        function section(track, objectName) {
            for (let i = 0; i < track.children.length; ++i) {
                if (track.children[i].objectName === objectName)
                    return track.children[i];

            }
            return null;
        }

        function test_laneAtEveryScale_data() {
            return [{
                "tag": "before the separating switch",
                "meters": 200,
                "track": "upper"
            }, {
                "tag": "in the turn-off",
                "meters": 280,
                "track": "between"
            }, {
                "tag": "beside the station",
                "meters": 684,
                "track": "lower"
            }, {
                "tag": "in the merge",
                "meters": 855,
                "track": "between"
            }, {
                "tag": "beyond the merging switch",
                "meters": 1000,
                "track": "upper"
            }];
        }

        // Each drawing keeps to its own map: the smaller one is the bigger one at a quarter.
        function test_laneAtEveryScale(data) {
            const big = bigTrack.loopLane.pointAtPercent(bigMap.meterToPercent(data.meters));
            const small = smallTrack.loopLane.pointAtPercent(smallMap.meterToPercent(data.meters));
            fuzzyCompare(small.x, big.x / 4, 1e-09);
            fuzzyCompare(small.y, big.y / 4, 1e-09);
            if (data.track === "between")
                verify(big.y > bigMap.upperTrackCenter + 1 && big.y < bigMap.lowerTrackCenter - 1, big.y);
            else
                fuzzyCompare(big.y, data.track === "upper" ? bigMap.upperTrackCenter : bigMap.lowerTrackCenter, 1e-09);
        }

        function test_sectionsAndSignalsInTiles_data() {
            return [{
                "tag": "1600 × 900 tiles",
                "map": bigMap,
                "track": bigTrack
            }, {
                "tag": "400 × 225 tiles",
                "map": smallMap,
                "track": smallTrack
            }];
        }

        function test_sectionsAndSignalsInTiles(data) {
            const tile = data.map.imageWidth;
            const station = section(data.track, "stationSection");
            verify(station);
            compare([station.x, station.width, station.height], [4 * tile, 2 * tile, data.map.imageHeight]);
            compare([data.track.entrySwitchX, data.track.exitSwitchX], [2 * tile, 8 * tile]);
            compare(data.track.width, 10 * tile);
        }

        function test_minimapMarker_data() {
            return [{
                "tag": "a unit's front on the through line",
                "path": "through",
                "meters": 570,
                "centred": false
            }, {
                "tag": "centred on the loop line beside the station",
                "path": "loop",
                "meters": 684,
                "centred": true
            }, {
                "tag": "past the end stands at the end",
                "path": "through",
                "meters": 1300,
                "centred": false
            }];
        }

        // The right end (or the middle) of a marker is its point on the path; the loop line runs
        // 12 below the through line between the switches.
        function test_minimapMarker(data) {
            const path = data.path === "loop" ? minimapShape.loopPath : minimapShape.throughPath;
            marker.path = path;
            marker.centred = data.centred;
            marker.fraction = data.meters / fixtureRoot.line.end;
            const p = path.pointAtPercent(Math.min(data.meters / fixtureRoot.line.end, 1));
            const anchorX = data.centred ? marker.x + marker.width / 2 : marker.x + marker.width;
            fuzzyCompare(anchorX, minimapShape.x + p.x, 1e-09);
            fuzzyCompare(marker.y + marker.height / 2, p.y, 1e-09);
            const level = minimapShape.throughLevel;
            fuzzyCompare(p.y, data.path === "loop" ? level + 12 : level, 1e-09);
            if (data.meters > fixtureRoot.line.end)
                fuzzyCompare(p.x, minimapShape.width, 1e-09);

        }

        name: "PassingLoop"
        when: windowShown
    }

}
