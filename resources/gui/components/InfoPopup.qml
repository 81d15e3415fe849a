import QtQuick 2.15
import "../theme"

Rectangle {
    id: infoPopup

    // The item's own transform-origin names win over these, so each position takes the value of
    // the origin with its name: InfoPopup.Right means the same whichever of the two it reads.
    enum Position {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Right = 5,
        BottomRight = 8,
        Bottom = 7,
        BottomLeft = 6,
        Left = 3
    }

    property string tooltipText: ""
    property int popupPosition: InfoPopup.Right
    // Opened by a tap, which a touch screen ends with the finger leaving: stays until tapped again.
    property bool pinned: false

    // The window's tooltip lies over every page at the window's origin.
    function showTooltip() {
        TooltipRequest.show(tooltipText, mapToItem(null, 0, 0, width, height), popupPosition);
    }

    width: 24
    height: 24
    radius: 12
    anchors.verticalCenter: parent.verticalCenter
    visible: tooltipText !== ""
    color: TavikTheme.teaserBlue
    border.color: "white"

    TavikLabel {
        anchors.centerIn: parent
        text: "?"
        // Black: white on this blue falls short of the contrast a text needs.
        color: TavikTheme.textBlack
        font.bold: true
        font.pointSize: 14
    }

    MouseArea {
        id: infoArea

        anchors.fill: parent
        hoverEnabled: true
        Component.onCompleted: {
            if (!Platform.isWeb)
                cursorShape = Qt.WhatsThisCursor;

        }
        onEntered: infoPopup.showTooltip()
        onExited: {
            if (!infoPopup.pinned)
                TooltipRequest.hide();

        }
        onClicked: {
            const showsOwnText = TooltipRequest.shown && TooltipRequest.text === infoPopup.tooltipText;
            infoPopup.pinned = !(infoPopup.pinned && showsOwnText);
            if (infoPopup.pinned)
                infoPopup.showTooltip();
            else
                TooltipRequest.hide();
        }
    }

}
