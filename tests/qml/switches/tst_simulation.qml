import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/switches/simulation.js" as FRW

TestCase {
    id: testCase

    readonly property var scenarios: ({
        "traditional": FRW.Scenario.TRADITIONAL,
        "smart": FRW.Scenario.SMART,
        "passive": FRW.Scenario.PASSIVE,
        "failsafe": FRW.Scenario.FAILSAFE
    })

    // What the density text shows.
    function density(scenario, speed, switchTime) {
        return Math.round(FRW.getFrequency({
            "scenario": scenarios[scenario],
            "initialSpeedKmh": speed,
            "switchTime": switchTime
        }) * 60 * 60);
    }

    // Steps a new run as the scene's run loop does at the given simulation speed (one firing is
    // 0.001 × speed simulated seconds) and notes the simulated time of each event: a unit set on
    // the station, a unit leaving it, a signal turning red and green again, and the run's end.
    function runEvents(scenario, speed, switchTime, simulationSpeed) {
        const run = FRW.createRun({
            "scenario": scenarios[scenario],
            "initialSpeedKmh": speed,
            "switchTime": switchTime
        });
        const events = {
            "entryRed": [],
            "entryGreen": [],
            "exitRed": [],
            "exitGreen": []
        };
        // Red is what the scene's signals show after a step: the switch still blocked.
        const seenBlocked = {
            "entry": false,
            "exit": false
        };
        let firings = 0;
        while (!run.finished && firings < 2e+06) {
            const leaderBefore = run.leader.position;
            const followerBefore = run.follower.position;
            const leaderPaused = run.leaderFinishedPause;
            const followerPaused = run.followerFinishedPause;
            const entryBefore = run.entrySwitchPosition;
            const exitBefore = run.exitSwitchPosition;
            run.simulate(0.001 * simulationSpeed);
            ++firings;
            if (run.leader.position === FRW.Track.station && leaderBefore !== FRW.Track.station)
                events.leaderAtStation = run.elapsedTime;

            if (run.follower.position === FRW.Track.station && followerBefore !== FRW.Track.station)
                events.followerAtStation = run.elapsedTime;

            if (run.leaderFinishedPause && !leaderPaused)
                events.leaderAway = run.elapsedTime;

            if (run.followerFinishedPause && !followerPaused)
                events.followerAway = run.elapsedTime;

            for (const name of ["entry", "exit"]) {
                const blocked = run[name + "SwitchBlocked"];
                if (blocked && !seenBlocked[name])
                    events[name + "Red"].push(run.elapsedTime);

                if (!blocked && seenBlocked[name])
                    events[name + "Green"].push(run.elapsedTime);

                seenBlocked[name] = blocked;
            }
            for (const name of ["entry", "exit"]) {
                const position = FRW.Track[name + "Switch"];
                if (leaderBefore <= position && run.leader.position > position)
                    events[name + "Passed"] = run.elapsedTime;

            }
            if (run.entrySwitchPosition !== entryBefore)
                events.entryChanged = run.elapsedTime;

            if (run.exitSwitchPosition !== exitBefore)
                events.exitChanged = run.elapsedTime;

        }
        events.finished = run.elapsedTime;
        events.run = run;
        return events;
    }

    // At 200 km/h the block outweighs braking plus the switch time over the whole range; at 120 km/h
    // the switch time wins above about 16.6 s. At 320 km/h 1 / max(...) × 60 × 60 lands just below
    // 40.5; × 3600 in one go would round up to 41.
    function test_density_data() {
        return [{
            "tag": "Traditional, initial choices",
            "scenario": "traditional",
            "speed": 200,
            "switchTime": 10,
            "density": 65
        }, {
            "tag": "Smart, initial choices",
            "scenario": "smart",
            "speed": 200,
            "switchTime": 10,
            "density": 95
        }, {
            "tag": "Passive, initial choices",
            "scenario": "passive",
            "speed": 200,
            "switchTime": 10,
            "density": 95
        }, {
            "tag": "Failsafe, initial choices",
            "scenario": "failsafe",
            "speed": 200,
            "switchTime": 10,
            "density": 129
        }, {
            "tag": "Traditional, 200 km/h, 5 s",
            "scenario": "traditional",
            "speed": 200,
            "switchTime": 5,
            "density": 65
        }, {
            "tag": "Traditional, 200 km/h, 20 s",
            "scenario": "traditional",
            "speed": 200,
            "switchTime": 20,
            "density": 65
        }, {
            "tag": "Traditional, 120 km/h, 10 s",
            "scenario": "traditional",
            "speed": 120,
            "switchTime": 10,
            "density": 108
        }, {
            "tag": "Traditional, 120 km/h, 16 s",
            "scenario": "traditional",
            "speed": 120,
            "switchTime": 16,
            "density": 108
        }, {
            "tag": "Traditional, 120 km/h, 20 s",
            "scenario": "traditional",
            "speed": 120,
            "switchTime": 20,
            "density": 98
        }, {
            "tag": "Traditional, 320 km/h",
            "scenario": "traditional",
            "speed": 320,
            "switchTime": 10,
            "density": 40
        }, {
            "tag": "Failsafe, 120 km/h",
            "scenario": "failsafe",
            "speed": 120,
            "switchTime": 10,
            "density": 215
        }, {
            "tag": "Failsafe, 320 km/h",
            "scenario": "failsafe",
            "speed": 320,
            "switchTime": 10,
            "density": 81
        }, {
            "tag": "Failsafe, 200 km/h, 5 s",
            "scenario": "failsafe",
            "speed": 200,
            "switchTime": 5,
            "density": 129
        }, {
            "tag": "Failsafe, 200 km/h, 20 s",
            "scenario": "failsafe",
            "speed": 200,
            "switchTime": 20,
            "density": 129
        }, {
            "tag": "Failsafe, 120 km/h, 20 s",
            "scenario": "failsafe",
            "speed": 120,
            "switchTime": 20,
            "density": 215
        }, {
            "tag": "Smart, 320 km/h, 20 s",
            "scenario": "smart",
            "speed": 320,
            "switchTime": 20,
            "density": 56
        }];
    }

    function test_density(data) {
        compare(density(data.scenario, data.speed, data.switchTime), data.density);
    }

    function test_traditional320IsJustBelowTheHalf() {
        const frequency = FRW.getFrequency({
            "initialSpeedKmh": 320
        });
        verify(frequency * 60 * 60 < 40.5);
        verify(frequency * 60 * 60 > 40.49);
    }

    function test_smartEqualsPassive_data() {
        const rows = [];
        for (const speed of [120, 200, 250, 320]) {
            for (const switchTime of [5, 10, 13.7, 20]) {
                rows.push({
                    "tag": speed + " km/h, " + switchTime + " s",
                    "speed": speed,
                    "switchTime": switchTime
                });
            }
        }
        return rows;
    }

    function test_smartEqualsPassive(data) {
        const settings = {
            "initialSpeedKmh": data.speed,
            "switchTime": data.switchTime
        };
        compare(FRW.getFrequency(Object.assign({
            "scenario": FRW.Scenario.PASSIVE
        }, settings)), FRW.getFrequency(Object.assign({
            "scenario": FRW.Scenario.SMART
        }, settings)));
    }

    // Passive: the entry switch runs without switch time, the exit switch keeps it, and the leader
    // dwells the difference longer.
    function test_parameters_data() {
        return [{
            "tag": "Traditional",
            "scenario": "traditional",
            "entrySwitchTime": 10,
            "exitSwitchTime": 10,
            "leaderStopTime": 60,
            "leaderStart": 200 * 200 / 3.6 / 3.6 + 84
        }, {
            "tag": "Smart",
            "scenario": "smart",
            "entrySwitchTime": 10,
            "exitSwitchTime": 10,
            "leaderStopTime": 60,
            "leaderStart": 1548.77 + 555.56 + 84
        }, {
            "tag": "Passive",
            "scenario": "passive",
            "entrySwitchTime": 0,
            "exitSwitchTime": 10,
            "leaderStopTime": 70,
            "leaderStart": 1548.77 + 555.56 + 84
        }, {
            "tag": "Failsafe",
            "scenario": "failsafe",
            "entrySwitchTime": 0,
            "exitSwitchTime": 0,
            "leaderStopTime": 60,
            "leaderStart": 1548.77 + 84
        }];
    }

    function test_parameters(data) {
        const run = FRW.createRun({
            "scenario": scenarios[data.scenario]
        });
        const p = run.simParameters;
        compare(p.currentScenario, scenarios[data.scenario]);
        compare(p.entrySwitchTime, data.entrySwitchTime);
        compare(p.exitSwitchTime, data.exitSwitchTime);
        fuzzyCompare(p.leaderStopTime, data.leaderStopTime, 1e-09);
        compare(p.followerStopTime, 60);
        fuzzyCompare(run.leader.position, data.leaderStart, 0.01);
        compare(run.follower.position, 168);
        fuzzyCompare(run.leader.speed, 200 / 3.6, 1e-12);
        compare(run.follower.speed, run.leader.speed);
    }

    function test_passiveDwellGrowsWithTheSwitchTime_data() {
        return [{
            "tag": "5 s",
            "switchTime": 5,
            "dwell": 65
        }, {
            "tag": "10 s",
            "switchTime": 10,
            "dwell": 70
        }, {
            "tag": "20 s",
            "switchTime": 20,
            "dwell": 80
        }];
    }

    // Measured in the run: from the step the leader is set on the station to the step it leaves.
    function test_passiveDwellGrowsWithTheSwitchTime(data) {
        const events = runEvents("passive", 200, data.switchTime, 1);
        fuzzyCompare(events.leaderAway - events.leaderAtStation, data.dwell, 0.005);
        fuzzyCompare(events.followerAway - events.followerAtStation, 60, 0.005);
    }

    function test_settingsLeftOutTakeTheDefaults_data() {
        return [{
            "tag": "none",
            "settings": {
            },
            "scenario": FRW.Scenario.TRADITIONAL,
            "speed": 200,
            "switchTime": 10
        }, {
            "tag": "no settings at all",
            "settings": undefined,
            "scenario": FRW.Scenario.TRADITIONAL,
            "speed": 200,
            "switchTime": 10
        }, {
            "tag": "the technology",
            "settings": {
                "scenario": FRW.Scenario.SMART
            },
            "scenario": FRW.Scenario.SMART,
            "speed": 200,
            "switchTime": 10
        }, {
            "tag": "all",
            "settings": {
                "scenario": FRW.Scenario.FAILSAFE,
                "initialSpeedKmh": 320,
                "switchTime": 20
            },
            "scenario": FRW.Scenario.FAILSAFE,
            "speed": 320,
            "switchTime": 20
        }];
    }

    function test_settingsLeftOutTakeTheDefaults(data) {
        const p = FRW.createRun(data.settings).simParameters;
        compare(p.currentScenario, data.scenario);
        fuzzyCompare(p.initialSpeed, data.speed / 3.6, 1e-12);
        compare(p.switchTime, data.switchTime);
        compare(FRW.getFrequency(data.settings), p.maxFrequency);
    }

    // Runs hold their own state: stepping one leaves the other where it was.
    function test_runsAreIndependent() {
        const first = FRW.createRun({
        });
        const leader = first.leader.position;
        const second = FRW.createRun({
            "scenario": FRW.Scenario.FAILSAFE,
            "initialSpeedKmh": 320,
            "switchTime": 20
        });
        for (let i = 0; i < 1000; ++i) {
            second.simulate(0.1);
        }
        compare(first.leader.position, leader);
        compare(first.elapsedTime, 0);
        verify(!first.finished);
    }

    function test_traditionalRun_data() {
        // One firing of 0.001 s at speed 1 keeps the stated tenths; at speed 100 the events may
        // come a step or two later.
        return [{
            "tag": "speed 1",
            "simulationSpeed": 1,
            "tolerance": 0.05
        }, {
            "tag": "speed 100",
            "simulationSpeed": 100,
            "tolerance": 0.25
        }];
    }

    function test_traditionalRun(data) {
        const events = runEvents("traditional", 200, 10, data.simulationSpeed);
        const entry = [["entry red", events.entryRed, [135.8]], ["entry green", events.entryGreen, [145.8]]];
        const leader = [["leader at the station", [events.leaderAtStation], [200.4]]];
        const leaderAway = [["leader away", [events.leaderAway], [260.4]]];
        const follower = [["follower at the station", [events.followerAtStation], [254.5]]];
        const exit = [["exit red", events.exitRed, [281.8]], ["exit green", events.exitGreen, [291.8]]];
        const end = [["follower away", [events.followerAway], [314.5]], ["finished", [events.finished], [480.8]]];
        const expected = entry.concat(leader, leaderAway, follower, exit, end);
        for (const [what, actual, times] of expected) {
            compare(actual.length, times.length, what);
            fuzzyCompare(actual[0], times[0], data.tolerance, what);
        }
    }

    function test_signals_data() {
        return [{
            "tag": "Traditional",
            "scenario": "traditional",
            "entryRed": 10,
            "exitRed": 10
        }, {
            "tag": "Smart",
            "scenario": "smart",
            "entryRed": 10,
            "exitRed": 10
        }, {
            "tag": "Passive",
            "scenario": "passive",
            "entryRed": 0,
            "exitRed": 10
        }, {
            "tag": "Failsafe",
            "scenario": "failsafe",
            "entryRed": 0,
            "exitRed": 0
        }, {
            "tag": "Passive, 17 s",
            "scenario": "passive",
            "switchTime": 17,
            "entryRed": 0,
            "exitRed": 17
        }];
    }

    // A switch changes once per run, beginning in the step in which the leader's front passes
    // it; a switch without switch time changes within that step and never shows red.
    function test_signals(data) {
        const switchTime = data.switchTime || 10;
        const events = runEvents(data.scenario, 200, switchTime, 1);
        for (const [name, red] of [["entry", data.entryRed], ["exit", data.exitRed]]) {
            verify(events[name + "Passed"] !== undefined, "the leader passes the " + name + " switch");
            compare(events.run[name + "SwitchPosition"], "TOP", name);
            if (red === 0) {
                compare(events[name + "Red"].length, 0, name + " never red");
                compare(events[name + "Changed"], events[name + "Passed"], name);
                continue;
            }
            compare(events[name + "Red"], [events[name + "Passed"]], name + " red once, from the passing step");
            compare(events[name + "Green"].length, 1, name + " green again once");
            fuzzyCompare(events[name + "Green"][0] - events[name + "Red"][0], red, 0.0015, name);
            compare(events[name + "Changed"], events[name + "Green"][0], name);
        }
    }

    // Braking ends the reaction distance short of the station; the unit is then set on it and its
    // pause begins in the next step. Away from the station it runs a little faster than before.
    function test_unitAtTheStation_data() {
        return [{
            "tag": "120 km/h",
            "speed": 120,
            "runOut": Math.sqrt(2 * (120 / 3.6 * 0.1 + Math.pow(120 / 3.6, 2) / 2))
        }, {
            "tag": "200 km/h",
            "speed": 200,
            "runOut": 55.66
        }, {
            "tag": "320 km/h",
            "speed": 320,
            "runOut": Math.sqrt(2 * (320 / 3.6 * 0.1 + Math.pow(320 / 3.6, 2) / 2))
        }];
    }

    function test_unitAtTheStation(data) {
        const run = FRW.createRun({
            "scenario": FRW.Scenario.FAILSAFE,
            "initialSpeedKmh": data.speed
        });
        let before = run.leader.position;
        while (run.leader.position !== FRW.Track.station) {
            before = run.leader.position;
            run.simulate(0.001);
        }
        fuzzyCompare(FRW.Track.station - before, data.speed / 3.6 * 0.1, 0.05);
        compare(run.leader.speed, 0);
        verify(!run.leaderPause, "set on the station, not paused yet");
        run.simulate(0.001);
        verify(run.leaderPause);
        compare(run.leader.position, FRW.Track.station);
        compare(run.leaderPauseTime, 0.001);
        while (!run.finished)run.simulate(0.001)
        fuzzyCompare(run.leader.speed, data.runOut, 0.01);
        verify(run.leader.position > FRW.Track.end);
        verify(run.leader.position < FRW.Track.end + 0.001 * run.leader.speed + 1e-09, "one step past the end");
    }

    // The units never react to each other: the follower's times are the same whatever the
    // leader does ahead of it.
    function test_followerIndependentOfTheTechnology_data() {
        return [{
            "tag": "Traditional",
            "scenario": "traditional"
        }, {
            "tag": "Smart",
            "scenario": "smart"
        }, {
            "tag": "Passive",
            "scenario": "passive"
        }, {
            "tag": "Failsafe",
            "scenario": "failsafe"
        }];
    }

    function test_followerIndependentOfTheTechnology(data) {
        const events = runEvents(data.scenario, 200, 10, 1);
        fuzzyCompare(events.followerAtStation, 254.5, 0.05);
        fuzzyCompare(events.followerAway, 314.5, 0.05);
    }

    function test_brakeDistance_data() {
        return [{
            "tag": "standstill",
            "speed": 0,
            "distance": 0
        }, {
            "tag": "200 km/h",
            "speed": 200 / 3.6,
            "distance": 1548.77
        }, {
            "tag": "320 km/h",
            "speed": 320 / 3.6,
            "distance": 3959.51
        }];
    }

    function test_brakeDistance(data) {
        fuzzyCompare(FRW.createRun({
        }).brakeDistance(data.speed), data.distance, 0.01);
    }

    // The minimap places a unit by it; past the end it keeps counting, and the marker's path clamps.
    function test_relativePositionIsNotClamped_data() {
        return [{
            "tag": "start",
            "meters": 0,
            "relative": 0
        }, {
            "tag": "end",
            "meters": FRW.Track.end,
            "relative": 1
        }, {
            "tag": "past the end",
            "meters": FRW.Track.end * 1.5,
            "relative": 1.5
        }, {
            "tag": "before the start",
            "meters": -FRW.Track.end / 4,
            "relative": -0.25
        }];
    }

    function test_relativePositionIsNotClamped(data) {
        compare(FRW.relativePosition(data.meters), data.relative);
    }

    // Every line position falls on a tile edge, so that sections and switch tiles line up.
    function test_trackOnTileEdges() {
        const tiles = ["start", "entrySwitch", "station", "exitSwitch", "end"].map((key) => {
            return FRW.Track[key] / 114;
        });
        compare(tiles, [0, 94, 112, 114, 206]);
    }

    name: "SwitchesSimulation"
}
