import QtQuick 2.15
import App 1.0
import "../scenario"
import "result.js" as Result
import "technology-names.js" as Names

// The density the technology of the run just shown allows, and the other three beside it.
ResultCard {
    id: switchesResultCardRoot

    // The finished run.
    property var run: null
    readonly property var figures: shown && run ? Result.resultFigures(run) : null

    function linesOf(figures) {
        const technology = Names.technologyName(figures.scenario);
        const speed = Language.quantity(figures.speedKmh, 0, "km/h");
        const switchTime = Language.quantity(figures.switchTime, 0, "s");
        const others = figures.others.map((entry) => {
            return Names.technologyName(entry.scenario) + " " + Math.round(entry.perHour);
        });
        const density = qsTr("%1 switches at %2 and %3 switch time: at most %4 services per hour.").arg(technology).arg(speed).arg(switchTime).arg(Math.round(figures.perHour));
        const spacing = qsTr("Unit 2 had to run %1 behind unit 1.").arg(Language.quantity(figures.spacing, 1, "s"));
        return [density, spacing, qsTr("The others at the same settings: %1.").arg(others.join(", "))];
    }

    lines: figures ? linesOf(figures) : []
}
