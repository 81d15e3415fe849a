import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/switches/simulation.js" as FRW
import "qrc:/gui/top-down/unit-placeholders.js" as Placeholders
import "qrc:/gui/theme"

ProgramTestCase {
    id: testCase

    function openPage(width, height) {
        openWindow(width, height);
        return loadPage("qrc:/gui/switches.qml");
    }

    // The page's own run, stepped as its loop does at the given speed while the description keeps
    // the loop itself at speed 0, up to a simulated time; then one picture.
    function advance(page, until, speed) {
        const run = part(page, "simLoop").simulation;
        while (!run.finished && run.elapsedTime < until)run.simulate(0.001 * speed)
        page.update();
        return run;
    }

    // Checks a scenario button with a real click, with the description out of the way and the
    // loop held at speed 0 so that only the test steps the run.
    function choose(page, name) {
        part(page, "description").close();
        part(page, "timeRow").speed = 0;
        mouseClick(part(page, name).button);
        verify(part(page, name).checked, name);
    }

    function screenRect(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    function dots(page, name) {
        const group = part(page, name);
        const found = [];
        for (let i = 0; i < group.children.length; ++i) {
            if (group.children[i].centerX !== undefined)
                found.push(group.children[i]);

        }
        compare(found.length, 20, name);
        return found;
    }

    // The library's initial run is the first one shown; placeholders stand until the 12th
    // firing, which shows it also at speed 0, and then nothing moves.
    function test_placeholdersThenTheInitialRunAtSpeedZero() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        const follower = part(page, "followerTrain");
        const leader = part(page, "leaderTrain");
        compare(part(page, "timeRow").speed, 0);
        compare(follower.trackPositionMeter, Placeholders.FOLLOWER_METERS);
        compare(leader.trackPositionMeter, Placeholders.LEADER_METERS);
        for (const name of ["followerBrakePoints", "leaderBrakePoints"]) {
            compare(part(page, name).brakeDistanceMeter, 0, name);
        }
        tryVerify(() => {
            return loop.tick >= 12;
        });
        compare(follower.trackPositionMeter, 168);
        fuzzyCompare(leader.trackPositionMeter, 200 * 200 / 3.6 / 3.6 + 84, 1e-09);
        fuzzyCompare(part(page, "leaderBrakePoints").brakeDistanceMeter, 1548.77, 0.01);
        const start = loop.tick;
        tryVerify(() => {
            return loop.tick >= start + 36;
        });
        compare(follower.trackPositionMeter, 168);
        compare(loop.simulation.elapsedTime, 0);
        verify(follower.visible, "the follower is always shown");
    }

    // The last row: dragged values are not rounded to the step.
    function test_densityText_data() {
        return [{
            "tag": "initial choices",
            "button": "traditionalButton",
            "sliders": {
            },
            "density": 65
        }, {
            "tag": "Smart",
            "button": "smartButton",
            "sliders": {
            },
            "density": 95
        }, {
            "tag": "Passive",
            "button": "passiveButton",
            "sliders": {
            },
            "density": 95
        }, {
            "tag": "Failsafe",
            "button": "failsafeButton",
            "sliders": {
            },
            "density": 129
        }, {
            "tag": "Traditional, 120 km/h, 20 s",
            "button": "traditionalButton",
            "sliders": {
                "speed": 120,
                "switchTime": 20
            },
            "density": 98
        }, {
            "tag": "Traditional, 320 km/h",
            "button": "traditionalButton",
            "sliders": {
                "speed": 320
            },
            "density": 40
        }, {
            "tag": "Failsafe, 120 km/h, 20 s",
            "button": "failsafeButton",
            "sliders": {
                "speed": 120,
                "switchTime": 20
            },
            "density": 215
        }, {
            "tag": "Smart, 203.7 km/h",
            "button": "smartButton",
            "sliders": {
                "speed": 203.7
            },
            "density": Math.round(FRW.getFrequency({
                "scenario": FRW.Scenario.SMART,
                "initialSpeedKmh": 203.7
            }) * 60 * 60)
        }];
    }

    // The text follows a button or a slider at once; the running animation keeps its
    // parameters until a restart, which takes the checked button and the sliders.
    function test_densityText(data) {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        const run = loop.simulation;
        choose(page, data.button);
        for (const name in data.sliders) {
            part(page, name).current = data.sliders[name];
        }
        compare(part(page, "frequencyText").text, "Maximum Track Density: " + data.density + "\u00A0services/hour");
        verify(loop.simulation === run);
        compare(run.simParameters.currentScenario, FRW.Scenario.TRADITIONAL);
        part(page, "timeRow").restartClicked();
        compare([loop.tick, loop.wait], [0, 0]);
        const p = loop.simulation.simParameters;
        verify(loop.simulation !== run);
        compare(p.currentScenario, FRW.Scenario[part(page, data.button).button.text.toUpperCase()]);
        compare(p.initialSpeed, part(page, "speed").current / 3.6);
        compare(p.switchTime, part(page, "switchTime").current);
        compare(Math.round(p.maxFrequency * 60 * 60), data.density);
    }

    function test_densityChart_data() {
        return [{
            "tag": "initial choices",
            "button": "traditionalButton",
            "speed": 200,
            "switchTime": 10
        }, {
            "tag": "Passive, 120 km/h, 20 s",
            "button": "passiveButton",
            "speed": 120,
            "switchTime": 20
        }, {
            "tag": "Failsafe, 287.3 km/h, 6.4 s",
            "button": "failsafeButton",
            "speed": 287.3,
            "switchTime": 6.4
        }];
    }

    // All four technologies at the sliders' values, the chosen one highlighted, redrawn as soon
    // as a slider moves, on a scale that stays put and that no setting overflows.
    function test_densityChart(data) {
        const page = openPage(1600, 900);
        const chart = part(page, "densityChart");
        const scale = chart.fullScale;
        choose(page, data.button);
        part(page, "speed").current = data.speed;
        part(page, "switchTime").current = data.switchTime;
        const chosen = part(page, data.button).scenario;
        const technologies = ["TRADITIONAL", "SMART", "PASSIVE", "FAILSAFE"].map((name) => {
            return FRW.Scenario[name];
        });
        technologies.forEach((scenario, i) => {
            const row = part(chart, "densityRow" + i);
            const perHour = FRW.getFrequency({
                "scenario": scenario,
                "initialSpeedKmh": data.speed,
                "switchTime": data.switchTime
            }) * 60 * 60;
            compare(part(row, "value").text, String(Math.round(perHour)), "technology " + scenario);
            fuzzyCompare(part(row, "bar").width, perHour / scale * chart.barSpace, 1e-09);
            compare(row.chosen, scenario === chosen, "technology " + scenario);
            compare(part(row, "bar").border.width, scenario === chosen ? 2 : 1);
        });
        compare(chart.fullScale, scale);
        for (const speed of [120, 320]) {
            for (const switchTime of [5, 20]) {
                for (const scenario of technologies) {
                    verify(FRW.getFrequency({
                        "scenario": scenario,
                        "initialSpeedKmh": speed,
                        "switchTime": switchTime
                    }) * 3600 <= scale);
                }
            }
        }
    }

    function test_buttonsAreExclusive() {
        const page = openPage(1600, 900);
        const names = ["traditionalButton", "smartButton", "passiveButton", "failsafeButton"];
        const checked = () => {
            return names.map((name) => {
                return part(page, name).checked;
            });
        };
        compare(checked(), [true, false, false, false]);
        choose(page, "passiveButton");
        compare(checked(), [false, false, true, false]);
        choose(page, "passiveButton");
        compare(checked(), [false, false, true, false], "a second click keeps it checked");
        for (const name of names) {
            const entry = part(page, name);
            compare(entry.button.width, 250 - 24 - 5, name);
            verify(entry.tooltipText.length > 0, name);
        }
    }

    function test_signals_data() {
        return [{
            "tag": "Traditional, before the entry switch",
            "button": "traditionalButton",
            "time": 130,
            "leaderPast": 0,
            "entryOpen": true,
            "exitOpen": true
        }, {
            "tag": "Traditional, entry switch changing",
            "button": "traditionalButton",
            "time": 140,
            "leaderPast": FRW.Track.entrySwitch,
            "entryOpen": false,
            "exitOpen": true
        }, {
            "tag": "Traditional, exit switch changing",
            "button": "traditionalButton",
            "time": 285,
            "leaderPast": FRW.Track.exitSwitch,
            "entryOpen": true,
            "exitOpen": false
        }, {
            "tag": "Traditional, both changed",
            "button": "traditionalButton",
            "time": 300,
            "leaderPast": FRW.Track.exitSwitch,
            "entryOpen": true,
            "exitOpen": true
        }, {
            "tag": "Passive, leader just past the entry switch",
            "button": "passiveButton",
            "time": 156,
            "leaderPast": FRW.Track.entrySwitch,
            "entryOpen": true,
            "exitOpen": true
        }, {
            "tag": "Passive, exit switch changing",
            "button": "passiveButton",
            "time": 315,
            "leaderPast": FRW.Track.exitSwitch,
            "entryOpen": true,
            "exitOpen": false
        }, {
            "tag": "Failsafe, just past the exit switch",
            "button": "failsafeButton",
            "time": 311,
            "leaderPast": FRW.Track.exitSwitch,
            "entryOpen": true,
            "exitOpen": true
        }];
    }

    // Track and minimap signals show the same switch; red and green come from separate lamps.
    function test_signals(data) {
        const page = openPage(1600, 900);
        choose(page, data.button);
        part(page, "timeRow").restartClicked();
        const run = advance(page, data.time, 1);
        verify(run.leader.position > data.leaderPast, run.leader.position);
        const checks = [["entrySignal", data.entryOpen], ["mmEntrySignal", data.entryOpen], ["exitSignal", data.exitOpen], ["mmExitSignal", data.exitOpen]];
        for (const [name, open] of checks) {
            const signal = part(page, name);
            compare(signal.open, open, name);
            compare(String(part(signal, "greenLamp").color), open ? "#008000" : "#000000", name);
            compare(String(part(signal, "redLamp").color), open ? "#000000" : "#ff0000", name);
        }
    }

    function test_sizesOnScreen_data() {
        return [{
            "tag": "1600 x 900, start",
            "width": 1600,
            "height": 900,
            "time": 0
        }, {
            "tag": "1600 x 900, side by side at the station",
            "width": 1600,
            "height": 900,
            "time": 258
        }, {
            "tag": "1920 x 1080, start",
            "width": 1920,
            "height": 1080,
            "time": 0
        }, {
            "tag": "1920 x 1080, entry switch changing",
            "width": 1920,
            "height": 1080,
            "time": 140
        }];
    }

    // Signals and brake dots keep one size on screen whatever the zoom; a signal stands just
    // above the through track at its switch.
    function test_sizesOnScreen(data) {
        const page = openPage(data.width, data.height);
        const scale = Metrics.widgetScale;
        advance(page, data.time, 1);
        const map = part(page, "trackMap");
        for (const [name, meters] of [["entrySignal", FRW.Track.entrySwitch], ["exitSignal", FRW.Track.exitSwitch]]) {
            const r = screenRect(part(page, name));
            fuzzyCompare(r.width, 16 * scale, 1e-06, name);
            fuzzyCompare(r.height, 32 * scale, 1e-06, name);
            const track = map.mapToItem(null, map.meterToPixel(meters), map.upperTrackCenter);
            fuzzyCompare(r.x + r.width / 2, track.x + 8 * map.scale, 1e-06, name);
            fuzzyCompare(track.y - (r.y + r.height), 0.2 * 32 * scale - 32 * map.scale, 1e-06, name);
        }
        for (const name of ["followerBrakePoints", "leaderBrakePoints"]) {
            const list = dots(page, name);
            fuzzyCompare(screenRect(list[0]).width, 8 * scale, 1e-06, name + " at the unit");
            fuzzyCompare(screenRect(list[16]).width, 4 * scale, 1e-06, name);
            fuzzyCompare(screenRect(list[19]).width / 2, 4 / (19 / 16 + 1) * scale, 1e-06, name + " far end");
            verify(Math.abs(screenRect(list[19]).width / 2 - 1.83 * scale) < 0.01 * scale);
        }
    }

    function test_brakePoints_data() {
        return [{
            "tag": "start",
            "time": 0
        }, {
            "tag": "both braking, follower on the second track",
            "time": 200
        }, {
            "tag": "leader at the station",
            "time": 230
        }, {
            "tag": "follower rejoining the through track",
            "time": 320
        }];
    }

    // Dot i lies i / 19 of the unit's braking distance ahead of its front: on the lane path for
    // the follower, straight along the through track for the leader.
    function test_brakePoints(data) {
        const page = openPage(1600, 900);
        const run = advance(page, data.time, 1);
        const map = part(page, "trackMap");
        const follower = dots(page, "followerBrakePoints");
        const leader = dots(page, "leaderBrakePoints");
        const followerDistance = run.brakeDistance(run.follower.speed);
        const leaderDistance = run.brakeDistance(run.leader.speed);
        const lane = part(page, "followerTrain");
        for (const i of [0, 7, 19]) {
            const followerMeter = run.follower.position + i / 19 * followerDistance;
            const onPath = lane.lanePath.pointAtPercent(map.meterToPercent(followerMeter));
            fuzzyCompare(follower[i].centerX, onPath.x, 1e-06, "follower dot " + i);
            fuzzyCompare(follower[i].centerY, onPath.y, 1e-06, "follower dot " + i);
            const leaderMeter = run.leader.position + i / 19 * leaderDistance;
            fuzzyCompare(leader[i].centerX, map.meterToPixel(leaderMeter), 1e-06, "leader dot " + i);
            fuzzyCompare(leader[i].centerY, map.upperTrackCenter, 1e-09, "leader dot " + i);
        }
        fuzzyCompare(leader[0].centerX, part(page, "leaderTrain").rightEdge, 1e-06);
        if (data.time === 230) {
            compare(run.leader.speed, 0);
            compare(leader[19].centerX, leader[0].centerX, "a standing unit's dots gather at its front");
        }
    }

    function test_lanePath_data() {
        return [{
            "tag": "before the separating switch",
            "meters": 10700,
            "track": "upper"
        }, {
            "tag": "on the second track",
            "meters": 11500,
            "track": "lower"
        }, {
            "tag": "at the station",
            "meters": FRW.Track.station,
            "track": "lower"
        }, {
            "tag": "just before the merging switch's curve",
            "meters": 12890,
            "track": "lower"
        }, {
            "tag": "beyond the merging switch",
            "meters": 13000,
            "track": "upper"
        }, {
            "tag": "end of the line",
            "meters": FRW.Track.end,
            "track": "upper"
        }, {
            "tag": "in the turn-off",
            "meters": 10773,
            "track": "between"
        }];
    }

    // The follower turns off between about 10727 m and 10819 m and rejoins between about 12893 m
    // and 12985 m.
    function test_lanePath(data) {
        const page = openPage(1600, 900);
        const map = part(page, "trackMap");
        const path = part(page, "followerTrain").lanePath;
        const p = path.pointAtPercent(map.meterToPercent(data.meters));
        const upper = map.upperTrackCenter;
        const lower = map.lowerTrackCenter;
        if (data.track === "between")
            verify(p.y > upper + 1 && p.y < lower - 1, p.y);
        else
            fuzzyCompare(p.y, data.track === "upper" ? upper : lower, 1e-06);
    }

    function test_camera_data() {
        return [{
            "tag": "1600 x 900, start",
            "width": 1600,
            "height": 900,
            "time": 0,
            "capped": false
        }, {
            "tag": "1600 x 900, at the station",
            "width": 1600,
            "height": 900,
            "time": 258,
            "capped": true
        }, {
            "tag": "1920 x 1080, at the station",
            "width": 1920,
            "height": 1080,
            "time": 258,
            "capped": true
        }, {
            "tag": "1920 x 1080, leader running out",
            "width": 1920,
            "height": 1080,
            "time": 400,
            "capped": false
        }];
    }

    // The stretch from 500 map pixels behind the rearmost to 500 beyond the foremost unit fills
    // the window's width; where the units come so close that the strip would grow under the
    // controls, it stops below them and the stretch starts at the left edge.
    function test_camera(data) {
        const page = openPage(data.width, data.height);
        advance(page, data.time, 1);
        const map = part(page, "trackMap");
        const follower = part(page, "followerTrain");
        const leader = part(page, "leaderTrain");
        const rearmost = Math.min(follower.back, leader.x);
        const foremost = Math.max(follower.front, leader.x + leader.width);
        fuzzyCompare(map.mapToItem(page, rearmost - 500, 0).x, 0, 1e-06);
        const right = map.mapToItem(page, foremost + 500, 0).x;
        const top = map.mapToItem(page, 0, 0).y;
        const controls = [part(page, "scenarioColumn"), part(page, "parameterColumn")].map((column) => {
            return column.mapToItem(page, 0, column.height).y;
        });
        verify(top >= Math.max.apply(Math, controls), "the strip's top " + top + " under the controls " + controls);
        compare(map.scale === map.maxScale, data.capped, map.scale + " " + map.maxScale);
        if (data.capped)
            verify(right < data.width, right);
        else
            fuzzyCompare(right, data.width, 1e-06);
        // The pictures are decoded for the largest scale the camera can reach, and no larger.
        verify(map.scale <= map.largestScale, map.scale + " beyond " + map.largestScale);
        fuzzyCompare(map.largestScale, Math.min(map.maxScale, data.width / (1000 + leader.width)), 1e-09);
    }

    function test_minimapMarkers_data() {
        return [{
            "tag": "start",
            "time": 0,
            "followerOffset": 0
        }, {
            "tag": "follower on the second track",
            "time": 240,
            "followerOffset": 12
        }, {
            "tag": "finished: the leader past the end",
            "time": 1000,
            "followerOffset": 0
        }];
    }

    // A marker's right end is its unit's front, on its own path; past the end counts as the end.
    function test_minimapMarkers(data) {
        const page = openPage(1600, 900);
        const run = advance(page, data.time, 1);
        const shape = part(page, "trackShape");
        const checks = [["minimapLeader", "leaderPath", run.leader.position], ["minimapFollower", "followerPath", run.follower.position]];
        for (const [markerName, pathName, meters] of checks) {
            const marker = part(page, markerName);
            const p = part(page, pathName).pointAtPercent(Math.min(meters / FRW.Track.end, 1));
            compare([marker.width, marker.height], [12, 7]);
            fuzzyCompare(marker.x + 12, shape.x + p.x, 1e-09, markerName);
            fuzzyCompare(marker.y + 3.5, p.y, 1e-09, markerName);
        }
        const leader = part(page, "minimapLeader");
        const follower = part(page, "minimapFollower");
        const onLeaderPath = part(page, "leaderPath").pointAtPercent(run.follower.position / FRW.Track.end);
        fuzzyCompare(follower.y - onLeaderPath.y + 3.5, data.followerOffset, 1e-09);
        if (run.finished) {
            verify(run.leader.position > FRW.Track.end);
            fuzzyCompare(leader.x + 12, shape.x + shape.width, 1e-09);
        }
    }

    // Station and signals are placed on the leader's line when the page is made.
    function test_minimapFixedParts() {
        const page = openPage(1600, 900);
        const frame = part(page, "miniMap");
        const shape = part(page, "trackShape");
        compare([frame.width, frame.height], [960, 54]);
        compare([shape.width, shape.height], [864, 0.9 * 54]);
        fuzzyCompare(shape.x, 48, 1e-09);
        const level = 0.5 * shape.height - 6;
        const station = part(page, "minimapStation");
        compare([station.width, station.height], [18, 6]);
        fuzzyCompare(station.x, shape.x + FRW.Track.station / FRW.Track.end * shape.width - 18, 1e-09);
        fuzzyCompare(station.y, level + 3, 1e-09);
        for (const [name, meters] of [["mmEntrySignal", FRW.Track.entrySwitch], ["mmExitSignal", FRW.Track.exitSwitch]]) {
            const signal = part(page, name);
            compare(signal.scale, 0.4);
            fuzzyCompare(signal.x + signal.width / 2, shape.x + meters / FRW.Track.end * shape.width, 1e-09, name);
            fuzzyCompare(signal.y, level - 32 / 1.3, 1e-09, name);
        }
        // The follower's line drops by 12 between the switches.
        const follower = part(page, "followerPath");
        fuzzyCompare(follower.pointAtPercent(12000 / FRW.Track.end).y, level + 12, 1e-09);
        fuzzyCompare(follower.pointAtPercent(14000 / FRW.Track.end).y, level, 1e-09);
    }

    function test_descriptionHoldsTheRun() {
        const page = openPage(1600, 900);
        const description = part(page, "description");
        const timeRow = part(page, "timeRow");
        verify(description.visible);
        compare(description.title, "Switches");
        compare(timeRow.speed, 0);
        mouseClick(description.startButton);
        verify(!description.visible);
        compare(timeRow.speed, 1);
        const loop = part(page, "simLoop");
        tryVerify(() => {
            return loop.simulation.elapsedTime > 0.01;
        });
        timeRow.speed = 40;
        mouseClick(part(page, "showInfoButton"));
        verify(description.visible);
        compare(timeRow.speed, 0);
        description.close();
        compare(timeRow.speed, 1, "resumes at 1 whatever the speed was");
    }

    // A finished run stays while its result card is read, then a new one starts from the current
    // choices.
    function test_finishedRunRestartsWithTheCurrentChoices() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        const finished = advance(page, 1000, 100);
        verify(finished.finished);
        choose(page, "failsafeButton");
        part(page, "speed").current = 250;
        tryVerify(() => {
            return loop.wait > 0;
        });
        verify(loop.simulation === finished);
        verify(loop.holdTime > 3000, "the card's reading time");
        compare(loop.holdTime, part(page, "resultCard").readingTime);
        loop.wait = loop.holdTime - 10;
        tryVerify(() => {
            return loop.simulation !== finished;
        });
        compare(loop.simulation.simParameters.currentScenario, FRW.Scenario.FAILSAFE);
        compare(loop.simulation.simParameters.initialSpeed, 250 / 3.6);
        verify(loop.wait < 3000);
    }

    function test_layout_data() {
        return [{
            "tag": "1600 x 900",
            "width": 1600,
            "height": 900
        }, {
            "tag": "1920 x 1080",
            "width": 1920,
            "height": 1080
        }];
    }

    // One lane of 206 tiles around a point one sixth of the height below the centre; the two
    // columns below the title at the sides, the minimap at the bottom, all above the map.
    function test_layout(data) {
        const page = openPage(data.width, data.height);
        const scale = Metrics.widgetScale;
        const map = part(page, "trackMap");
        compare(map.width, 206 * data.width);
        compare(map.height, data.height);
        fuzzyCompare(map.mapToItem(page, 0, map.height / 2).y, data.height * 2 / 3, 1e-06);
        const scenarios = screenRect(part(page, "scenarioColumn"));
        const parameters = screenRect(part(page, "parameterColumn"));
        fuzzyCompare(scenarios.x, Metrics.horizontalMargin, 1e-06);
        fuzzyCompare(scenarios.width, 250 * scale, 1e-06);
        fuzzyCompare(parameters.x + parameters.width, data.width - Metrics.horizontalMargin, 1e-06);
        fuzzyCompare(parameters.width, 400 * scale, 1e-06);
        compare(scenarios.y, parameters.y);
        verify(scenarios.y > 0);
        const frame = screenRect(part(page, "miniMap"));
        fuzzyCompare(frame.y + frame.height, data.height - Metrics.verticalMargin, 1e-06);
        fuzzyCompare(frame.x + frame.width / 2, data.width / 2, 1e-06);
        fuzzyCompare(frame.height, 54 * scale, 1e-06);
        // The density text sits between the sliders and the time row, centred in its column.
        const text = screenRect(part(page, "frequencyText"));
        const row = screenRect(part(page, "timeRow"));
        verify(text.y + text.height <= row.y);
        fuzzyCompare(text.x + text.width / 2, parameters.x + parameters.width / 2, 1e-06);
        fuzzyCompare(row.width, 395 * scale, 1e-06);
        for (const name of ["scenarioColumn", "parameterColumn", "miniMap", "showInfoButton", "description"]) {
            verify(part(page, name).z > map.z, name);
        }
    }

    // Over the whole run the units' numbers stay clear of each other, the station's name and the
    // signals.
    function test_minimapLabelsApart() {
        const page = openPage(1600, 900);
        part(page, "description").close();
        part(page, "timeRow").speed = 0;
        const run = part(page, "simLoop").simulation;
        for (let time = 0.5; !run.finished; time += 0.5) {
            advance(page, time, 10);
            verifyMinimapLabelsApart(page, run.elapsedTime.toFixed(1) + " s");
        }
    }

    name: "SwitchesScene"
}
