import QtQuick 2.15
import App 1.0
import "../scenario"
import "result.js" as Result
import "table-texts.js" as TableTexts

// What the virtually coupled pair gained in the run just shown, and what that bought.
ResultCard {
    id: couplingResultCardRoot

    // The finished run.
    property var run: null
    readonly property var figures: shown && run ? Result.resultFigures(run) : null

    lines: figures ? [
        qsTr("The virtually coupled pair was ready to leave %1 sooner than the mechanically coupled pair.")
            .arg(Language.quantity(figures.readySooner, 0, "s")),
        qsTr("Buffer between trains: %1 instead of %2 (mm:ss).")
            .arg(TableTexts.toMinutesTime(figures.vctsRobustness))
            .arg(TableTexts.toMinutesTime(figures.mctsRobustness)),
        qsTr("Track density: %1 instead of %2 services per hour.")
            .arg(Language.number(figures.vctsDensity, 2)).arg(Language.number(figures.mctsDensity, 2))
    ] : []
}
