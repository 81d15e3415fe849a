import QtQuick 2.15
import App 1.0
import "../scenario"
import "result.js" as Result

// Which train set of the run just shown arrived first, and by how much.
ResultCard {
    id: speedLimitsResultCardRoot

    // s; negative while a set is on its way.
    property real mctsArrival: -1
    property real vctsArrival: -1
    property int units
    // m, of one unit.
    property real unitLength
    // Writes a travel time as the page's clocks do.
    property var timeText: (seconds) => {
        return String(seconds);
    }
    readonly property var figures: Result.resultFigures(mctsArrival, vctsArrival)

    function arrivalLine(figures) {
        if (figures.lead === 0)
            return qsTr("Both train sets arrived at the same time.");

        if (figures.vctsFirst)
            return qsTr("The VCTS arrived first, %n second(s) before the MCTS.", "", figures.lead);

        return qsTr("The MCTS arrived first, %n second(s) before the VCTS.", "", figures.lead);
    }

    function linesOf(figures) {
        const unit = Language.quantity(unitLength, 0, "m");
        const mcts = timeText(figures.mctsArrival);
        const vcts = timeText(figures.vctsArrival);
        const times = qsTr("%1 units of %2: the MCTS took %3, the VCTS %4 (mm:ss).").arg(units).arg(unit).arg(mcts).arg(vcts);
        return [arrivalLine(figures), times];
    }

    shown: figures !== null
    lines: figures ? linesOf(figures) : []
}
