import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/coupling/simulation.js" as Coupling
import "qrc:/gui/switches/simulation.js" as Switches
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as Single
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as Double

// Every scripted run, a hundred times over at its scene's highest speed, as an exhibit day would
// replay it: each step finite, each run finished, and every run ending exactly like the first.
TestCase {
    readonly property int runs: 100
    // The run loops' steps at the highest speed: 1 ms × 100 and 12 ms × 10.
    readonly property real fastStep: 0.001 * 100
    readonly property real slipCoachingStep: 0.012 * 10

    function finite(value) {
        if (typeof value === "number")
            return isFinite(value);

        if (value === null || typeof value !== "object")
            return true;

        for (const key in value) {
            if (!finite(value[key]))
                return false;

        }
        return true;
    }

    // The path of the first number in value that is not finite.
    function nonFinite(value, path) {
        if (typeof value === "number")
            return isFinite(value) ? "" : path;

        if (value === null || typeof value !== "object")
            return "";

        for (const key in value) {
            const found = nonFinite(value[key], path + "." + key);
            if (found !== "")
                return found;

        }
        return "";
    }

    // What moves during a run: everything but the settings' figures, which are the same all run
    // and may divide by a zero setting on purpose (the scene shows those cells otherwise).
    function movingState(simulation) {
        const state = {
        };
        for (const key in simulation) {
            if (key !== "simParameters" && typeof simulation[key] !== "function")
                state[key] = simulation[key];

        }
        return state;
    }

    function checkFinite(simulation, run, steps) {
        const state = movingState(simulation);
        if (!finite(state))
            fail("run " + run + ", step " + steps + ": " + nonFinite(state, "simulation") + " is not finite");

    }

    function test_runs_data() {
        // Besides the first settings, the sliders' ends, where a division or a root would go wrong
        // first.
        return [{
            "tag": "coupling",
            "library": Coupling,
            "settings": {
            },
            "step": fastStep
        }, {
            "tag": "coupling, sliders at their starts",
            "library": Coupling,
            "step": fastStep,
            "settings": {
                "couplingTime": 60,
                "headwayTime": 1,
                "fixDistance": 1,
                "switchTime": 1,
                "stoppingTime": 30,
                "mctsRobustness": 0,
                "gainDistribution": 0
            }
        }, {
            "tag": "coupling, sliders at their ends",
            "library": Coupling,
            "step": fastStep,
            "settings": {
                "couplingTime": 180,
                "headwayTime": 5,
                "fixDistance": 5,
                "switchTime": 20,
                "stoppingTime": 180,
                "mctsRobustness": 600,
                "gainDistribution": 1
            }
        }, {
            "tag": "switches, traditional",
            "library": Switches,
            "settings": {
            },
            "step": fastStep
        }, {
            "tag": "switches, smart",
            "library": Switches,
            "settings": {
                "scenario": Switches.Scenario.SMART
            },
            "step": fastStep
        }, {
            "tag": "switches, passive",
            "library": Switches,
            "settings": {
                "scenario": Switches.Scenario.PASSIVE
            },
            "step": fastStep
        }, {
            "tag": "switches, fail-safe",
            "library": Switches,
            "settings": {
                "scenario": Switches.Scenario.FAILSAFE
            },
            "step": fastStep
        }, {
            "tag": "switches, slowest and quickest",
            "library": Switches,
            "step": fastStep,
            "settings": {
                "scenario": Switches.Scenario.TRADITIONAL,
                "initialSpeedKmh": 120,
                "switchTime": 5
            }
        }, {
            "tag": "switches, fastest and slowest",
            "library": Switches,
            "step": fastStep,
            "settings": {
                "scenario": Switches.Scenario.FAILSAFE,
                "initialSpeedKmh": 320,
                "switchTime": 20
            }
        }, {
            "tag": "single slip coaching",
            "library": Single,
            "step": slipCoachingStep
        }, {
            "tag": "double slip coaching",
            "library": Double,
            "step": slipCoachingStep
        }];
    }

    function test_runs(data) {
        let firstEnd = "";
        let firstSteps = 0;
        for (let run = 1; run <= runs; ++run) {
            const simulation = data.library.createRun(data.settings);
            let steps = 0;
            while (!simulation.finished) {
                simulation.simulate(data.step);
                ++steps;
                if (steps > 100000)
                    fail("run " + run + " does not end");

                // A value that goes wrong stays wrong: positions and times sum up what came before.
                if (steps % 20 === 0)
                    checkFinite(simulation, run, steps);

            }
            checkFinite(simulation, run, steps);
            const end = JSON.stringify(simulation);
            if (run === 1) {
                firstEnd = end;
                firstSteps = steps;
            } else {
                compare(steps, firstSteps, "steps of run " + run);
                compare(end, firstEnd, "end of run " + run);
            }
        }
        verify(firstSteps > 100, "a run takes more than a few steps");
    }

    name: "ScriptedRuns"
}
