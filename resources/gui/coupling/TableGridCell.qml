import QtQuick 2.15
import "../theme"
import "../components"

// One cell of the results table: a quarter of the table wide, its text inset 10 from the side it
// is aligned to.
Rectangle {
    id: tableGridCellRoot

    property alias text: cellText.text
    property alias bold: cellText.font.bold
    property alias italic: cellText.font.italic
    property int alignment: Text.AlignHCenter

    width: 1550 / 4
    height: 30
    color: TavikTheme.backgroundLightGrey
    border.color: "black"

    TavikLabel {
        id: cellText

        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        horizontalAlignment: tableGridCellRoot.alignment
        verticalAlignment: Text.AlignVCenter
        font.pointSize: 16
    }

}
