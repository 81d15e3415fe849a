import QtQuick 2.15
import QtTest 1.15
import App 1.0
import SpeedLimits 1.0
import "qrc:/gui/scenario/reading-time.js" as Reading
import "qrc:/gui/coupling/simulation.js" as Coupling
import "qrc:/gui/coupling/result.js" as CouplingResult
import "qrc:/gui/switches/simulation.js" as Switches
import "qrc:/gui/switches/result.js" as SwitchesResult
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as Single
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as Double

// The result cards: their figures against the runs they sum up, at the
// default and two other settings, and their lines in both languages.
TestCase {
    id: testCase

    function test_readingTime_data() {
        return [{
            "tag": "no lines",
            "lines": [],
            "ms": 3000
        }, {
            "tag": "ten words",
            "lines": ["one two three four five", "six seven eight nine ten"],
            "ms": 3000
        }, {
            "tag": "twenty words, extra spaces",
            "lines": [Array(21).join("word  ")],
            "ms": 6000
        }, {
            "tag": "35 words",
            "lines": [Array(36).join("word ").trim()],
            "ms": 10500
        }];
    }

    // 200 words a minute, never under the 3 s a run was held before.
    function test_readingTime(data) {
        compare(Reading.readingTimeMs(data.lines), data.ms);
    }

    function card(file, properties) {
        const component = Qt.createComponent("qrc:/gui/" + file);
        compare(component.status, Component.Ready, component.errorString());
        // Without a parent: the test case itself is never shown, nor anything inside it.
        const item = createTemporaryObject(component, null, properties);
        verify(item);
        return item;
    }

    // The card's lines in a language, once the switch has reached its bindings; a number keeps its
    // unit with a no-break space, read here as a space.
    function linesIn(item, code) {
        Language.code = code;
        // The engine refreshes the bindings after the switch has returned.
        wait(0);
        return item.lines.map((line) => {
            return line.replace(/\u00a0/g, " ");
        });
    }

    function verifyLines(item, expected) {
        for (const code of ["en", "de"]) {
            const lines = linesIn(item, code);
            compare(lines.length, expected[code].length, code);
            for (let i = 0; i < lines.length; ++i) {
                for (const part of expected[code][i]) {
                    const why = code + ": " + JSON.stringify(part) + " in " + JSON.stringify(lines[i]);
                    verify(lines[i].indexOf(part) >= 0, why);
                }
            }
            compare(item.readingTime, Reading.readingTimeMs(lines));
            verify(item.readingTime > 3000, "two or three lines take longer than 3 s to read");
        }
    }

    // Settings in the order of the sliders, as a run takes them.
    function couplingSettings(values) {
        const [couplingTime, headwayTime, fixDistance, switchTime] = values;
        const [stoppingTime, mctsRobustness, gainDistribution] = values.slice(4);
        return {
            "couplingTime": couplingTime,
            "headwayTime": headwayTime,
            "fixDistance": fixDistance,
            "switchTime": switchTime,
            "stoppingTime": stoppingTime,
            "mctsRobustness": mctsRobustness,
            "gainDistribution": gainDistribution
        };
    }

    function switchesSettings(values) {
        const [scenario, initialSpeedKmh, switchTime] = values;
        return {
            "scenario": scenario,
            "initialSpeedKmh": initialSpeedKmh,
            "switchTime": switchTime
        };
    }

    function test_coupling_data() {
        return [{
            "tag": "initial values",
            "settings": [120, 3, 3, 10, 60, 300, 0.5],
            "sooner": 117,
            "en": [["117 s sooner"], ["05:58 instead of 05:00"], ["8.01 instead of 7.09"]],
            "de": [["117 s früher"], ["05:58 statt 05:00"], ["8,01 statt 7,09"]]
        }, {
            "tag": "gain 100 %",
            "settings": [120, 3, 3, 10, 60, 300, 1],
            "sooner": 117,
            "en": [["117 s"], ["06:56 instead of 05:00"], ["7.09 instead of 7.09"]],
            "de": [["117 s"], ["06:56 statt 05:00"], ["7,09 statt 7,09"]]
        }, {
            "tag": "coupling 180 s, headway 1 s, gain 0 %",
            "settings": [180, 1, 1, 10, 60, 300, 0],
            "sooner": 179,
            "en": [["179 s"], ["05:00 instead of 05:00"], ["9.25 instead of 6.34"]],
            "de": [["179 s"], ["05:00 statt 05:00"], ["9,25 statt 6,34"]]
        }];
    }

    // The pair's head start matches the moments the two followers set off in the run.
    function test_coupling(data) {
        const run = Coupling.createRun(couplingSettings(data.settings));
        const dt = 0.01;
        const departures = {
        };
        while (!run.finished) {
            run.simulate(dt);
            for (const name of ["mctsFollowerPhase", "vctsFollowerPhase"]) {
                if (departures[name] === undefined && run[name] === 3)
                    departures[name] = run.elapsedTime;

            }
        }
        const item = card("coupling/CouplingResultCard.qml", {
            "run": run,
            "shown": true
        });
        const observed = departures.mctsFollowerPhase - departures.vctsFollowerPhase;
        verify(Math.abs(item.figures.readySooner - observed) <= 2 * dt, item.figures.readySooner + " against " + observed);
        compare(Math.round(item.figures.readySooner), data.sooner);
        verifyLines(item, data);
    }

    function test_switches_data() {
        const S = Switches.Scenario;
        const perHour = (scenario, kmh, seconds) => {
            return String(Math.round(Switches.getFrequency({
                "scenario": scenario,
                "initialSpeedKmh": kmh,
                "switchTime": seconds
            }) * 3600));
        };
        return [{
            "tag": "initial choices",
            "settings": [S.TRADITIONAL, 200, 10],
            "en": [["Traditional switches", "200 km/h", "10 s", "65 services"], ["55.6 s"], ["Smart 95, Passive 95, Failsafe 129"]],
            "de": [["„Herkömmlich“", "200 km/h", "10 s", "65 Züge"], ["55,6 s"], ["Intelligent 95, ", " 95, Fehlersicher 129"]]
        }, {
            "tag": "Failsafe, 120 km/h, 20 s",
            "settings": [S.FAILSAFE, 120, 20],
            "en": [["Failsafe switches", "120 km/h", "20 s", "215 services"], ["16.8 s"], ["Traditional 98, Smart " + perHour(S.SMART, 120, 20) + ", Passive " + perHour(S.PASSIVE, 120, 20)]],
            "de": [["„Fehlersicher“", "215 Züge"], ["16,8 s"], ["Herkömmlich 98, Intelligent "]]
        }, {
            "tag": "Passive, 320 km/h, 5 s",
            "settings": [S.PASSIVE, 320, 5],
            "en": [["Passive switches", "320 km/h", "5 s", perHour(S.PASSIVE, 320, 5) + " services"], [" s behind"], ["Traditional 40, Smart " + perHour(S.SMART, 320, 5) + ", Failsafe 81"]],
            "de": [["Weichen „", "320 km/h"], [" s hinter"], ["Herkömmlich 40, Intelligent "]]
        }];
    }

    function test_switches(data) {
        const run = Switches.createRun(switchesSettings(data.settings));
        while (!run.finished)run.simulate(0.1)
        const item = card("switches/SwitchesResultCard.qml", {
            "run": run,
            "shown": true
        });
        compare(item.figures.spacing, 1 / Switches.getFrequency(switchesSettings(data.settings)));
        verifyLines(item, data);
    }

    // Both demonstrations have nothing to set but the replay speed, whose steps the run follows.
    function test_singleSlipCoaching_data() {
        return [{
            "tag": "speed 1",
            "speed": 1,
            "en": [["66 s"], ["10 s"], ["1.0 s behind"]],
            "de": [["66 s"], ["10 s"], ["1,0 s hinter"]]
        }, {
            "tag": "speed 5",
            "speed": 5,
            "en": [["66 s"], ["10 s"], ["0.9 s behind"]],
            "de": [["66 s"], ["10 s"], ["0,9 s hinter"]]
        }, {
            "tag": "speed 10",
            "speed": 10,
            "en": [["66 s"], ["10 s"], ["0.9 s behind"]],
            "de": [["66 s"], ["10 s"], ["0,9 s hinter"]]
        }];
    }

    // What unit 2's stop cost is the time it loses braking, standing and accelerating against
    // cruising the same way, and unit 3 takes it up again one headway behind.
    function test_singleSlipCoaching(data) {
        const run = Single.createRun();
        while (!run.finished)run.simulate(0.012 * data.speed)
        const item = card("slip-coaching/SingleResultCard.qml", {
            "run": run,
            "shown": true
        });
        const v = Single.TARGET_SPEED;
        const stopAndGo = Single.STOPPING_TIME + 2 * v / Single.ACCELERATION - 2 * (v * v / 2) / v;
        verify(Math.abs(item.figures.timeSaved - stopAndGo) < 0.1, item.figures.timeSaved);
        verify(Math.abs(item.figures.pickUpHeadway - Single.HEADWAY_TIME) < 0.1, item.figures.pickUpHeadway);
        verifyLines(item, data);
    }

    function test_doubleSlipCoaching_data() {
        return [{
            "tag": "speed 1",
            "speed": 1,
            "gap": 99
        }, {
            "tag": "speed 5",
            "speed": 5,
            "gap": 96
        }, {
            "tag": "speed 10",
            "speed": 10,
            "gap": 89
        }];
    }

    // The 804 m train parts into 252 m and 252 m, each within the 400 m platform, and the long
    // section leads the short units at the end, about one headway ahead of them.
    function test_doubleSlipCoaching(data) {
        const run = Double.createRun();
        while (!run.finished)run.simulate(0.012 * data.speed)
        const item = card("slip-coaching/DoubleResultCard.qml", {
            "run": run,
            "shown": true
        });
        const f = item.figures;
        compare([f.trainLength, f.shortUnitsLength, f.longSectionLength, f.platformLength], [804, 252, 252, 400]);
        verify(f.shortUnitsLength <= f.platformLength && f.longSectionLength <= f.platformLength);
        verify(run.trainA.position > run.trainD.position, "the long section leads");
        compare(Math.round(f.closingGap), data.gap);
        const gap = String(data.gap);
        verifyLines(item, {
            "en": [["804 m", "(252 m)", "400 m platform"], ["10 s"], [gap + " m at 200 km/h"]],
            "de": [["804 m", "(252 m)", "400 m langen"], ["10 s"], ["200 km/h bis auf " + gap + " m"]]
        });
    }

    function test_speedLimits_data() {
        return [{
            "tag": "defaults",
            "length": 200,
            "units": 4,
            "first": "VCTS",
            "en": "4 units of 200 m",
            "de": "4 Einheiten zu 200 m"
        }, {
            "tag": "2 units of 100 m",
            "length": 100,
            "units": 2,
            "first": "MCTS",
            "en": "2 units of 100 m",
            "de": "2 Einheiten zu 100 m"
        }, {
            "tag": "6 units of 300 m",
            "length": 300,
            "units": 6,
            "first": "VCTS",
            "en": "6 units of 300 m",
            "de": "6 Einheiten zu 300 m"
        }];
    }

    // The set that arrives first in the run, by the whole seconds its clock shows.
    function test_speedLimits(data) {
        const model = createTemporaryObject(speedLimitsModel, testCase);
        model.simulationSpeed = 100;
        model.trainLength = data.length;
        model.numTrains = data.units;
        model.nextRun();
        while (model.mctsArrival < 0 || model.vctsArrival < 0)model.simulate(8)
        const item = card("speed-limits/SpeedLimitsResultCard.qml", {
            "mctsArrival": model.mctsArrival,
            "vctsArrival": model.vctsArrival,
            "units": model.vcts.numTrains,
            "unitLength": model.mcts.length / model.vcts.numTrains
        });
        verify(item.visible, "shown once both sets have arrived");
        const lead = Math.abs(Math.trunc(model.mctsArrival) - Math.trunc(model.vctsArrival));
        verify(lead > 1);
        compare(model.vctsArrival < model.mctsArrival, data.first === "VCTS");
        const second = data.first === "VCTS" ? "MCTS" : "VCTS";
        verifyLines(item, {
            "en": [["The " + data.first + " arrived first, " + lead + " seconds before the " + second + "."], [data.en]],
            "de": [["Der " + data.first + " kam zuerst an, " + lead + " Sekunden vor dem " + second + "."], [data.de]]
        });
    }

    function test_speedLimitsEvenAndSingular_data() {
        return [{
            "tag": "the same second",
            "mcts": 1300.2,
            "vcts": 1300.9,
            "en": "Both train sets arrived at the same time."
        }, {
            "tag": "one second",
            "mcts": 1301.2,
            "vcts": 1300.9,
            "en": "The VCTS arrived first, 1 second before the MCTS."
        }];
    }

    function test_speedLimitsEvenAndSingular(data) {
        const item = card("speed-limits/SpeedLimitsResultCard.qml", {
            "mctsArrival": data.mcts,
            "vctsArrival": data.vcts,
            "units": 4,
            "unitLength": 200
        });
        compare(item.lines[0], data.en);
    }

    function smartRun() {
        return Switches.createRun(switchesSettings([Switches.Scenario.SMART, 250, 10])).simParameters;
    }

    function test_settingsChangedSinceTheRun_data() {
        const initial = [120, 3, 3, 10, 60, 300, 0.5];
        const changed = (index, value) => {
            return initial.map((v, i) => {
                return i === index ? value : v;
            });
        };
        const params = (values) => {
            return Coupling.getSimParams(couplingSettings(values));
        };
        return [{
            "tag": "Coupling, unchanged",
            "differ": CouplingResult.settingsDiffer(params(initial), params(initial)),
            "expected": false
        }, {
            "tag": "Coupling, gain distribution",
            "expected": true,
            "differ": CouplingResult.settingsDiffer(params(initial), params(changed(6, 0.8)))
        }, {
            "tag": "Coupling, headway",
            "expected": true,
            "differ": CouplingResult.settingsDiffer(params(initial), params(changed(1, 4)))
        }, {
            "tag": "Switches, unchanged",
            "expected": false,
            "differ": SwitchesResult.settingsDiffer(smartRun(), switchesSettings([Switches.Scenario.SMART, 250, 10]))
        }, {
            "tag": "Switches, technology",
            "expected": true,
            "differ": SwitchesResult.settingsDiffer(smartRun(), switchesSettings([Switches.Scenario.PASSIVE, 250, 10]))
        }, {
            "tag": "Switches, speed",
            "expected": true,
            "differ": SwitchesResult.settingsDiffer(smartRun(), switchesSettings([Switches.Scenario.SMART, 251, 10]))
        }];
    }

    // A card of a run whose settings were changed meanwhile says that the next run takes them,
    // which lengthens its reading.
    function test_settingsChangedSinceTheRun(data) {
        compare(data.differ, data.expected);
        const run = Single.createRun();
        const item = card("slip-coaching/SingleResultCard.qml", {
            "run": run,
            "shown": true,
            "settingsChanged": data.differ
        });
        const note = findChild(item, "settingsChangedNote");
        compare(note.visible, data.expected);
        compare(item.readingTime, Reading.readingTimeMs(data.expected ? item.lines.concat([note.text]) : item.lines));
    }

    // No card before the run is over: a page builds the lines only while it holds the run.
    function test_hiddenUntilShown() {
        const item = card("slip-coaching/SingleResultCard.qml", {
            "run": Single.createRun()
        });
        compare(item.lines.length, 0);
        verify(!item.visible);
        compare(item.readingTime, 3000);
    }

    function cleanup() {
        Language.code = "en";
    }

    name: "ResultCards"

    Component {
        id: speedLimitsModel

        SpeedLimitsModel {
        }

    }

}
