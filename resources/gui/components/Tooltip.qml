import QtQuick 2.15
import "../theme"

// The window's one tooltip: shows what TooltipRequest asks for beside the badge that asked, and is
// scaled about the point where it touches the badge, so that it grows away from it.
Rectangle {
    id: tooltipRoot

    readonly property alias text: tooltipLabel.text
    // Transform origin, x and y for each side of the badge, from the badge's box and this size.
    readonly property var placement: {
        const badge = TooltipRequest.badge;
        const left = badge.x - width;
        const right = badge.x + badge.width;
        const centreX = badge.x + (badge.width - width) / 2;
        const above = badge.y - height;
        const below = badge.y + badge.height;
        const centreY = badge.y + (badge.height - height) / 2;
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
        return placements[TooltipRequest.position];
    }

    visible: TooltipRequest.shown
    x: visible ? placement[1] : 0
    y: visible ? placement[2] : 0
    width: tooltipLabel.width + 8
    height: tooltipLabel.height + 6
    transformOrigin: placement[0]
    scale: Metrics.widgetScale
    color: "white"
    border.color: "black"
    radius: 3

    TavikLabel {
        id: tooltipLabel

        anchors.centerIn: parent
        width: 350
        text: TooltipRequest.text
        textFormat: Text.MarkdownText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: 12
    }

}
