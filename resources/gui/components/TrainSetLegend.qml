import QtQuick 2.15
import "../theme"

// What MCTS and VCTS stand for, each beside the colour its trains carry on the page, on a light
// ground of its own, since the scene behind it changes.
LightGround {
    id: trainSetLegendRoot

    property real fontSize: 12

    width: rows.width + 12
    height: rows.height + 8

    Column {
        id: rows

        x: 6
        y: 4
        spacing: 4

        Repeater {
            model: [{
                "text": qsTr("MCTS: mechanically coupled train set"),
                "colour": TavikTheme.teaserBlue
            }, {
                "text": qsTr("VCTS: virtually coupled train set"),
                "colour": TavikTheme.teaserYellow
            }]

            Row {
                spacing: 8

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 7
                    color: modelData.colour
                    border.color: "black"
                }

                TavikLabel {
                    text: modelData.text
                    font.pointSize: trainSetLegendRoot.fontSize
                }

            }

        }

    }

}
