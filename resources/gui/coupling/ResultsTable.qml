import QtQuick 2.15
import App 1.0
import "table-texts.js" as TableTexts

// What the parameters buy: robustness and track density of both cases and their change. Follows
// `simParams` at once, whatever run is on screen.
Grid {
    id: resultsTableRoot

    // The derived figures of the sliders' current values.
    property var simParams

    function percentText(value) {
        return Language.quantity(value, 2, "%");
    }

    width: 1550
    columns: 4

    TableGridCell {
        text: qsTr("Results")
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
        text: qsTr("Change")
        bold: true
    }

    TableGridCell {
        text: qsTr("Robustness [mm:ss]")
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
        text: TableTexts.robustnessChangeText(resultsTableRoot.simParams, resultsTableRoot.percentText)
        alignment: Text.AlignRight
    }

    TableGridCell {
        text: qsTr("Track Density [services/hour]")
        bold: true
        alignment: Text.AlignLeft
    }

    TableGridCell {
        objectName: "mctsDensityCell"
        text: Language.number(resultsTableRoot.simParams.mctsDensity, 2)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "vctsDensityCell"
        text: Language.number(resultsTableRoot.simParams.vctsDensity, 2)
        alignment: Text.AlignRight
    }

    TableGridCell {
        objectName: "densityChangeCell"
        text: resultsTableRoot.percentText(resultsTableRoot.simParams.densityImprovement)
        alignment: Text.AlignRight
    }

}
