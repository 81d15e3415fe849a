import QtQuick 2.15
import QtQuick.Window 2.15
import "../components"
import "../components/picture-bands.mjs" as Bands

// One layer of the side view's landscape: placeCount pictures side by side, each one of a few
// variants at random, picked when the layer is made and kept for the life of the scene. Only the
// two places the window can show have a tile; each variant is decoded once and kept while the
// layer lives, so that a tile made for the next place finds its picture ready.
Item {
    id: landscapeLayerRoot

    property int placeCount
    // The variants are "<picturePrefix>1.webp" to "<picturePrefix><variantCount>.webp".
    property string picturePrefix
    property int variantCount
    property real tileWidth
    property real tileHeight
    // The rows every picture is cut to; null for each picture's own band.
    property var band: null
    property real decodeScale: 1
    property bool mipmap: true
    // The picture of each place.
    property var pictures: []
    // The variants are kept from the second frame after the shown tiles have loaded on: the first
    // of them draws those tiles, and the window's first picture waits for no other decode.
    property bool keepsVariants: false
    property int framesSinceShown: 0
    // The layer's x runs from 0 down to minus its width as the camera moves on.
    readonly property int firstShownPlace: Math.floor(-x / tileWidth)
    readonly property var shownPlaces: [firstShownPlace, firstShownPlace + 1].filter((place) => {
        return place >= 0 && place < pictures.length;
    })
    readonly property var variantsInUse: pictures.filter((picture, place) => {
        return pictures.indexOf(picture) === place;
    })

    function shownTilesLoaded() {
        for (let i = 0; i < shownTiles.count; ++i) {
            const tile = shownTiles.itemAt(i);
            if (tile && tile.status === Image.Loading)
                return false;

        }
        return true;
    }

    // Taken once: the engine refreshes every binding on a language switch.
    Component.onCompleted: {
        pictures = Array.from({
            "length": placeCount
        }, () => {
            return picturePrefix + Math.floor(Math.random() * variantCount + 1) + ".webp";
        });
    }

    Connections {
        function onFrameSwapped() {
            if (!landscapeLayerRoot.shownTilesLoaded())
                return ;

            landscapeLayerRoot.framesSinceShown += 1;
            landscapeLayerRoot.keepsVariants = landscapeLayerRoot.framesSinceShown >= 2;
        }

        target: landscapeLayerRoot.keepsVariants ? null : landscapeLayerRoot.Window.window
    }

    // Made anew whenever the shown places change, so that each tile asks for its picture once, at
    // its final size.
    Repeater {
        id: shownTiles

        model: landscapeLayerRoot.shownPlaces

        LandscapeTile {
            x: modelData * width
            picture: landscapeLayerRoot.pictures[modelData]
        }

    }

    // Never drawn: they hold each variant in the engine's picture cache.
    Repeater {
        model: landscapeLayerRoot.keepsVariants ? landscapeLayerRoot.variantsInUse : []

        LandscapeTile {
            visible: false
            picture: modelData
        }

    }

    component LandscapeTile: Tile {
        width: landscapeLayerRoot.tileWidth
        tileHeight: landscapeLayerRoot.tileHeight
        band: landscapeLayerRoot.band || Bands.bandOf(picture)
        decodeScale: landscapeLayerRoot.decodeScale
        mipmap: landscapeLayerRoot.mipmap
    }

}
