import QtQuick 2.15
import "../components"
import "../theme"

// A page's title, centred at the top and scaled about its top edge.
TavikLabel {
    anchors.top: parent.top
    anchors.topMargin: Metrics.verticalMargin
    anchors.horizontalCenter: parent.horizontalCenter
    transformOrigin: Item.Top
    scale: Metrics.widgetScale
    font: Metrics.titleFont.font
}
