import QtQuick 2.15
import "../theme"

// The framed overview strip at the bottom centre of a scene, 0.6 of the reference width wide,
// scaled about its bottom centre.
Rectangle {
    anchors.bottom: parent.bottom
    anchors.bottomMargin: verticalMargin
    anchors.horizontalCenter: parent.horizontalCenter
    width: 0.6 * app.referenceWidth
    height: 0.12 * app.referenceHeight
    transformOrigin: Item.Bottom
    scale: widgetScale
    radius: 12
    border.color: "black"
    border.width: 2
    color: TavikTheme.backgroundLightGrey
    z: Layer.minimap
}
