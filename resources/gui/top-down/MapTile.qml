import QtQuick 2.15
import "../components"

// The tile of one column of a map's lane. A lane has up to 238 columns, of which a view shows a
// few, and every picture asked for costs the page's first frame its decode: a tile asks for its
// picture once its column comes within a column of the map's view and keeps it from then on.
Tile {
    id: mapTileRoot

    property TrackMap map
    property int column
    // What the column shows once asked for.
    property url columnPicture
    // The lane's first tile of its picture, which the map may ask for ahead of the view so that the
    // lane's other tiles of it find it decoded.
    property bool leadsItsPicture: false
    readonly property bool wanted: map.allPictures || map.nearsTile(column) || (leadsItsPicture && map.picturesAhead)
    property bool asked: false

    visible: map.showsTile(column)
    width: map.imageWidth
    tileHeight: map.imageHeight
    decodeScale: map.decodeScale
    picture: asked ? columnPicture : ""
    onWantedChanged: asked = asked || wanted
    Component.onCompleted: asked = wanted
}
