import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/switches/simulation.js" as FRW
import "qrc:/gui/switches/close-up-subject.js" as CloseUpSubject

// What the close-up follows through whole Switches runs, stepped as the page steps them: the
// events in the order the run tells them, and every stretch holding what its caption names.
TestCase {
    readonly property var unitLength: FRW.TRAIN_LENGTH

    // Metre ranges of what a caption names, in a run's current state.
    function named(run, caption) {
        const leader = [run.leader.position - unitLength, run.leader.position];
        const follower = [run.follower.position - unitLength, run.follower.position];
        const entry = [FRW.Track.entrySwitch, FRW.Track.entrySwitch];
        const exit = [FRW.Track.exitSwitch, FRW.Track.exitSwitch];
        return {
            "unit1": [leader],
            "unit2": [follower],
            "unit1EntrySwitch": [leader, entry],
            "entrySignalUnits": [entry, leader, follower],
            "entrySignalUnit1": [entry, leader],
            "units12": [leader, follower],
            "units12AtStation": [leader, follower],
            "exitSignalUnits": [exit, leader, follower],
            "exitSignalUnit2": [exit, follower],
            "unit2ExitSwitch": [exit, follower]
        }[caption];
    }

    // Steps a run to its end, asking for the subject on every picture (every 12th step); returns the
    // events in order of first appearance and the first simulated second of each.
    function walk(scenario, speed) {
        const run = FRW.createRun({
            "scenario": scenario,
            "initialSpeedKmh": 200,
            "switchTime": 10
        });
        const events = [];
        const times = {
        };
        for (let tick = 1; !run.finished; ++tick) {
            run.simulate(0.001 * speed);
            if (tick % 12 !== 0)
                continue;

            const subject = CloseUpSubject.closeUpSubject(run);
            if (events[events.length - 1] !== subject.event) {
                events.push(subject.event);
                times[subject.event] = run.elapsedTime;
            }
            if (subject.event === "entrySignalRed")
                verify(run.entrySwitchBlocked);

            if (subject.event === "exitSignalRed")
                verify(run.exitSwitchBlocked);

            if (subject.event === "sideBySide")
                verify(run.leader.position === FRW.Track.station && run.follower.position === FRW.Track.station);

            // Each stretch lies inside the one before, so that the view can zoom between them.
            for (let i = 1; i < subject.stretches.length; ++i) {
                const [outer, inner] = [subject.stretches[i - 1], subject.stretches[i]];
                verify(outer.from <= inner.from && inner.to <= outer.to, subject.event + " " + i);
            }
            verify(subject.stretches.length > 0);
            for (const stretch of subject.stretches) {
                const things = named(run, stretch.caption);
                verify(things !== undefined, stretch.caption);
                for (const [from, to] of things) {
                    const what = subject.event + " " + stretch.caption + " at " + run.elapsedTime;
                    verify(stretch.from <= from && to <= stretch.to, what);
                }
            }
        }
        return {
            "events": events,
            "times": times
        };
    }

    function test_events_data() {
        const full = ["unit1ToSwitch", "entrySignalRed", "unit1ToStation", "unit2ToStation", "sideBySide", "unit1Leaves", "exitSignalRed", "unit1Leaves", "unit2Leaves"];
        const rows = [];
        for (const speed of [1, 100]) {
            rows.push({
                "tag": "traditional " + speed + "x",
                "scenario": FRW.Scenario.TRADITIONAL,
                "speed": speed,
                "events": full
            });
            rows.push({
                "tag": "smart " + speed + "x",
                "scenario": FRW.Scenario.SMART,
                "speed": speed,
                "events": full
            });
            // The separating switch changes at once: its signal never shows red; unit 1 dwells
            // longer, so unit 2 sets off while the exit signal is still red.
            rows.push({
                "tag": "passive " + speed + "x",
                "scenario": FRW.Scenario.PASSIVE,
                "speed": speed,
                "events": full.filter((e) => {
                    return e !== "entrySignalRed";
                }).slice(0, -2).concat(["unit2Leaves"])
            });
            rows.push({
                "tag": "failsafe " + speed + "x",
                "scenario": FRW.Scenario.FAILSAFE,
                "speed": speed,
                "events": ["unit1ToSwitch", "unit1ToStation", "unit2ToStation", "sideBySide", "unit1Leaves", "unit2Leaves"]
            });
        }
        return rows;
    }

    function test_events(data) {
        const walked = walk(data.scenario, data.speed);
        compare(walked.events, data.events);
    }

    // At the initial choices the red signals take the view when they turn red.
    function test_redSignalTimes_data() {
        return [{
            "tag": "1x",
            "speed": 1
        }, {
            "tag": "100x",
            "speed": 100
        }];
    }

    function test_redSignalTimes(data) {
        const times = walk(FRW.Scenario.TRADITIONAL, data.speed).times;
        const within = 0.012 * data.speed + 1e-09;
        verify(Math.abs(times.entrySignalRed - 135.8) < within + 0.05, times.entrySignalRed);
        verify(Math.abs(times.sideBySide - 254.5) < within + 0.05, times.sideBySide);
        verify(Math.abs(times.exitSignalRed - 281.8) < within + 0.05, times.exitSignalRed);
    }

    name: "SwitchesCloseUpSubject"
}
