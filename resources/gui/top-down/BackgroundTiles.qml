import QtQuick 2.15
import "../components"
import "landscape.js" as Landscape

// The landscape under a lane: `count` tiles side by side from tile index `firstTile` on, each showing
// one of the five grass pictures, picked when the tile is made and kept for the life of the scene.
Item {
    id: backgroundTilesRoot

    property TrackMap map
    property int count
    property int firstTile: 0
    // The picture of each tile; a second view of the same line takes the first one's, so that both
    // show the same landscape.
    property var variants: Landscape.randomTiles(count)

    width: count * map.imageWidth
    height: map.imageHeight

    Repeater {
        model: backgroundTilesRoot.count

        MapTile {
            x: column * width
            map: backgroundTilesRoot.map
            column: index + backgroundTilesRoot.firstTile
            // Taken once: the engine refreshes every binding on a language switch, variants' too.
            Component.onCompleted: {
                const variants = backgroundTilesRoot.variants;
                columnPicture = variants[index];
                leadsItsPicture = variants.indexOf(variants[index]) === index;
            }
        }

    }

}
