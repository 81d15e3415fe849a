import QtQuick 2.15

TavikButton {
    text: "Return to Map"
    transformOrigin: Item.BottomRight
    scale: widgetScale
    onClicked: pageLoader.source = "../overview.qml"
}
