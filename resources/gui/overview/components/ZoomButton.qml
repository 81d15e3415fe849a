import QtQuick 2.15
import "../../components"

TavikButton {
    property string labelText
    property string targetView

    width: parent.width
    text: labelText
    onClicked: pageLoader.source = "../" + targetView
}
