import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/scenario"
import "qrc:/gui/scenario/story-pace.mjs" as Pace
import "qrc:/gui/scenario/scripted-run.mjs" as Run
import "qrc:/gui/coupling/simulation.js" as Coupling
import "qrc:/gui/coupling/story.js" as CouplingStory
import "qrc:/gui/switches/simulation.js" as Switches
import "qrc:/gui/switches/story.js" as SwitchesStory
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as Single
import "qrc:/gui/slip-coaching/ssc-story.mjs" as SingleStory
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as Double
import "qrc:/gui/slip-coaching/dsc-story.mjs" as DoubleStory
import "fingerprint.js" as Fingerprint

// Every story-paced page's real simulation run to its end by the real run loop on a clock the
// test owns, with the events read from the run's state step by step, apart from the page's own
// prediction of them.
TestCase {
    id: testCase

    // One frame on the test's clock.
    readonly property int frameMs: 17

    function test_readingSeconds_data() {
        return [{
            "tag": "short texts take the shortest reading time",
            "text": "Unit 2 is braking.",
            "seconds": 3
        }, {
            "tag": "200 words a minute",
            "text": "word ".repeat(20),
            "seconds": 6
        }, {
            "tag": "spaces of any kind separate words",
            "text": " one\ttwo\nthree  four ".repeat(5),
            "seconds": 6
        }];
    }

    function test_readingSeconds(data) {
        fuzzyCompare(Pace.readingSeconds(data.text), data.seconds, 1e-09);
    }

    function test_secondsToCover_data() {
        return [{
            "tag": "cruising",
            "distance": 100,
            "speed": 50,
            "acceleration": 0,
            "topSpeed": 50,
            "seconds": 2
        }, {
            "tag": "from standstill, short of the top speed",
            "distance": 50,
            "speed": 0,
            "acceleration": 1,
            "topSpeed": 50,
            "seconds": 10
        }, {
            "tag": "gaining the top speed, then holding it",
            "distance": 1350,
            "speed": 0,
            "acceleration": 1,
            "topSpeed": 50,
            "seconds": 52
        }, {
            "tag": "standing still without acceleration never arrives",
            "distance": 10,
            "speed": 0,
            "acceleration": 0,
            "topSpeed": 0,
            "seconds": Infinity
        }, {
            "tag": "already there",
            "distance": -5,
            "speed": 10,
            "acceleration": 1,
            "topSpeed": 20,
            "seconds": 0
        }];
    }

    function test_secondsToCover(data) {
        const seconds = Pace.secondsToCover(data.distance, data.speed, data.acceleration, data.topSpeed);
        if (data.seconds === Infinity)
            compare(seconds, Infinity);
        else
            fuzzyCompare(seconds, data.seconds, 1e-09);
    }

    // What each page tells, read from its run's state: a told event is a change of the result.
    function couplingState(run) {
        const told = (phase) => {
            if (phase <= Run.StopPhase.BRAKE)
                return 0;

            return phase === Run.StopPhase.RUN_OUT ? Run.StopPhase.ACCELERATE : phase;
        };
        const phases = [run.mctsLeaderPhase, run.mctsFollowerPhase, run.vctsLeaderPhase, run.vctsFollowerPhase];
        return phases.map(told).join();
    }

    function switchesState(run) {
        const switches = [run.entrySwitchBlocked, run.exitSwitchBlocked];
        const pauses = [run.leaderPause, run.leaderFinishedPause, run.followerPause, run.followerFinishedPause];
        return switches.concat(pauses, [run.leader.position > Switches.Track.end]).join();
    }

    function singleState(run) {
        return String(run.phase);
    }

    function doubleState(run) {
        const L = Double.LongPhase;
        const S = Double.ShortPhase;
        const longSection = (phase) => {
            if (phase <= L.BRAKE_FOR_SWITCH)
                return 0;

            if (phase <= L.BRAKE_FOR_STATION)
                return L.ACCELERATE;

            if (phase <= L.PASSENGER_EXCHANGE)
                return L.PASSENGER_EXCHANGE;

            return phase <= L.HOLD_120 ? L.ACCELERATE_TO_120 : L.ACCELERATE_TO_200;
        };
        const shortUnit = (phase) => {
            return phase <= S.BRAKE ? 0 : phase === S.WAIT ? S.WAIT : S.ACCELERATE;
        };
        const shortUnits = [run.trainBPhase, run.trainCPhase, run.trainDPhase].map(shortUnit);
        return [longSection(run.trainAPhase)].concat(shortUnits).join();
    }

    function createRun(page) {
        return page.module.createRun(page.settings);
    }

    function test_wholeRun_data() {
        return [{
            "tag": "Coupling",
            "module": Coupling,
            "story": CouplingStory,
            "interval": 1,
            "settings": {
            },
            "state": couplingState,
            "narration": null
        }, {
            "tag": "Switches",
            "module": Switches,
            "story": SwitchesStory,
            "interval": 1,
            "settings": {
            },
            "state": switchesState,
            "narration": null
        }, {
            "tag": "Switches, Passive at 320 km/h",
            "module": Switches,
            "story": SwitchesStory,
            "interval": 1,
            "settings": {
                "scenario": Switches.Scenario.PASSIVE,
                "initialSpeedKmh": 320,
                "switchTime": 20
            },
            "state": switchesState,
            "narration": null
        }, {
            "tag": "single slip coaching",
            "module": Single,
            "story": SingleStory,
            "interval": 12,
            "settings": {
            },
            "state": singleState,
            "narration": Single.narration
        }, {
            "tag": "double slip coaching",
            "module": Double,
            "story": DoubleStory,
            "interval": 12,
            "settings": {
            },
            "state": doubleState,
            "narration": Double.narration
        }];
    }

    // Events at EVENT_FACTOR at most from EVENT_LEAD before to EVENT_TRAIL after them; every
    // narration entry but the last, which the hold shows, on screen for its reading time; the
    // factor the label shows equal to the simulated time the steps ran; and the same states, step
    // for step, as the page's start speed gives.
    function test_wholeRun(data) {
        const run = createRun(data);
        const events = [];
        let told = data.state(run);
        let hash = Fingerprint.START;
        const simulate = run.simulate.bind(run);
        run.simulate = (dt) => {
            simulate(dt);
            hash = Fingerprint.fold(hash, run);
            const now = data.state(run);
            if (now !== told)
                events.push(run.elapsedTime);

            told = now;
        };
        runLoop.interval = data.interval;
        runLoop.refreshEvery = data.interval === 1 ? 12 : 1;
        runLoop.nextStoryEvent = data.story.nextStoryEvent;
        runLoop.narration = data.narration;
        runLoop.wait = 0;
        runLoop.tick = 0;
        runLoop.simulation = run;
        runLoop.pacer.startAt(0);
        const firings = [];
        const shown = [];
        let time = 0;
        let simulatedByLabel = 0;
        while (!run.finished && time < 3.6e+06) {
            const from = run.elapsedTime;
            const factor = runLoop.factor;
            const index = run.infoTextIndex;
            time += frameMs;
            runLoop.fire(runLoop.pacer.stepsAt(time));
            simulatedByLabel += factor * frameMs / 1000;
            firings.push({
                "from": from,
                "to": run.elapsedTime,
                "factor": factor
            });
            if (run.infoTextIndex !== index)
                shown.push(time);

            // The carried rest of a step is all that may part them, until the run ends within a firing.
            const why = "label " + simulatedByLabel + " s against " + run.elapsedTime + " s run";
            if (!run.finished)
                verify(Math.abs(simulatedByLabel - run.elapsedTime) <= 0.001 * data.interval + 1e-06, why);

        }
        verify(run.finished, "the run ends");
        verify(events.length >= 5, events.length + " events");
        for (const event of events) {
            for (const firing of firings) {
                const why = "factor " + firing.factor + " at " + firing.from + " s, near the event at " + event + " s";
                if (firing.to >= event - Pace.EVENT_LEAD && firing.from <= event + Pace.EVENT_TRAIL)
                    verify(firing.factor <= Pace.EVENT_FACTOR + 1e-09, why);

            }
        }
        if (data.narration) {
            const entries = Pace.narrationStretches(data.narration);
            compare(shown.length, entries.length);
            for (let i = 0; i + 1 < entries.length; ++i) {
                const onScreen = (shown[i + 1] - shown[i]) / 1000;
                const why = "entry " + i + " shown " + onScreen + " s of " + entries[i].reading + " s";
                verify(onScreen >= entries[i].reading - frameMs / 1000, why);
            }
        }
        const paced = hash;
        const plain = createRun(data);
        hash = Fingerprint.START;
        while (!plain.finished) {
            plain.simulate(0.001 * data.interval * 1);
            hash = Fingerprint.fold(hash, plain);
        }
        compare(paced, hash, "the same states as the start speed's steps");
    }

    name: "StoryPace"

    RunLoop {
        id: runLoop

        running: false
        storyPaced: true
        speed: 1
    }

}
