import QtQuick 2.15
import "../theme"

Rectangle {
    id: infoPopup

    enum Position {
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        BottomLeft,
        Left
    }

    property string tooltipText: ""
    // Right, by its place in the enumeration: the name InfoPopup.Right reads Item.Right (5), since
    // the item's own transform-origin names win over the ones declared here.
    property int popupPosition: 3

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
        const placements = [
            [Item.BottomRight, left, above],
            [Item.Bottom, centreX, above],
            [Item.BottomLeft, right, above],
            [Item.Left, right, centreY],
            [Item.TopLeft, right, below],
            [Item.Top, centreX, below],
            [Item.TopRight, left, below],
            [Item.Right, left, centreY]
        ];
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
        color: "white"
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
        onExited: infoPopup.hideTooltip()
    }
}
