import QtQuick 2.15
import "../theme"
import "../components"
import "simulation.js" as FRW

// The seven sliders of a run, four to a row in a framed panel. The scene reads their current
// values through the aliases.
Rectangle {
    id: parameterPanelRoot

    // The grid keeps half of each from the frame's edges; the frame is verticalPadding taller
    // than the grid.
    property real horizontalPadding
    property real verticalPadding
    readonly property alias couplingTime: couplingTime
    readonly property alias headwayTime: headwayTime
    readonly property alias fixDistance: fixDistance
    readonly property alias switchTime: switchTime
    readonly property alias stopTime: stopTime
    readonly property alias robustness: robustness
    readonly property alias gainDistribution: gainDistribution

    height: sliderGrid.height + verticalPadding
    radius: 5
    color: TavikTheme.backgroundLightGrey
    border.color: "black"

    Grid {
        id: sliderGrid

        readonly property real cellWidth: (width - 3 * spacing) / 4

        x: parameterPanelRoot.horizontalPadding / 2
        y: parameterPanelRoot.verticalPadding / 2
        width: parameterPanelRoot.width - parameterPanelRoot.horizontalPadding
        columns: 4
        spacing: 10

        ValueSlider {
            id: couplingTime

            objectName: "couplingTime"
            width: sliderGrid.cellWidth
            title: qsTr("Mechanical Coupling Time")
            unit: "s"
            start: 60
            current: FRW.DEFAULTS.couplingTime
            end: 180
            step: 10
            tooltipText: qsTr("The time trains require to mechanically couple.")
        }

        ValueSlider {
            id: headwayTime

            objectName: "headwayTime"
            width: sliderGrid.cellWidth
            title: qsTr("VCTS Headway")
            unit: "s"
            start: 1
            current: FRW.DEFAULTS.headwayTime
            end: 5
            step: 1
            tooltipText: qsTr("The headway that trains inside the VCTS will keep from each other.")
        }

        ValueSlider {
            id: fixDistance

            objectName: "fixDistance"
            width: sliderGrid.cellWidth
            title: qsTr("VCTS Fixed Distance")
            unit: "m"
            start: 1
            current: FRW.DEFAULTS.fixDistance
            end: 5
            step: 1
            tooltipText: qsTr("The distance that trains inside the VCTS will keep from each other at standstill.")
        }

        ValueSlider {
            id: switchTime

            objectName: "switchTime"
            width: sliderGrid.cellWidth
            title: qsTr("Switch Time")
            unit: "s"
            start: 1
            current: FRW.DEFAULTS.switchTime
            end: 20
            step: 1
            tooltipText: qsTr("The time required by the switch to change position safely.")
        }

        ValueSlider {
            id: stopTime

            objectName: "stopTime"
            width: sliderGrid.cellWidth
            title: qsTr("Stop Time")
            unit: "s"
            start: 30
            current: FRW.DEFAULTS.stoppingTime
            end: 180
            step: 10
            tooltipText: qsTr("Time the trains will provide for passengers to disembark and embark.")
        }

        ValueSlider {
            id: robustness

            objectName: "robustness"
            width: sliderGrid.cellWidth
            title: qsTr("Initial Line Robustness")
            unit: "s"
            start: 0
            current: FRW.DEFAULTS.mctsRobustness
            end: 600
            step: 10
            tooltipText: qsTr("Buffer between trains, to mitigate unpredictable delays. A delay smaller than the line robustness will not impact the next train on the line.")
        }

        ValueSlider {
            id: gainDistribution

            objectName: "gainDistribution"
            width: sliderGrid.cellWidth
            title: qsTr("Gain Distribution")
            unit: "%"
            start: 0
            current: 100 * FRW.DEFAULTS.gainDistribution
            end: 100
            step: 10
            tooltipText: qsTr("The extra time that is gained with VCTS is distributed by increasing the line robustness or increasing the track capacity. 100\u00A0% means all of the gain will be used to increase the line robustness, 0\u00A0% all of it to increase the track capacity.")
        }

    }

}
