import QtQuick 2.15
import "picture-bands.mjs" as Bands

// One picture of a tiled strip over a footprint tileHeight high from tileY. All tiles of a picture
// ask for the same decoded size, so the image cache decodes each picture once and every tile shares
// it. Of a picture with wholly transparent rows only the band between them is decoded and drawn:
// the tile then covers the band's share of its footprint.
Image {
    id: tileRoot

    property url picture
    property real tileY: 0
    property real tileHeight
    // Decoded pixels per drawn pixel: below 1 where the tile is never drawn at its full size.
    property real decodeScale: 1
    // The rows drawn, in the picture's pixels; a scene may name a band of its own where it hides
    // the rest of the picture.
    property var band: Bands.bandOf(picture)

    y: tileY + (band ? tileHeight * band.top / band.height : 0)
    height: band ? tileHeight * (band.bottom - band.top) / band.height : tileHeight
    source: Bands.bandSource(picture, band)
    asynchronous: true
    mipmap: true
    smooth: true
    sourceSize.width: Math.ceil(width * decodeScale)
    sourceSize.height: Math.ceil(height * decodeScale)
}
