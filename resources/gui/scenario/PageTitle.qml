import QtQuick 2.15
import "../components"

// A page's title, centred at the top and scaled about its top edge.
TavikLabel {
    anchors.top: parent.top
    anchors.topMargin: verticalMargin
    anchors.horizontalCenter: parent.horizontalCenter
    transformOrigin: Item.Top
    scale: widgetScale
    font.pointSize: 40
    font.bold: true
}
