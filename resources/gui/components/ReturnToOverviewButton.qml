import QtQuick 2.15
import "../theme"
import "../navigation"

TavikButton {
    text: qsTr("Return to Map")
    transformOrigin: Item.BottomRight
    scale: Metrics.widgetScale
    onClicked: Navigator.open(Navigator.list.start)
}
