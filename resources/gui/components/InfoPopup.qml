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

    function showTooltip() {
        tooltip.visible = true;
        tooltip.text = tooltipText;
        const badge = mapToItem(frame, 0, 0, width, height);
        const left = badge.x - tooltip.width;
        const right = badge.x + badge.width;
        const centreX = badge.x + (badge.width - tooltip.width) / 2;
        const above = badge.y - tooltip.height;
        const below = badge.y + badge.height;
        const centreY = badge.y + (badge.height - tooltip.height) / 2;
        const placements = {
            [InfoPopup.TopLeft]: [Item.BottomRight, left, above],
            [InfoPopup.Top]: [Item.Bottom, centreX, above],
            [InfoPopup.TopRight]: [Item.BottomLeft, right, above],
            [InfoPopup.Right]: [Item.Left, right, centreY],
            [InfoPopup.BottomRight]: [Item.TopLeft, right, below],
            [InfoPopup.Bottom]: [Item.Top, centreX, below],
            [InfoPopup.BottomLeft]: [Item.TopRight, left, below],
            [InfoPopup.Left]: [Item.Right, left, centreY]
        };
        const placement = placements[popupPosition];
        tooltip.transformOrigin = placement[0];
        tooltip.x = placement[1];
        tooltip.y = placement[2];
    }

    function hideTooltip() {
        tooltip.visible = false;
        tooltip.text = "";
        tooltip.x = 0;
        tooltip.y = 0;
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
            if (!appInfo.isWeb())
                cursorShape = Qt.WhatsThisCursor;
        }
        onEntered: infoPopup.showTooltip()
        onExited: {
            if (!infoPopup.pinned)
                infoPopup.hideTooltip();
        }
        onClicked: {
            const showsOwnText = tooltip.visible && tooltip.text === infoPopup.tooltipText;
            infoPopup.pinned = !(infoPopup.pinned && showsOwnText);
            if (infoPopup.pinned)
                infoPopup.showTooltip();
            else
                infoPopup.hideTooltip();
        }
    }
}
