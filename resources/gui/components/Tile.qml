import QtQuick 2.15
import "picture-bands.mjs" as Bands

// One picture of a tiled strip, drawn over the tile's whole area. All tiles of a picture ask for
// the same decoded size, so the image cache decodes each picture once and every tile shares it.
// Of a picture with wholly transparent rows only the band between them is decoded and drawn.
Item {
    id: tileRoot

    property url source
    // Decoded pixels per drawn pixel: below 1 where the tile is never drawn at its full size.
    property real decodeScale: 1
    property alias mipmap: picture.mipmap
    readonly property alias status: picture.status
    // The rows drawn, in the picture's pixels; a scene may name a band of its own where it hides
    // the rest of the picture.
    property var band: Bands.bandOf(source)

    Image {
        id: picture

        objectName: "picture"
        y: tileRoot.band ? tileRoot.height * tileRoot.band.top / tileRoot.band.height : 0
        width: tileRoot.width
        height: tileRoot.band ? tileRoot.height * (tileRoot.band.bottom - tileRoot.band.top)
                                / tileRoot.band.height
                              : tileRoot.height
        source: Bands.bandSource(tileRoot.source, tileRoot.band)
        asynchronous: true
        mipmap: true
        smooth: true
        sourceSize.width: Math.ceil(width * tileRoot.decodeScale)
        sourceSize.height: Math.ceil(height * tileRoot.decodeScale)
    }
}
