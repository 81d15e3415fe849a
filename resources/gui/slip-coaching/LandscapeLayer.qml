import QtQuick 2.15
import "../components"
import "../components/picture-bands.mjs" as Bands

// One layer of the side view's landscape: placeCount pictures side by side, each one of a few
// variants at random, picked when the layer is made and kept for the life of the scene. Only the
// two places the window can show have a tile; once told to, the layer keeps every variant it uses,
// decoded once, so that a tile made for the next place finds its picture ready.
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
    // Set once the page's first complete picture is drawn, which thus waits for no decode of a
    // place it does not show.
    property bool keepsVariants: false
    property int variantsKept: 0
    // The layer's x runs from 0 down to minus its width as the camera moves on.
    readonly property int firstShownPlace: Math.floor(-x / tileWidth)
    readonly property var shownPlaces: [firstShownPlace, firstShownPlace + 1].filter((place) => {
        return place >= 0 && place < pictures.length;
    })
    readonly property var variantsInUse: pictures.filter((picture, place) => {
        return pictures.indexOf(picture) === place;
    })

    // Taken once: the engine refreshes every binding on a language switch.
    Component.onCompleted: {
        pictures = Array.from({
            "length": placeCount
        }, () => {
            return picturePrefix + Math.floor(Math.random() * variantCount + 1) + ".webp";
        });
    }

    // Made anew whenever the shown places change, so that each tile asks for its picture once, at
    // its final size.
    Repeater {
        model: landscapeLayerRoot.shownPlaces

        LandscapeTile {
            x: modelData * width
            picture: landscapeLayerRoot.pictures[modelData]
        }

    }

    // Never drawn: they hold each variant in the engine's picture cache. Each is made once the one
    // before has loaded, so that keeping them adds a single decode's buffers at a time to the page.
    Repeater {
        model: landscapeLayerRoot.keepsVariants ? landscapeLayerRoot.variantsInUse : []

        Loader {
            active: index <= landscapeLayerRoot.variantsKept

            sourceComponent: LandscapeTile {
                function countWhenLoaded() {
                    if (status !== Image.Loading)
                        landscapeLayerRoot.variantsKept = Math.max(landscapeLayerRoot.variantsKept, index + 1);

                }

                visible: false
                picture: modelData
                // Later: a picture already in the cache loads while its loader is being activated.
                onStatusChanged: Qt.callLater(countWhenLoaded)
                Component.onCompleted: Qt.callLater(countWhenLoaded)
            }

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
