import QtQuick 2.15
import "../theme"
import "../components"

// Says that the run stands because its speed is 0.
Rectangle {
    id: pausedMarkRoot

    property bool shown: false

    objectName: "pausedMark"
    visible: shown
    width: content.width + 40
    height: content.height + 16
    radius: height / 2
    border.color: "black"
    border.width: 2
    color: TavikTheme.backgroundLightGrey

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 12

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Repeater {
                model: 2

                Rectangle {
                    width: 8
                    height: 26
                    color: TavikTheme.textBlack
                }

            }

        }

        TavikLabel {
            objectName: "pausedText"
            text: qsTr("Paused")
            font.pointSize: 20
            font.bold: true
        }

    }

}
