import QtQuick 2.15

// The landscape under a lane: `count` tiles side by side from tile index `firstTile` on, each showing
// one of the five grass pictures, picked when the tile is made and kept for the life of the scene.
Item {
    id: backgroundTilesRoot

    property TrackMap map
    property int count
    property int firstTile: 0

    function getRandomBackground() {
        const variant = Math.floor(Math.random() * 5 + 1);
        return "image://webp/images/top-down/E1-Hintergrund-TV-" + variant + ".webp";
    }

    width: count * map.imageWidth
    height: map.imageHeight

    Repeater {
        model: backgroundTilesRoot.count

        Tile {
            x: (index + backgroundTilesRoot.firstTile) * width
            width: backgroundTilesRoot.map.imageWidth
            height: backgroundTilesRoot.map.imageHeight
            decodeScale: backgroundTilesRoot.map.decodeScale
            // Drawn once: a binding would draw again whenever the engine refreshes its bindings.
            Component.onCompleted: source = backgroundTilesRoot.getRandomBackground()
        }
    }
}
