import QtQuick 2.15
import "../theme"
import "../components"

// The panel in the middle of a demonstration that tells what is happening at the moment.
Rectangle {
    id: narrationBoxRoot

    property alias text: infoText.text

    width: 500
    height: infoText.height + 20
    scale: Metrics.widgetScale
    radius: 10
    border.color: "black"
    border.width: 2
    color: TavikTheme.backgroundLightGrey

    TavikLabel {
        id: infoText

        objectName: "infoText"
        anchors.centerIn: parent
        width: 480
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        font.pointSize: 14
    }

}
