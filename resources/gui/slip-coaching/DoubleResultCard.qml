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
        qsTr("The %1 m train divided before the station: the short units (%2 m) and the long section (%3 m) each fit a %4 m platform.")
            .arg(Language.number(figures.trainLength, 0)).arg(Language.number(figures.shortUnitsLength, 0))
            .arg(Language.number(figures.longSectionLength, 0)).arg(Language.number(figures.platformLength, 0)),
        qsTr("The long section stopped %1 s and left first, so it leads the train on the next leg.")
            .arg(Language.number(figures.stopTime, 0)),
        qsTr("The short units closed up behind it to %1 m at %2 km/h.")
            .arg(Language.number(figures.closingGap, 0)).arg(Language.number(figures.speedKmh, 0))
    ] : []
}
