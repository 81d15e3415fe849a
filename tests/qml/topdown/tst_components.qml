import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/top-down"
import "qrc:/gui/scenario"
import "qrc:/gui/theme"

// The top-down building blocks on a small map of ten tiles: 1600 × 900 tiles, 114 m each.
Item {
    id: fixtureRoot

    width: 1600
    height: 900

    TrackMap {
        id: map

        imageWidth: 1600
        imageHeight: 900
        lineLengthMeters: 1140
        height: imageHeight
        rearmost: 0
        foremost: 0

        // Lane change between 4.1 and 4.9 tiles, as in front of a merging switch.
        LanePath {
            id: lanePath

            readonly property real lower: map.lowerTrackCenter
            readonly property real upper: map.upperTrackCenter
            readonly property real bendFrom: 4.1 * 1600
            readonly property real bendTo: 4.9 * 1600

            points: [Qt.point(0, lower), Qt.point(bendFrom, lower), Qt.point(bendTo, upper), Qt.point(map.width, upper)]
        }

        PathTrain {
            id: pathTrain

            width: map.width
            height: map.height
            map: map
            lanePath: lanePath
            trackPositionMeter: 200
            hiddenBeforeStart: true
        }

        StraightTrain {
            id: straightTrain

            map: map
            trackPositionMeter: 800
            trackCenterY: map.upperTrackCenter
        }

    }

    QtObject {
        id: fakeRun

        property bool finished: false
        property int steps: 0
        property real simulated: 0

        function simulate(seconds) {
            steps += 1;
            simulated += seconds;
        }

    }

    RunLoop {
        id: runLoop

        running: false
        holdTime: 36
    }

    SignalSpy {
        id: refreshSpy

        target: runLoop
        signalName: "refresh"
    }

    SignalSpy {
        id: holdOverSpy

        target: runLoop
        signalName: "holdOver"
    }

    TestCase {
        id: testCase

        // As a window of the reference size times scale would set it.
        function showAtScale(scale) {
            Metrics.windowWidth = Metrics.referenceWidth * scale;
            Metrics.windowHeight = Metrics.referenceHeight * scale;
        }

        // The cars of a unit, without the repeater that makes its middle cars.
        function carsOf(train) {
            const found = [];
            for (let i = 0; i < train.children.length; ++i) {
                if (train.children[i].bodyWidthPixels !== undefined)
                    found.push(train.children[i]);

            }
            return found;
        }

        function init() {
            showAtScale(1);
            map.rearmost = 0;
            map.foremost = 0;
            map.maxScale = Infinity;
            map.viewFraction = 1;
        }

        function test_camera_data() {
            return [{
                "tag": "units far apart",
                "rearmost": 2000,
                "foremost": 30000,
                "viewFraction": 0.7,
                "maxScale": 0.15,
                "scale": 0.7 * 1600 / 29000
            }, {
                "tag": "units close together: capped",
                "rearmost": 2000,
                "foremost": 3000,
                "viewFraction": 0.7,
                "maxScale": 0.15,
                "scale": 0.15
            }, {
                "tag": "no cap: the span fills the view",
                "rearmost": 2000,
                "foremost": 3000,
                "viewFraction": 1,
                "maxScale": Infinity,
                "scale": 1600 / 2000
            }];
        }

        // 500 map pixels behind the rearmost unit sit at the view's left edge; 500 beyond the
        // foremost at viewFraction of its width unless the scale is capped.
        function test_camera(data) {
            map.rearmost = data.rearmost;
            map.foremost = data.foremost;
            map.viewFraction = data.viewFraction;
            map.maxScale = data.maxScale;
            fuzzyCompare(map.scale, data.scale, 1e-09);
            fuzzyCompare(map.mapToItem(fixtureRoot, data.rearmost - 500, 0).x, 0, 1e-06);
            const foremostX = map.mapToItem(fixtureRoot, data.foremost + 500, 0).x;
            if (data.scale < data.maxScale)
                fuzzyCompare(foremostX, data.viewFraction * 1600, 1e-06);
            else
                verify(foremostX < data.viewFraction * 1600);
            compare(map.decodeScale, Math.min(data.maxScale, 1));
        }

        function test_meterConversions() {
            compare(map.trackSegments, 10);
            compare(map.width, 16000);
            compare(map.meterToPixel(114), 1600);
            compare(map.meterToPercent(570), 0.5);
        }

        function test_lanePathLookup_data() {
            return [{
                "tag": "start",
                "p": 0,
                "x": 0,
                "y": map.lowerTrackCenter
            }, {
                "tag": "before the start is the start",
                "p": -0.2,
                "x": 0,
                "y": map.lowerTrackCenter
            }, {
                "tag": "beyond the end is the end",
                "p": 1.5,
                "x": 16000,
                "y": map.upperTrackCenter
            }];
        }

        function test_lanePathLookup(data) {
            const point = lanePath.pointAtPercent(data.p);
            fuzzyCompare(point.x, data.x, 1e-09);
            fuzzyCompare(point.y, data.y, 1e-09);
        }

        function test_pathFollowingCars_data() {
            // Centre of the front car 10.5 m behind the unit's front.
            return [{
                "tag": "lower track",
                "front": 210.5,
                "y": map.lowerTrackCenter,
                "turning": false
            }, {
                "tag": "changing track",
                "front": 510.5,
                "y": -1,
                "turning": true
            }, {
                "tag": "upper track",
                "front": 1000.5,
                "y": map.upperTrackCenter,
                "turning": false
            }];
        }

        function test_pathFollowingCars(data) {
            pathTrain.trackPositionMeter = data.front;
            const car = pathTrain.children[0];
            const centreY = car.y + car.height / 2;
            if (data.turning) {
                verify(centreY < map.lowerTrackCenter && centreY > map.upperTrackCenter, "between the tracks: " + centreY);
                verify(car.rotation < -0.1, "turns up towards the upper track: " + car.rotation);
            } else {
                fuzzyCompare(centreY, data.y, 1e-06);
                fuzzyCompare(car.rotation, 0, 1e-09);
            }
        }

        function test_pathTrainCarsAndVisibility() {
            pathTrain.trackPositionMeter = 300;
            const cars = carsOf(pathTrain);
            compare(cars.length, 4);
            // Centres 21 m apart, the front car's centre 10.5 m behind the front. The path is
            // looked up by the fraction of its length, a little longer than the map's width.
            const centres = cars.map((car) => {
                return car.x + car.width / 2;
            }).sort((a, b) => {
                return b - a;
            });
            for (let i = 0; i < 4; ++i) {
                fuzzyCompare(centres[i], map.meterToPixel(300 - 10.5 - 21 * i), 1);
            }
            for (let i = 1; i < 4; ++i) {
                fuzzyCompare(centres[i - 1] - centres[i], map.meterToPixel(21), 0.1);
            }
            fuzzyCompare(pathTrain.front, centres[0], 1e-09);
            // Shown only once the rear car's left edge is past the start of the map.
            const rearHalfWidth = 722 * map.imageScaleW / 2;
            const firstVisible = 10.5 + 3 * 21 + (rearHalfWidth / 1600) * 114;
            pathTrain.trackPositionMeter = firstVisible - 0.1;
            verify(pathTrain.back < 0);
            verify(!pathTrain.visible);
            pathTrain.trackPositionMeter = firstVisible + 0.1;
            verify(pathTrain.back > 0);
            verify(pathTrain.visible);
        }

        function test_straightTrain() {
            straightTrain.trackPositionMeter = 800;
            fuzzyCompare(straightTrain.rightEdge, map.meterToPixel(800), 1e-09);
            fuzzyCompare(straightTrain.x + straightTrain.width, map.meterToPixel(800), 1e-09);
            fuzzyCompare(straightTrain.width, 2816 * 1600 / 3840, 1e-09);
            fuzzyCompare(straightTrain.y + straightTrain.height / 2, map.upperTrackCenter, 1e-09);
            for (let i = 0; i < straightTrain.children.length; ++i) {
                compare(straightTrain.children[i].rotation, 0);
            }
        }

        function test_markers_data() {
            return [{
                "tag": "close up",
                "widgetScale": 1,
                "mapScale": 0.15,
                "visible": false
            }, {
                "tag": "at one tenth of the widget scale",
                "widgetScale": 1,
                "mapScale": 0.1,
                "visible": false
            }, {
                "tag": "fading in",
                "widgetScale": 1,
                "mapScale": 0.05,
                "visible": true,
                "opacity": 0.25
            }, {
                "tag": "nearly opaque",
                "widgetScale": 1,
                "mapScale": 0.025,
                "visible": true,
                "opacity": 0.75
            }, {
                "tag": "opaque at one fiftieth",
                "widgetScale": 1,
                "mapScale": 0.02,
                "visible": true,
                "opacity": 1
            }, {
                "tag": "far out",
                "widgetScale": 1,
                "mapScale": 0.005,
                "visible": true,
                "opacity": 1
            }, {
                "tag": "1920 x 1080 at 0.12",
                "widgetScale": 1.2,
                "mapScale": 0.12,
                "visible": false
            }, {
                "tag": "1920 x 1080 below 0.12",
                "widgetScale": 1.2,
                "mapScale": 0.1,
                "visible": true,
                "opacity": 0.05
            }];
        }

        // Dots keep one size on screen and show only when the map is zoomed far out.
        function test_markers(data) {
            showAtScale(data.widgetScale);
            map.maxScale = data.mapScale;
            compare(map.scale, data.mapScale);
            const cars = carsOf(straightTrain);
            compare(cars.length, 4);
            for (const car of cars) {
                const marker = car.marker;
                compare(marker.visible, data.visible);
                fuzzyCompare(marker.scale * map.scale, data.widgetScale, 1e-09);
                fuzzyCompare(marker.x + marker.radius, car.width / 2, 1e-09);
                if (data.visible)
                    fuzzyCompare(marker.opacity, data.opacity, 1e-09);

            }
        }

        function test_markersCanBeSwitchedOff() {
            map.maxScale = 0.01;
            straightTrain.markersShown = false;
            const cars = carsOf(straightTrain);
            for (const car of cars) {
                verify(!car.marker.visible);
            }
            straightTrain.markersShown = true;
        }

        // Firing times in ms on a clock the test owns; each step is the nominal interval × speed.
        function test_runLoop_data() {
            return [{
                "tag": "1 ms at 60 frames a second, picture every 12th step",
                "interval": 1,
                "refreshEvery": 12,
                "speed": 1,
                "firings": [17, 33, 50],
                "steps": 50,
                "refreshes": 4
            }, {
                "tag": "1 ms at speed 100",
                "interval": 1,
                "refreshEvery": 12,
                "speed": 100,
                "firings": [12, 24],
                "steps": 24,
                "refreshes": 2
            }, {
                "tag": "12 ms, picture every step",
                "interval": 12,
                "refreshEvery": 1,
                "speed": 1,
                "firings": [20, 30, 61],
                "steps": 5,
                "refreshes": 5
            }, {
                "tag": "speed 0 advances nothing and still refreshes",
                "interval": 1,
                "refreshEvery": 12,
                "speed": 0,
                "firings": [5, 12],
                "steps": 12,
                "refreshes": 1
            }];
        }

        function test_runLoop(data) {
            fakeRun.finished = false;
            fakeRun.steps = 0;
            fakeRun.simulated = 0;
            refreshSpy.clear();
            runLoop.interval = data.interval;
            runLoop.refreshEvery = data.refreshEvery;
            runLoop.speed = data.speed;
            runLoop.tick = 0;
            runLoop.wait = 0;
            runLoop.simulation = fakeRun;
            runLoop.pacer.startAt(0);
            for (const time of data.firings) {
                runLoop.advance(runLoop.pacer.stepsAt(time));
            }
            compare(fakeRun.steps, data.steps);
            fuzzyCompare(fakeRun.simulated, data.steps * data.interval * 0.001 * data.speed, 1e-12);
            compare(refreshSpy.count, data.refreshes);
        }

        // A finished run stays until wait has grown by one interval per step to the hold time, so
        // for the hold time in real time, then asks for a new one.
        function test_runLoopHoldsAFinishedRun() {
            runLoop.interval = 1;
            runLoop.speed = 1;
            runLoop.wait = 0;
            runLoop.tick = 0;
            fakeRun.finished = true;
            fakeRun.steps = 0;
            holdOverSpy.clear();
            runLoop.simulation = fakeRun;
            runLoop.pacer.startAt(0);
            for (const time of [20, 36]) {
                runLoop.advance(runLoop.pacer.stepsAt(time));
            }
            compare(runLoop.wait, 36);
            compare(holdOverSpy.count, 0);
            runLoop.advance(runLoop.pacer.stepsAt(37));
            compare(holdOverSpy.count, 1);
            compare(fakeRun.steps, 0, "a finished run is not stepped");
        }

        name: "TopDownComponents"
    }

}
