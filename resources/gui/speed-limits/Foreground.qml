import QtQuick 2.15
import "../components"

// Foreground tiles laid along the route from 10 km before its start, so that they move and zoom
// exactly with the trains. Each tile keeps the image it drew when the scene was loaded.
Item {
    id: foregroundRoot

    // The scene whose mapping from kilometres to pixels the tiles follow.
    property Item scene
    readonly property real imageScale: 3
    readonly property real scaledImageWidth: imageScale * scene.imageWidth
    readonly property real imageWidthKM: imageScale * 0.24
    readonly property int maxImages: 100 / imageWidthKM
    readonly property real maxWidthKM: maxImages * imageWidthKM
    // The tiles are laid out once, as wide as when 1 km fills the track; a single scale then
    // zooms them all, so that a tick moves one item instead of every tile.
    readonly property real layoutTileWidth: imageWidthKM * (scene.trackEnd - scene.trackStart)
    readonly property real zoom: layoutTileWidth > 0 ? scene.pixelLength(imageWidthKM) / layoutTileWidth : 0
    readonly property real tileDecodeScale: layoutTileWidth > 0 ? scene.imageWidth / layoutTileWidth : 1

    width: scaledImageWidth * maxImages
    height: scene.pixelLength(imageWidthKM) / (16 / 9)

    Item {
        id: tiles

        x: foregroundRoot.scene.pixelPosition(0) - foregroundRoot.scene.pixelLength(10)
        y: foregroundRoot.height - height
        width: foregroundRoot.maxImages * foregroundRoot.layoutTileWidth
        height: foregroundRoot.layoutTileWidth / (16 / 9)

        Repeater {
            objectName: "tiles"
            model: foregroundRoot.maxImages

            Tile {
                x: index * foregroundRoot.layoutTileWidth
                width: foregroundRoot.layoutTileWidth
                tileHeight: tiles.height
                // No tile is drawn wider than the window: decoding at that width keeps every
                // detail and needs a fraction of the memory of the full picture.
                decodeScale: foregroundRoot.tileDecodeScale
                // Drawn once: a binding would draw again whenever the engine refreshes bindings.
                Component.onCompleted: picture = "image://webp/images/parallax/Foreground-" + Math.floor(Math.random() * 4 + 1) + ".webp"
            }

        }

        transform: Scale {
            origin.y: tiles.height
            xScale: foregroundRoot.zoom
            yScale: foregroundRoot.zoom
        }

    }

}
