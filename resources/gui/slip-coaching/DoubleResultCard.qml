import QtQuick 2.15
import App 1.0
import "../scenario"
import "dsc-result.mjs" as Result

// How the train of the run just shown fitted the short platforms and formed again.
ResultCard {
    id: doubleResultCardRoot

    // The finished run.
    property var run: null
    readonly property var figures: shown && run ? Result.resultFigures(run) : null

    function linesOf(figures) {
        const metres = (value) => {
            return Language.quantity(value, 0, "m");
        };
        const train = metres(figures.trainLength);
        const shortUnits = metres(figures.shortUnitsLength);
        const longSection = metres(figures.longSectionLength);
        const platform = metres(figures.platformLength);
        const stopTime = Language.quantity(figures.stopTime, 0, "s");
        const speed = Language.quantity(figures.speedKmh, 0, "km/h");
        const divided = qsTr("The %1 train divided before the station: the short units (%2) and the long section (%3) each fit a %4 platform.").arg(train).arg(shortUnits).arg(longSection).arg(platform);
        const leftFirst = qsTr("The long section stopped %1 and left first, so it leads the train on the next leg.").arg(stopTime);
        const closedUp = qsTr("The short units closed up behind it to %1 at %2.").arg(metres(figures.closingGap)).arg(speed);
        return [divided, leftFirst, closedUp];
    }

    lines: figures ? linesOf(figures) : []
}
