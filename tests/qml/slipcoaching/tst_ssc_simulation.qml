import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as FRW
import "qrc:/gui/slip-coaching/ssc-info-texts.mjs" as Texts

TestCase {
    // Steps a new run as the scene does at the given speed until it is finished, noting the time
    // of every phase change of unit 2 with its position and unit 3's gap right after it, and when
    // the minimap markers of units 3 and 1 come into view or leave it.
    function runEvents(speed, sim = FRW.createRun()) {
        const events = {
        };
        let phase = sim.phase;
        let firings = 0;
        while (!sim.finished && firings < 1e+06) {
            sim.simulate(0.012 * speed);
            ++firings;
            if (sim.phase !== phase) {
                phase = sim.phase;
                events["phase" + phase] = {
                    "time": sim.elapsedTime,
                    "position": sim.main.position,
                    "gap": sim.main.position - FRW.TRAIN_LENGTH - sim.follower.position
                };
            }
            if (events.followerShown === undefined && FRW.relativePosition(sim.follower.position) >= 0)
                events.followerShown = sim.elapsedTime;

            if (events.leaderHidden === undefined && FRW.relativePosition(sim.leader.position) > 1)
                events.leaderHidden = sim.elapsedTime;

        }
        events.finished = sim.elapsedTime;
        events.step = 0.012 * speed;
        return events;
    }

    function test_newRun() {
        const sim = FRW.createRun();
        fuzzyCompare(sim.leader.position, 155.56, 0.005);
        compare(sim.main.position, 0);
        fuzzyCompare(sim.follower.position, -3797.53, 0.005);
        fuzzyCompare(sim.brakePoint, 456.79, 0.005);
        for (const unit of [sim.leader, sim.main, sim.follower]) {
            compare(unit.speed, FRW.TARGET_SPEED);
        }
        compare(sim.phase, 0);
        compare(sim.infoText, "");
        verify(!sim.finished);
    }

    // Runs hold their own state: a new one starts afresh beside one that ran.
    function test_runsAreIndependent() {
        const first = FRW.createRun();
        first.simulate(1);
        const second = FRW.createRun();
        compare(second.elapsedTime, 0);
        compare(second.main.position, 0);
        compare(first.elapsedTime, 1);
    }

    function test_run_data() {
        // Steps of 0.012 s meet the stated times to their rounding; steps of 0.12 s may land a
        // step or two later.
        return [{
            "tag": "speed 1",
            "speed": 1,
            "steps": 1,
            "restPosition": 2000.2,
            "gap": 54.9,
            "gapTolerance": 0.1
        }, {
            "tag": "speed 10",
            "speed": 10,
            "steps": 2,
            "restPosition": 1999.9,
            "gap": 50.9,
            "gapTolerance": 0.1
        }];
    }

    function test_run(data) {
        const events = runEvents(data.speed);
        const tolerance = 0.05 + data.steps * events.step;
        const expected = [["phase1", 8.2], ["phase2", 63.8], ["phase3", 73.8], ["phase4", 129.4], ["phase5", 146.6]];
        for (const [event, time] of expected) {
            verify(events[event] !== undefined, event + " happened");
            verify(Math.abs(events[event].time - time) <= tolerance, event + " at " + events[event].time + ", expected " + time);
        }
        fuzzyCompare(events.finished, events.phase5.time + events.step, 1e-09);
        // Unit 2 stays where it came to rest, not on the station mark.
        fuzzyCompare(events.phase2.position, data.restPosition, 0.05);
        compare(events.phase3.position, events.phase2.position);
        compare(events.phase5.position, FRW.Track.end);
        // Unit 3 one headway second behind unit 2's rear, less what the stepping loses.
        fuzzyCompare(events.phase4.gap, data.gap, data.gapTolerance);
        verify(Math.abs(events.followerShown - 68.4) <= tolerance, "unit 3 shown at " + events.followerShown);
        verify(Math.abs(events.leaderHidden - 78.2) <= tolerance, "unit 1 hidden at " + events.leaderHidden);
    }

    function test_backAtSpeedNear3544m() {
        fuzzyCompare(runEvents(1).phase4.position, 3544, 0.5);
    }

    // The last step ends the run before units 1 and 3 move, and a finished run stands still.
    function test_finishedRunStandsStill() {
        const sim = FRW.createRun();
        runEvents(1, sim);
        const leader = sim.leader.position;
        const follower = sim.follower.position;
        const time = sim.elapsedTime;
        sim.simulate(0.012);
        compare(sim.leader.position, leader);
        compare(sim.follower.position, follower);
        compare(sim.main.position, FRW.Track.end);
        verify(sim.finished);
        fuzzyCompare(sim.elapsedTime, time + 0.012, 1e-09);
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
            // Shown in the first step that passes the entry's time.
            const due = Texts.infoTexts[i].time;
            verify(entry.time > due && entry.time - 0.012 <= due + 1e-09, "entry " + i + " at " + entry.time);
        });
        compare(shown[shown.length - 1].text, "End of the simulation.");
    }

    function test_narrationOneEntryPerStep() {
        const sim = FRW.createRun();
        const last = Texts.infoTexts.length - 1;
        // One step passes the times of all entries but the last; they still come one per step.
        sim.simulate(140);
        compare(sim.infoText, Texts.infoTexts[0].text);
        for (let i = 1; i < last; ++i) {
            sim.simulate(0);
            compare(sim.infoText, Texts.infoTexts[i].text);
            compare(sim.infoTextIndex, i + 1);
        }
        // The last entry waits for its own time.
        sim.simulate(0);
        compare(sim.infoText, Texts.infoTexts[last - 1].text);
        sim.simulate(6.5);
        compare(sim.infoText, "End of the simulation.");
        compare(sim.infoTextIndex, Texts.infoTexts.length);
        sim.simulate(1);
        compare(sim.infoText, "End of the simulation.");
    }

    function test_speedZero() {
        const sim = FRW.createRun();
        for (let i = 0; i < 1000; ++i) {
            sim.simulate(0);
        }
        compare(sim.infoText, "");
        compare(sim.elapsedTime, 0);
        compare(sim.main.position, 0);
        fuzzyCompare(sim.leader.position, 155.56, 0.005);
        fuzzyCompare(sim.follower.position, -3797.53, 0.005);
        compare(sim.phase, 0);
    }

    function test_relativePosition_data() {
        return [{
            "tag": "start",
            "position": 0,
            "fraction": 0
        }, {
            "tag": "station",
            "position": 2000,
            "fraction": 2000 / 4500
        }, {
            "tag": "end",
            "position": 4500,
            "fraction": 1
        }, {
            "tag": "before the line",
            "position": -450,
            "fraction": -0.1
        }, {
            "tag": "beyond the line",
            "position": 9000,
            "fraction": 2
        }];
    }

    function test_relativePosition(data) {
        fuzzyCompare(FRW.relativePosition(data.position), data.fraction, 1e-12);
    }

    name: "SingleSlipCoachingSimulation"
}
