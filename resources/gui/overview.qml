import QtQuick 2.15
import "components"

// Stands in for the network overview until its page exists.
Item {
    TavikLabel {
        anchors.centerIn: parent
        scale: widgetScale
        text: "Ferrowline demonstrator"
        font.pointSize: 32
        font.bold: true
    }
}
