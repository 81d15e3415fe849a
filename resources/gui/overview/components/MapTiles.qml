import QtQuick 2.15

// Sharper detail over the part of the map in view. Once the map is zoomed in, its picture is cut
// into level × level tiles, level being the zoom rounded up to 2, 4 or 8; only the tiles in view
// are decoded, each at the size it has at that level and never beyond the picture's own pixels, so
// the detail costs a few screens' worth of memory whatever the zoom.
Item {
    id: mapTilesRoot

    // The picture's path in the bundle and its own size in pixels.
    property string picture
    property size pictureSize
    // The item's size at zoom 1 and the part in view, in the item's coordinates.
    property size baseSize
    property rect view
    readonly property real zoom: baseSize.width > 0 ? width / baseSize.width : 1
    // The painted picture follows the decoded one's whole-pixel aspect ratio, so a zoom a hair
    // above a power of two still counts as that power.
    readonly property int level: Math.min(8, Math.pow(2, Math.max(0, Math.ceil(Math.log(zoom) / Math.LN2 - 0.001))))
    // The columns and rows of tiles the view overlaps, reckoned here once rather than by every
    // tile; whole numbers, so that the tiles only hear of a pan that brings a tile in or out.
    readonly property int firstColumn: firstOverlapping(view.x, width, pictureSize.width)
    readonly property int lastColumn: lastOverlapping(view.x + view.width, width, pictureSize.width)
    readonly property int firstRow: firstOverlapping(view.y, height, pictureSize.height)
    readonly property int lastRow: lastOverlapping(view.y + view.height, height, pictureSize.height)

    // Tile edges on even pixels, where the decoder can start a clip.
    function edge(index, length) {
        return index >= level ? length : 2 * Math.round(index * length / level / 2);
    }

    // The first tile along one axis whose far edge lies beyond `from` (the item's coordinates), or
    // level when none does.
    function firstOverlapping(from, length, pictureLength) {
        let index = 0;
        while (index < level && edge(index + 1, pictureLength) / pictureLength * length <= from)++index
        return index;
    }

    // The last tile along one axis whose near edge lies before `to`, or -1 when none does.
    function lastOverlapping(to, length, pictureLength) {
        let index = level - 1;
        while (index >= 0 && edge(index, pictureLength) / pictureLength * length >= to)--index
        return index;
    }

    Repeater {
        model: mapTilesRoot.level > 1 ? mapTilesRoot.level * mapTilesRoot.level : 0

        Image {
            readonly property int column: index % mapTilesRoot.level
            readonly property int row: Math.floor(index / mapTilesRoot.level)
            // The tile's edges in the picture's pixels.
            readonly property int pictureLeft: mapTilesRoot.edge(column, mapTilesRoot.pictureSize.width)
            readonly property int pictureRight: mapTilesRoot.edge(column + 1, mapTilesRoot.pictureSize.width)
            readonly property int pictureTop: mapTilesRoot.edge(row, mapTilesRoot.pictureSize.height)
            readonly property int pictureBottom: mapTilesRoot.edge(row + 1, mapTilesRoot.pictureSize.height)
            readonly property int pictureWidth: pictureRight - pictureLeft
            readonly property int pictureHeight: pictureBottom - pictureTop
            // The tile's share of the picture's width and height.
            readonly property real widthShare: pictureWidth / mapTilesRoot.pictureSize.width
            readonly property real heightShare: pictureHeight / mapTilesRoot.pictureSize.height
            readonly property bool columnInView: column >= mapTilesRoot.firstColumn && column <= mapTilesRoot.lastColumn
            readonly property bool rowInView: row >= mapTilesRoot.firstRow && row <= mapTilesRoot.lastRow
            readonly property string clipQuery: [pictureLeft, pictureTop, pictureWidth, pictureHeight].join(",")

            x: pictureLeft / mapTilesRoot.pictureSize.width * mapTilesRoot.width
            y: pictureTop / mapTilesRoot.pictureSize.height * mapTilesRoot.height
            width: widthShare * mapTilesRoot.width
            height: heightShare * mapTilesRoot.height
            asynchronous: true
            mipmap: true
            smooth: true
            sourceSize.width: Math.ceil(widthShare * mapTilesRoot.baseSize.width * mapTilesRoot.level)
            sourceSize.height: Math.ceil(heightShare * mapTilesRoot.baseSize.height * mapTilesRoot.level)
            source: columnInView && rowInView ? "image://webp/" + mapTilesRoot.picture + "?clip=" + clipQuery : ""
        }

    }

}
