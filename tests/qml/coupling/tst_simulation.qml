import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/coupling/simulation.js" as FRW

TestCase {
    id: testCase

    // Steps the run as the scene's run loop does at the given speed and notes the time of every
    // phase change and the position each unit had right after it.
    function runEvents(sim, speed) {
        const units = ["mctsLeader", "mctsFollower", "vctsLeader", "vctsFollower"];
        const events = {
        };
        let firings = 0;
        while (!sim.finished && firings < 1e+06) {
            const before = units.map((unit) => {
                return sim[unit + "Phase"];
            });
            sim.simulate(0.001 * speed);
            ++firings;
            units.forEach((unit, i) => {
                const phase = sim[unit + "Phase"];
                if (phase !== before[i])
                    events[unit + phase] = {
                    "time": sim.elapsedTime,
                    "position": sim[unit].position
                };

            });
        }
        events.finished = {
            "time": sim.elapsedTime
        };
        return events;
    }

    function test_table_data() {
        return [{
            "tag": "initial values",
            "settings": {
            },
            "mctsRobustness": "05:00",
            "vctsRobustness": "05:58",
            "robustnessChange": "19.47",
            "mctsDensity": "7.09",
            "vctsDensity": "8.01",
            "densityChange": "12.99"
        }, {
            "tag": "gain 100 %",
            "settings": {
                "gainDistribution": 1
            },
            "mctsRobustness": "05:00",
            "vctsRobustness": "06:56",
            "robustnessChange": "38.95",
            "mctsDensity": "7.09",
            "vctsDensity": "7.09",
            "densityChange": "0.00"
        }, {
            "tag": "gain 0 %",
            "settings": {
                "gainDistribution": 0
            },
            "mctsRobustness": "05:00",
            "vctsRobustness": "05:00",
            "robustnessChange": "0.00",
            "mctsDensity": "7.09",
            "vctsDensity": "9.20",
            "densityChange": "29.86"
        }, {
            "tag": "largest robustness",
            "settings": {
                "couplingTime": 180,
                "headwayTime": 1,
                "fixDistance": 1,
                "mctsRobustness": 600,
                "gainDistribution": 1
            },
            "mctsRobustness": "10:00",
            "vctsRobustness": "12:58",
            "robustnessChange": "29.82",
            "mctsDensity": "4.15",
            "vctsDensity": "4.15",
            "densityChange": "0.00"
        }];
    }

    function test_table(data) {
        const p = FRW.getSimParams(data.settings);
        compare(FRW.toMinutesTime(p.mctsRobustness), data.mctsRobustness);
        compare(FRW.toMinutesTime(p.vctsRobustness), data.vctsRobustness);
        compare(p.robustnessImprovement.toFixed(2), data.robustnessChange);
        compare(p.mctsDensity.toFixed(2), data.mctsDensity);
        compare(p.vctsDensity.toFixed(2), data.vctsDensity);
        compare(p.densityImprovement.toFixed(2), data.densityChange);
    }

    function test_robustnessChangeText_data() {
        return [{
            "tag": "initial values",
            "settings": {
            },
            "text": "19.47%"
        }, {
            "tag": "no initial robustness: the gained buffer",
            "settings": {
                "mctsRobustness": 0
            },
            "text": "+00:58"
        }, {
            "tag": "no initial robustness, all gain to robustness",
            "settings": {
                "mctsRobustness": 0,
                "gainDistribution": 1
            },
            "text": "+01:56"
        }, {
            "tag": "no initial robustness and none gained",
            "settings": {
                "mctsRobustness": 0,
                "gainDistribution": 0
            },
            "text": "+00:00"
        }];
    }

    // Without an initial robustness the relative change divides by zero; the cell shows no
    // infinite or undefined number but the buffer gained.
    function test_robustnessChangeText(data) {
        compare(FRW.robustnessChangeText(FRW.getSimParams(data.settings), (value) => {
            return value.toFixed(2) + "%";
        }), data.text);
    }

    function test_largestRobustnessIsBelowThirteenMinutes() {
        const largest = FRW.getSimParams({
            "couplingTime": 180,
            "headwayTime": 1,
            "fixDistance": 1,
            "mctsRobustness": 600,
            "gainDistribution": 1
        });
        fuzzyCompare(largest.vctsRobustness, 778.9, 0.05);
    }

    function test_settingsLeftOutTakeTheDefaults_data() {
        return [{
            "tag": "none",
            "settings": {
            }
        }, {
            "tag": "no settings at all",
            "settings": undefined
        }, {
            "tag": "one",
            "settings": {
                "couplingTime": 180
            }
        }, {
            "tag": "all",
            "settings": {
                "couplingTime": 60,
                "headwayTime": 1,
                "fixDistance": 1,
                "switchTime": 1,
                "stoppingTime": 30,
                "mctsRobustness": 0,
                "gainDistribution": 0
            }
        }];
    }

    function test_settingsLeftOutTakeTheDefaults(data) {
        const p = FRW.createRun(data.settings).simParameters;
        const settings = data.settings || {
        };
        for (const name of ["couplingTime", "headwayTime", "fixDistance", "switchTime", "stoppingTime", "mctsRobustness"]) {
            compare(p[name], name in settings ? settings[name] : FRW.DEFAULTS[name], name);
        }
        compare(JSON.stringify(FRW.getSimParams(data.settings)), JSON.stringify(p));
    }

    // Runs hold their own state: stepping one leaves the other where it was.
    function test_runsAreIndependent() {
        const first = FRW.createRun({
        });
        const second = FRW.createRun({
            "switchTime": 20
        });
        for (let i = 0; i < 1000; ++i) {
            second.simulate(0.1);
        }
        compare(first.elapsedTime, 0);
        compare(first.mctsLeader.position, 664);
        compare(second.simParameters.switchTime, 20);
        compare(first.simParameters.switchTime, 10);
    }

    function test_switchTime_data() {
        return [{
            "tag": "1 s",
            "switchTime": 1
        }, {
            "tag": "10 s",
            "switchTime": 10
        }, {
            "tag": "20 s",
            "switchTime": 20
        }];
    }

    // The switch time gives the leaders their head start and enters the MCTS headway; nothing
    // the followers do, and no departure, depends on it.
    function test_switchTime(data) {
        const sim = FRW.createRun({
            "switchTime": data.switchTime
        });
        compare(sim.mctsLeader.position, data.switchTime * 50 + 164);
        compare(sim.vctsLeader.position, data.switchTime * 50 + 164);
        compare(sim.mctsFollower.position, 82);
        compare(sim.vctsFollower.position, 82);
        const p = sim.simParameters;
        const initial = FRW.getSimParams({
        });
        fuzzyCompare(3600 / p.mctsDensity - 3600 / initial.mctsDensity, data.switchTime - 10, 1e-09);
        compare(p.improvementTime, initial.improvementTime);
        compare(p.vctsRobustness, initial.vctsRobustness);
        const events = runEvents(sim, 1);
        // Within two steps of 0.001 s.
        fuzzyCompare(events.mctsFollower2.time - events.mctsLeader2.time, data.switchTime, 0.0025);
        fuzzyCompare(events.mctsFollower2.time, 101.52, 0.0025);
        fuzzyCompare(events.vctsFollower2.time, 101.46, 0.0025);
        fuzzyCompare(events.vctsLeader3.time, 161.46, 0.0025);
        fuzzyCompare(events.vctsFollower3.time, 164.46, 0.0025);
        fuzzyCompare(events.mctsLeader3.time, 281.52, 0.0025);
        compare(events.mctsFollower3.time, events.mctsLeader3.time);
    }

    function test_run_data() {
        // Steps of 0.001 s are exact to the stated figures' rounding; steps of 0.1 s may land
        // up to two steps later.
        return [{
            "tag": "speed 1",
            "speed": 1,
            "tolerance": 0.05
        }, {
            "tag": "speed 100",
            "speed": 100,
            "tolerance": 0.25
        }];
    }

    function test_run(data) {
        const events = runEvents(FRW.createRun({
        }), data.speed);
        const leadersAway = [["mctsLeader1", 41.5], ["vctsLeader1", 41.5], ["mctsLeader2", 91.5], ["vctsLeader2", 91.5]];
        const followersAway = [["vctsFollower2", 101.46], ["mctsFollower2", 101.52]];
        const vctsOn = [["vctsLeader3", 161.5], ["vctsFollower3", 164.5]];
        const mctsOn = [["mctsLeader3", 281.5], ["mctsFollower3", 281.5]];
        const end = [["vctsLeader5", 307.3], ["mctsLeader5", 427.4], ["finished", 427.4]];
        const expected = leadersAway.concat(followersAway, vctsOn, mctsOn, end);
        for (const [event, time] of expected) {
            verify(events[event] !== undefined, event + " happened");
            verify(Math.abs(events[event].time - time) <= data.tolerance, event + " at " + events[event].time + ", expected " + time);
        }
        compare(events.mctsFollower3.time, events.mctsLeader3.time, "the MCTS pair leaves together");
        // Resting and end positions are set, not reached by summing steps.
        compare(events.mctsLeader2.position, 3990);
        compare(events.vctsLeader2.position, 3990);
        compare(events.mctsFollower2.position, 3908);
        compare(events.vctsFollower2.position, 3905);
        compare(events.mctsLeader5.position, 10032);
        compare(events.vctsLeader5.position, 10032);
        compare(events.mctsFollower5.position, 9950);
        compare(events.vctsFollower5.position, 9950);
    }

    function test_finishedRunStays() {
        const sim = FRW.createRun({
        });
        runEvents(sim, 100);
        verify(sim.finished);
        sim.simulate(0.1);
        verify(sim.finished);
        compare(sim.mctsLeader.position, 10032);
        compare(sim.mctsFollower.position, 9950);
    }

    function test_speedZeroStandsStill() {
        const sim = FRW.createRun({
        });
        for (let i = 0; i < 1000; ++i) {
            sim.simulate(0);
        }
        compare(sim.mctsLeader.position, 664);
        compare(sim.vctsFollower.position, 82);
        compare(sim.elapsedTime, 0);
        verify(!sim.finished);
    }

    function test_brakeDistance() {
        const sim = FRW.createRun({
        });
        compare(sim.brakeDistance(50), 1250);
        compare(sim.brakeDistance(0), 0);
    }

    function test_toMinutesTime_data() {
        return [{
            "tag": "zero",
            "seconds": 0,
            "text": "00:00"
        }, {
            "tag": "fraction cut, not rounded",
            "seconds": 59.99,
            "text": "00:59"
        }, {
            "tag": "one minute",
            "seconds": 60,
            "text": "01:00"
        }, {
            "tag": "largest robustness",
            "seconds": 778.9,
            "text": "12:58"
        }, {
            "tag": "three-digit minutes",
            "seconds": 6005,
            "text": "100:05"
        }];
    }

    function test_toMinutesTime(data) {
        compare(FRW.toMinutesTime(data.seconds), data.text);
    }

    function test_relativePosition_data() {
        return [{
            "tag": "before the start",
            "meters": -50,
            "relative": 0
        }, {
            "tag": "start",
            "meters": 0,
            "relative": 0
        }, {
            "tag": "middle",
            "meters": 5016,
            "relative": 0.5
        }, {
            "tag": "end",
            "meters": 10032,
            "relative": 1
        }, {
            "tag": "beyond the end",
            "meters": 12000,
            "relative": 1
        }];
    }

    function test_relativePosition(data) {
        compare(FRW.relativePosition(data.meters), data.relative);
    }

    name: "CouplingSimulation"
}
