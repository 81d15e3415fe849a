import QtQuick 2.15
import "../top-down"

// One lane of the map: landscape, track pieces and the path its follower keeps to. The lane's
// two units are added to it by the scene.
Item {
    id: trackRoot

    property TrackMap map
    readonly property var frwTrack: map.frwTrack
    readonly property real upperTrackCenter: 0.485 * height
    readonly property real lowerTrackCenter: 0.572 * height
    readonly property alias trackPath: lanePath
    readonly property int extraImages: 30

    function pointAtPercent(p) {
        return lanePath.pointAtPercent(p);
    }

    width: map.width
    height: map.imageHeight

    BackgroundTiles {
        map: trackRoot.map
        count: trackRoot.map.trackSegments + trackRoot.extraImages
        firstTile: -1
    }

    TrackSection {
        map: trackRoot.map
        startMeters: -trackRoot.map.imageLengthMeters
        endMeters: 0
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    TrackSection {
        map: trackRoot.map
        startMeters: trackRoot.frwTrack.start
        endMeters: trackRoot.frwTrack.switch - trackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    TrackSection {
        id: mergingSwitch

        map: trackRoot.map
        startMeters: trackRoot.frwTrack.switch - trackRoot.map.imageLengthMeters
        endMeters: trackRoot.frwTrack.switch
        source: "image://webp/images/top-down/E2-Weiche 2zu1-TopView.webp"
    }

    TrackSection {
        map: trackRoot.map
        startMeters: trackRoot.frwTrack.station - 2 * trackRoot.map.imageLengthMeters
        endMeters: trackRoot.frwTrack.station
        source: "image://webp/images/top-down/E6-Bahnhof-Doppel.webp"
    }

    TrackSection {
        id: singleTrack

        map: trackRoot.map
        startMeters: trackRoot.frwTrack.switch
        endMeters: trackRoot.frwTrack.end
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    TrackSection {
        map: trackRoot.map
        startMeters: trackRoot.frwTrack.end
        endMeters: trackRoot.frwTrack.end + (trackRoot.extraImages - 1) * trackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    LanePath {
        id: lanePath

        points: [
            Qt.point(0, trackRoot.lowerTrackCenter),
            Qt.point(mergingSwitch.x + 0.1 * trackRoot.map.imageWidth, trackRoot.lowerTrackCenter),
            Qt.point(singleTrack.x - 0.1 * trackRoot.map.imageWidth, trackRoot.upperTrackCenter),
            Qt.point(trackRoot.width, trackRoot.upperTrackCenter)
        ]
    }
}
