import QtQuick 2.15
import "table-texts.js" as TableTexts

// What the parameters buy: robustness and track density of both cases and their change. Follows
// `simParams` at once, whatever run is on screen.
Grid {
    id: resultsTableRoot

    // The derived figures of the sliders' current values.
    property var simParams

    width: 1550
    columns: 4

    TableGridCell {
        text: "Results"
        bold: true
        italic: true
    }

    TableGridCell {
        text: "MCTS"
        bold: true
    }

    TableGridCell {
        text: "VCTS"
        bold: true
    }

    TableGridCell {
        text: "Change"
        bold: true
    }

    TableGridCell {
        text: "Robustness [mm:ss]"
        bold: true
        alignment: Text.AlignLeft
    }

    TableGridCell {
        objectName: "mctsRobustnessCell"
        text: TableTexts.toMinutesTime(resultsTableRoot.simParams.mctsRobustness)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "vctsRobustnessCell"
        text: TableTexts.toMinutesTime(resultsTableRoot.simParams.vctsRobustness)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "robustnessChangeCell"
        text: TableTexts.robustnessChangeText(resultsTableRoot.simParams)
        alignment: Text.AlignRight
    }

    TableGridCell {
        text: "Track Density [services/hour]"
        bold: true
        alignment: Text.AlignLeft
    }

    TableGridCell {
        objectName: "mctsDensityCell"
        text: resultsTableRoot.simParams.mctsDensity.toFixed(2)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "vctsDensityCell"
        text: resultsTableRoot.simParams.vctsDensity.toFixed(2)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "densityChangeCell"
        text: resultsTableRoot.simParams.densityImprovement.toFixed(2) + "%"
        alignment: Text.AlignRight
    }
}
