import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as FRW
import "qrc:/gui/slip-coaching/dsc-info-texts.mjs" as Texts

TestCase {
    readonly property var sections: ["trainA", "trainB", "trainC", "trainD"]

    // Steps a new run as the scene does at the given speed until it is finished, noting for every
    // phase change the time, the section's position and speed right after it, and which phases
    // the sections went through.
    function runEvents(speed, sim = FRW.createRun()) {
        const events = {
            "phasesSeen": {
            }
        };
        let phases = sections.map((name) => {
            return sim[name + "Phase"];
        });
        let firings = 0;
        while (!sim.finished && firings < 1e+06) {
            sim.simulate(0.012 * speed);
            ++firings;
            if (events.entrySwitch === undefined && sim.entrySwitchStartedSwitching)
                events.entrySwitch = {
                "time": sim.elapsedTime,
                "position": sim.trainB.position
            };

            sections.forEach((name, i) => {
                const phase = sim[name + "Phase"];
                events.phasesSeen[name + phase] = true;
                if (phase !== phases[i]) {
                    phases[i] = phase;
                    events[name + phase] = {
                        "time": sim.elapsedTime,
                        "position": sim[name].position,
                        "speed": sim[name].speed
                    };
                }
            });
        }
        events.finished = {
            "time": sim.elapsedTime
        };
        events.step = 0.012 * speed;
        return events;
    }

    function test_newRun() {
        const sim = FRW.createRun();
        fuzzyCompare(FRW.HEADWAY_TIME, 1.8, 1e-12);
        const starts = {
            "trainA": 252,
            "trainB": 436,
            "trainC": 620,
            "trainD": 804
        };
        for (const name of sections) {
            fuzzyCompare(sim[name].position, starts[name], 1e-09);
            compare(sim[name].speed, FRW.TARGET_SPEED);
            compare(sim[name + "Phase"], 0);
        }
        verify(!sim.entrySwitchStartedSwitching);
        compare(sim.entrySwitchSwitchTime, 0);
        compare(sim.exitSwitchSwitchTime, 0);
        compare(sim.infoText, "");
        verify(!sim.finished);
    }

    function test_run_data() {
        // Steps of 0.012 s meet the stated times to their rounding; steps of 0.12 s may land a
        // step or two away. The renewed acceleration after the station and the 200 km/h it leads
        // to come three to four steps later: the closing-up test depends on where every section
        // stopped and when it left, and the coarse steps' small differences add up there.
        return [{
            "tag": "speed 1",
            "speed": 1,
            "steps": 1,
            "lateSteps": 1
        }, {
            "tag": "speed 10",
            "speed": 10,
            "steps": 2,
            "lateSteps": 4
        }];
    }

    function test_run(data) {
        const events = runEvents(data.speed);
        // Braking for the separating switch, which turns 5 s after the last short unit.
        const approach = [["trainA1", 4.6], ["entrySwitch", 30.6], ["trainA2", 35.6], ["trainA4", 63.6]];
        // The short units rest front first, nose to tail.
        const atRest = [["trainD2", 89.2], ["trainC2", 91], ["trainB2", 92.8]];
        const longSectionOn = [["trainA5", 116.3], ["trainA6", 126.3], ["trainA7", 159.6]];
        // Released front first once the merging switch has turned.
        const released = [["trainD3", 164.6], ["trainC3", 166.4], ["trainB3", 168.2]];
        const end = [["trainA8", 239.7, "late"], ["trainA9", 261.9, "late"], ["trainA10", 290.7]];
        const expected = approach.concat(atRest, longSectionOn, released, end);
        for (const [event, time, late] of expected) {
            const tolerance = 0.05 + (late ? data.lateSteps : data.steps) * events.step;
            verify(events[event] !== undefined, event + " happened");
            verify(Math.abs(events[event].time - time) <= tolerance, event + " at " + events[event].time + ", expected " + time);
        }
        fuzzyCompare(events.finished.time, events.trainA10.time + events.step, 1e-09);
        const rests = [["trainD2", 4218], ["trainC2", 4134], ["trainB2", 4050], ["trainA5", 4218]];
        for (const [event, position] of rests) {
            const why = event + " rests at " + events[event].position + ", expected about " + position;
            verify(Math.abs(events[event].position - position) < 3, why);
        }
        compare(events.trainA10.position, FRW.Track.end);
        // The long section's rear is past the merging switch when it reaches 120 km/h.
        verify(events.trainA7.position - FRW.LONG_TRAIN_LENGTH > FRW.Track.exitSwitch);
        // Its braking target was the switch and the station, and it never reached 200 km/h in between.
        verify(!events.phasesSeen.trainA3, "phase 3 of the long section entered");
    }

    function test_longSectionBetweenSwitchAndStation() {
        const events = runEvents(1);
        fuzzyCompare(events.trainA2.position, 1750, 1);
        fuzzyCompare(events.trainA2.speed, 24.6, 0.05);
        fuzzyCompare(events.trainA4.position, 2833, 1);
        fuzzyCompare(events.trainA4.speed, 52.6, 0.05);
        verify(events.trainA4.speed < FRW.TARGET_SPEED);
    }

    function test_shortUnitsLeaveOneHeadwayApart() {
        const events = runEvents(1);
        fuzzyCompare(events.trainC3.time - events.trainD3.time, FRW.HEADWAY_TIME, 0.013);
        fuzzyCompare(events.trainB3.time - events.trainC3.time, FRW.HEADWAY_TIME, 0.013);
        // Released by the merging switch, turned only after the long section's rear passed it.
        verify(events.trainD3.time > events.trainA7.time);
    }

    function test_finishedRunKeepsEveryone() {
        const sim = FRW.createRun();
        runEvents(1, sim);
        const positions = sections.map((name) => {
            return sim[name].position;
        });
        for (let i = 0; i < 10; ++i) {
            sim.simulate(0.012);
        }
        verify(sim.finished);
        sections.forEach((name, i) => {
            return compare(sim[name].position, positions[i], name);
        });
    }

    function test_narrationAtSpeedOne() {
        const sim = FRW.createRun();
        const shown = [];
        let text = sim.infoText;
        while (!sim.finished) {
            sim.simulate(0.012);
            if (sim.infoText !== text) {
                text = sim.infoText;
                shown.push({
                    "time": sim.elapsedTime,
                    "text": text
                });
            }
        }
        compare(shown.length, Texts.infoTexts.length);
        shown.forEach((entry, i) => {
            compare(entry.text, Texts.infoTexts[i].text);
            const due = Texts.infoTexts[i].time;
            verify(entry.time > due && entry.time - 0.012 <= due + 1e-09, "entry " + i + " at " + entry.time);
        });
    }

    function test_narrationOneEntryPerStep() {
        const sim = FRW.createRun();
        // One long step passes every entry's time; the entries still come one per step.
        sim.simulate(300);
        for (let i = 0; i < Texts.infoTexts.length; ++i) {
            compare(sim.infoText, Texts.infoTexts[i].text);
            sim.simulate(0);
        }
        compare(sim.infoText, "End of the simulation.");
    }

    function test_speedZero() {
        const sim = FRW.createRun();
        for (let i = 0; i < 1000; ++i) {
            sim.simulate(0);
        }
        compare(sim.infoText, "");
        compare(sim.trainA.position, 252);
        fuzzyCompare(sim.trainD.position, 804, 1e-09);
        for (const name of sections) {
            compare(sim[name + "Phase"], 0);
        }
    }

    name: "DoubleSlipCoachingSimulation"
}
