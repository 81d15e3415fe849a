import QtQuick 2.15
import "../theme"

TavikButton {
    text: qsTr("Return to Map")
    transformOrigin: Item.BottomRight
    scale: Metrics.widgetScale
    onClicked: pageLoader.source = "../overview.qml"
}
