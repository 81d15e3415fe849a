.pragma library
.import "simulation.js" as Simulation

// The four technologies side by side, and what a finished run showed, for the density chart and
// the result card.

var TECHNOLOGIES = [Simulation.Scenario.TRADITIONAL, Simulation.Scenario.SMART,
                    Simulation.Scenario.PASSIVE, Simulation.Scenario.FAILSAFE];

// Services per hour of every technology at one speed and switch time, in the buttons' order.
function densitiesPerHour(initialSpeedKmh, switchTime) {
    return TECHNOLOGIES.map(scenario => ({
        scenario: scenario,
        perHour: Simulation.getFrequency({ scenario: scenario, initialSpeedKmh: initialSpeedKmh,
                                          switchTime: switchTime }) * 60 * 60
    }));
}

// The highest density anywhere on the sliders' ranges: every technology is densest at the lowest
// speed and the shortest switch time. The chart's scale, so that the bars stay comparable.
function highestDensityPerHour(lowestSpeedKmh, shortestSwitchTime) {
    return Math.max(...densitiesPerHour(lowestSpeedKmh, shortestSwitchTime).map(entry => entry.perHour));
}

function resultFigures(run) {
    const p = run.simParameters;
    const speedKmh = p.initialSpeed * 3.6;
    return {
        scenario: p.currentScenario,
        speedKmh: speedKmh,
        switchTime: p.switchTime,
        // How far behind unit 1 unit 2 had to run.
        spacing: 1 / p.maxFrequency,
        perHour: p.maxFrequency * 60 * 60,
        others: densitiesPerHour(speedKmh, p.switchTime).filter(entry => entry.scenario !== p.currentScenario)
    };
}

// Whether the chosen technology or a slider now differs from what the run was built from;
// settings as for a run.
function settingsDiffer(runParameters, settings) {
    return runParameters.currentScenario !== settings.scenario
           || runParameters.initialSpeed !== settings.initialSpeedKmh / 3.6
           || runParameters.switchTime !== settings.switchTime;
}
