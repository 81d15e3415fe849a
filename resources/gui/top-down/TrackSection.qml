import QtQuick 2.15

// A stretch of line from startMeters to endMeters drawn with one track picture, one tile per tile
// length of the map.
Item {
    id: trackSectionRoot

    property TrackMap map
    property real startMeters
    property real endMeters
    readonly property real lengthMeters: endMeters - startMeters
    readonly property int firstTile: Math.round(startMeters / map.imageLengthMeters)
    property url source

    x: startMeters / map.imageLengthMeters * map.imageWidth
    width: lengthMeters / map.imageLengthMeters * map.imageWidth
    height: map.imageHeight

    Repeater {
        model: Math.round(trackSectionRoot.lengthMeters / trackSectionRoot.map.imageLengthMeters)

        MapTile {
            x: index * width
            map: trackSectionRoot.map
            column: trackSectionRoot.firstTile + index
            columnPicture: trackSectionRoot.source
            leadsItsPicture: index === 0
        }

    }

}
