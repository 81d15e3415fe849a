import QtQuick 2.15
import "landscape.js" as Landscape

// The whole line seen from above as one item, one tile per tile length: lanes, tiles and trains are
// laid out in its pixels. Its camera scales and shifts it so that the stretch from cameraMargin
// behind `rearmost` to cameraMargin beyond `foremost` (map pixels) fills viewFraction of the view,
// never drawn larger than maxScale.
Item {
    id: trackMapRoot

    // Drawn size of one tile; the scenes use the window's size.
    property real imageWidth
    property real imageHeight
    property real imageLengthMeters: 114
    property real lineLengthMeters
    readonly property int trackSegments: Math.floor(lineLengthMeters / imageLengthMeters)
    // From the pictures' native 3840 × 2160 pixels to the drawn tile size.
    readonly property real imageScaleW: imageWidth / 3840
    readonly property real imageScaleH: imageHeight / 2160
    // Centre lines of the through and the second track in every track picture, and how far into a
    // switch picture its curve starts and ends.
    readonly property real upperTrackCenter: 0.485 * imageHeight
    readonly property real lowerTrackCenter: 0.572 * imageHeight
    readonly property real switchCurveInset: 0.1 * imageWidth
    // The grass picture of each tile; a second map of the same line takes the first one's, so that
    // both show the same landscape.
    property var landscape: Landscape.randomTiles(trackSegments)
    // Whether units drawn too small to see get a dot each; a close-up shows the units themselves.
    property bool unitMarkers: true
    // Screen pixels per map pixel: the scale, times that of a panel the map is drawn in.
    property real screenScale: scale
    property real rearmost: 0
    property real foremost: 0
    property real cameraMargin: 500
    property real viewFraction: 1
    property real maxScale: Infinity
    // Map pixels that the units always span between the margins, however close they run; with the
    // window's width it bounds the scale the camera can reach.
    property real minimumSpan: 0
    readonly property real leftBound: rearmost - cameraMargin
    readonly property real rightBound: foremost + cameraMargin
    readonly property real visibleRegion: rightBound - leftBound
    readonly property real narrowestRegion: 2 * cameraMargin + minimumSpan
    readonly property real largestScale: Math.min(maxScale, viewFraction * imageWidth / narrowestRegion)
    // Width of the view the map is drawn in, in its parent's pixels.
    property real viewWidth: imageWidth
    // The columns of tiles the view shows; tiles outside them are not drawn.
    readonly property int firstShownTile: Math.floor(leftBound / imageWidth)
    readonly property int lastShownTile: Math.floor((leftBound + viewWidth / scale) / imageWidth)
    // Pictures are decoded no larger than the map can ever draw them.
    property real decodeScale: Math.min(largestScale, 1)
    // Tiles ask for their pictures as their columns come near the view; with picturesAhead the
    // first tile of each picture of a lane asks too, so that the view, moving on, finds every picture
    // decoded. A map whose view may jump along the line asks for all of them.
    property bool picturesAhead: false
    property bool allPictures: false
    // Taken a moment after the view changes: a page moves its units one after another, and in
    // between the view may span far more of the line than it comes to show.
    property int firstNearTile: 0
    property int lastNearTile: -1

    function meterToPixel(meters) {
        return meters * width / lineLengthMeters;
    }

    function showsTile(column) {
        return column >= firstShownTile && column <= lastShownTile;
    }

    // Within a column of the view, as it stands once a change has settled: its pictures are decoded
    // before they come into view.
    function nearsTile(column) {
        return column >= firstNearTile && column <= lastNearTile;
    }

    function settleNearTiles() {
        firstNearTile = firstShownTile - 1;
        lastNearTile = lastShownTile + 1;
    }

    function meterToPercent(meters) {
        return meters / lineLengthMeters;
    }

    onFirstShownTileChanged: Qt.callLater(settleNearTiles)
    onLastShownTileChanged: Qt.callLater(settleNearTiles)
    Component.onCompleted: settleNearTiles()
    width: trackSegments * imageWidth
    transformOrigin: Item.Left
    scale: Math.min(viewFraction * imageWidth / visibleRegion, maxScale)
    x: -scale * leftBound
}
