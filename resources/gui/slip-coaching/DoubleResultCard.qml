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

    lines: figures ? [
        qsTr("The %1 train divided before the station: the short units (%2) and the long section (%3) each fit a %4 platform.")
            .arg(Language.quantity(figures.trainLength, 0, "m")).arg(Language.quantity(figures.shortUnitsLength, 0, "m"))
            .arg(Language.quantity(figures.longSectionLength, 0, "m")).arg(Language.quantity(figures.platformLength, 0, "m")),
        qsTr("The long section stopped %1 and left first, so it leads the train on the next leg.")
            .arg(Language.quantity(figures.stopTime, 0, "s")),
        qsTr("The short units closed up behind it to %1 at %2.")
            .arg(Language.quantity(figures.closingGap, 0, "m")).arg(Language.quantity(figures.speedKmh, 0, "km/h"))
    ] : []
}
