import QtQuick 2.15
import App 1.0
import "../scenario"
import "ssc-result.mjs" as Result

// What the passengers gained by slipping unit 2 in the run just shown.
ResultCard {
    id: singleResultCardRoot

    // The finished run.
    property var run: null
    readonly property var figures: shown && run ? Result.resultFigures(run) : null

    function linesOf(figures) {
        const timeSaved = Language.quantity(figures.timeSaved, 0, "s");
        const stopTime = Language.quantity(figures.stopTime, 0, "s");
        const pickUpHeadway = Language.quantity(figures.pickUpHeadway, 1, "s");
        const ranOn = qsTr("Unit 1 ran on without stopping: its passengers saved the %1 that the stop cost unit 2.").arg(timeSaved);
        const served = qsTr("Unit 2 alone served the station, with a passenger exchange of %1.").arg(stopTime);
        const tookUp = qsTr("Unit 3 then took it up again, %1 behind it.").arg(pickUpHeadway);
        return [ranOn, served, tookUp];
    }

    lines: figures ? linesOf(figures) : []
}
