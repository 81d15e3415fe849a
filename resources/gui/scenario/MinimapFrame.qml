import QtQuick 2.15
import "../theme"

// The framed overview strip at the bottom centre of a scene, 0.6 of the reference width wide,
// scaled about its bottom centre.
Rectangle {
    anchors.bottom: parent.bottom
    anchors.bottomMargin: Metrics.verticalMargin
    anchors.horizontalCenter: parent.horizontalCenter
    width: 0.6 * Metrics.referenceWidth
    height: 0.12 * Metrics.referenceHeight
    transformOrigin: Item.Bottom
    scale: Metrics.widgetScale
    radius: 12
    border.color: "black"
    border.width: 2
    color: TavikTheme.backgroundLightGrey
    z: Layer.minimap
}
