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

    function linesOf(figures) {
        const readySooner = Language.quantity(figures.readySooner, 0, "s");
        const vctsRobustness = TableTexts.toMinutesTime(figures.vctsRobustness);
        const mctsRobustness = TableTexts.toMinutesTime(figures.mctsRobustness);
        const vctsDensity = Language.number(figures.vctsDensity, 2);
        const mctsDensity = Language.number(figures.mctsDensity, 2);
        const ready = qsTr("The virtually coupled pair was ready to leave %1 sooner than the mechanically coupled pair.").arg(readySooner);
        const robustness = qsTr("Buffer between trains: %1 instead of %2 (mm:ss).").arg(vctsRobustness).arg(mctsRobustness);
        const density = qsTr("Track density: %1 instead of %2 services per hour.").arg(vctsDensity).arg(mctsDensity);
        return [ready, robustness, density];
    }

    lines: figures ? linesOf(figures) : []
}
