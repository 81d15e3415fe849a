import QtQuick 2.15

TavikButton {
    text: qsTr("Return to Map")
    transformOrigin: Item.BottomRight
    scale: widgetScale
    onClicked: pageLoader.source = "../overview.qml"
}
