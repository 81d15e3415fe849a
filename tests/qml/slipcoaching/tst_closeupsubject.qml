import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as FRW
import "qrc:/gui/slip-coaching/close-up-subject-dsc.mjs" as CloseUpSubject

// What the close-up follows through whole double slip-coaching runs, stepped as the page steps
// them: one event per narration entry, and every stretch holding what its caption names.
TestCase {
    function named(run, caption) {
        const unit = (train) => {
            return [train.position - FRW.SHORT_TRAIN_LENGTH, train.position];
        };
        const a = [run.trainA.position - FRW.LONG_TRAIN_LENGTH, run.trainA.position];
        const b = unit(run.trainB);
        const d = unit(run.trainD);
        const station = [FRW.Track.station, FRW.Track.station];
        const exit = [FRW.Track.exitSwitch, FRW.Track.exitSwitch];
        return {
            "coupledTrain": [a, b, unit(run.trainC), d],
            "longSection": [a],
            "longSectionUnit4": [a, b],
            "longSectionSwitch": [a, [FRW.Track.entrySwitch, FRW.Track.entrySwitch]],
            "frontSectionStation": [b, unit(run.trainC), d, station],
            "unit2Station": [d, station],
            "unit2": [d],
            "longSectionStation": [a, station],
            "longSectionLeaving": [a, b],
            "mergingSwitchSections": [exit, b, unit(run.trainC), d],
            "mergingSwitchUnit2": [exit, d],
            "unit2ClosingUp": [d, [a[0], a[0] + 21]]
        }[caption];
    }

    function test_narratedEvents_data() {
        return [{
            "tag": "1x",
            "speed": 1
        }, {
            "tag": "10x",
            "speed": 10
        }];
    }

    // Each narration entry has its own event, told from the step in which the entry shows.
    function test_narratedEvents(data) {
        const run = FRW.createRun();
        const seen = [];
        while (!run.finished) {
            run.simulate(0.012 * data.speed);
            const subject = CloseUpSubject.closeUpSubject(run);
            compare(subject.event, CloseUpSubject.Events[Math.max(run.infoTextIndex - 1, 0)]);
            if (seen[seen.length - 1] !== subject.event)
                seen.push(subject.event);

            // Each stretch lies inside the one before, so that the view can zoom between them.
            for (let i = 1; i < subject.stretches.length; ++i) {
                const [outer, inner] = [subject.stretches[i - 1], subject.stretches[i]];
                verify(outer.from <= inner.from && inner.to <= outer.to, subject.event + " " + i);
            }
            for (const stretch of subject.stretches) {
                const things = named(run, stretch.caption);
                verify(things !== undefined, stretch.caption);
                for (const [from, to] of things) {
                    const what = subject.event + " " + stretch.caption + " at " + run.elapsedTime;
                    verify(stretch.from <= from && to <= stretch.to, what);
                }
            }
        }
        compare(seen, CloseUpSubject.Events.slice());
        compare(CloseUpSubject.Events.length, FRW.narration.length);
    }

    function test_subjects_data() {
        return [{
            "tag": "the front sections stop",
            "time": 66,
            "event": "frontStops",
            "first": "frontSectionStation"
        }, {
            "tag": "the long section comes in",
            "time": 110,
            "event": "rearToSecondTrack",
            "first": "longSectionStation"
        }, {
            "tag": "the merging switch turns",
            "time": 166,
            "event": "switchTurns",
            "first": "mergingSwitchSections"
        }, {
            "tag": "virtual coupling",
            "time": 250,
            "event": "virtualCoupling",
            "first": "unit2ClosingUp"
        }, {
            "tag": "one train again",
            "time": 275,
            "event": "coupledAgain",
            "first": "coupledTrain"
        }];
    }

    // The fullest stretch of an event, which the panel shows when it fits.
    function test_subjects(data) {
        const run = FRW.createRun();
        while (run.elapsedTime < data.time)run.simulate(0.012)
        const subject = CloseUpSubject.closeUpSubject(run);
        compare(subject.event, data.event);
        compare(subject.stretches[0].caption, data.first);
    }

    name: "DoubleSlipCoachingCloseUpSubject"
}
