import QtQuick 2.15
import App 1.0
import "../theme"
import "../components"
import "technology-names.js" as Names

// The maximal track density of every technology side by side, on one scale for all settings, the
// chosen technology highlighted.
Rectangle {
    id: densityChartRoot

    // Entries of a scenario and its services per hour, in the buttons' order.
    property var densities: []
    property int chosen
    // Services per hour at the full length of a bar.
    property real fullScale: 1
    readonly property real barSpace: width - 2 * padding - nameWidth - valueWidth - 2 * gap
    readonly property real padding: 12
    readonly property real nameWidth: 105
    readonly property real valueWidth: 36
    readonly property real gap: 8

    height: content.height + 2 * padding
    radius: 5
    border.color: "black"
    color: TavikTheme.backgroundLightGrey

    Column {
        id: content

        x: densityChartRoot.padding
        y: densityChartRoot.padding
        width: densityChartRoot.width - 2 * densityChartRoot.padding
        spacing: 6

        TavikLabel {
            width: parent.width
            text: qsTr("Maximal track density (services/hour)")
            wrapMode: Text.WordWrap
            font.pointSize: 12
            font.bold: true
        }

        Repeater {
            model: densityChartRoot.densities

            Row {
                readonly property bool chosen: modelData.scenario === densityChartRoot.chosen

                objectName: "densityRow" + index
                spacing: densityChartRoot.gap

                TavikLabel {
                    width: densityChartRoot.nameWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: Names.technologyName(modelData.scenario)
                    font.pointSize: 11
                    font.bold: parent.chosen
                    elide: Text.ElideRight
                }

                Item {
                    width: densityChartRoot.barSpace
                    height: 18

                    Rectangle {
                        objectName: "bar"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(1, modelData.perHour / densityChartRoot.fullScale) * parent.width
                        height: parent.height
                        radius: 3
                        border.color: "black"
                        border.width: parent.parent.chosen ? 2 : 1
                        color: parent.parent.chosen ? TavikTheme.teaserBlue : TavikTheme.highlightBlue
                    }

                }

                TavikLabel {
                    objectName: "value"
                    width: densityChartRoot.valueWidth
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: Math.round(modelData.perHour)
                    font.pointSize: 11
                    font.bold: parent.chosen
                }

            }

        }

    }

}
