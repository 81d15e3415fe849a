import QtQuick 2.15
import "theme"
import "components"
import "overview/components"

// Stands in for the network overview until its map exists: the title and the way to the scenarios.
Item {
    TavikLabel {
        anchors.centerIn: parent
        scale: widgetScale
        text: "Ferrowline demonstrator"
        font.pointSize: 32
        font.bold: true
    }

    Rectangle {
        id: navigation

        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: verticalMargin
        width: navigationTitle.width + 30
        height: navigationColumn.height + 30
        transformOrigin: Item.BottomRight
        scale: widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        Column {
            id: navigationColumn

            x: 15
            y: 15
            width: navigationTitle.width
            spacing: 5

            TavikLabel {
                id: navigationTitle

                text: "Further Scenarios"
                font.pointSize: 20
                font.bold: true
            }

            Repeater {
                model: [
                    ["Slip Coaching", "../slip-coaching.qml"],
                    ["Speed Limits", "../speed-limits.qml"],
                    ["Brake Curves", "../brake-curves.qml"],
                    ["Coupling", "../coupling.qml"],
                    ["Switches", "../switches.qml"]
                ]

                ZoomButton {
                    labelText: modelData[0]
                    targetView: modelData[1]
                }
            }
        }
    }
}
