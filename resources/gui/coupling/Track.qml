import QtQuick 2.15
import "../top-down"

// One lane of the map: landscape, track pieces and the path its follower keeps to. The lane's
// two units are added to it by the scene.
Item {
    id: trackRoot

    property TrackMap map
    // The line's Track table: start, switch, station and end, in metres.
    property var track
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
        startMeters: trackRoot.track.start
        endMeters: trackRoot.track.switch - trackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    TrackSection {
        id: mergingSwitch

        map: trackRoot.map
        startMeters: trackRoot.track.switch - trackRoot.map.imageLengthMeters
        endMeters: trackRoot.track.switch
        source: "image://webp/images/top-down/E2-Weiche 2zu1-TopView.webp"
    }

    TrackSection {
        map: trackRoot.map
        startMeters: trackRoot.track.station - 2 * trackRoot.map.imageLengthMeters
        endMeters: trackRoot.track.station
        source: "image://webp/images/top-down/E6-Bahnhof-Doppel.webp"
    }

    TrackSection {
        id: singleTrack

        map: trackRoot.map
        startMeters: trackRoot.track.switch
        endMeters: trackRoot.track.end
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    TrackSection {
        map: trackRoot.map
        startMeters: trackRoot.track.end
        endMeters: trackRoot.track.end + (trackRoot.extraImages - 1) * trackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    LanePath {
        id: lanePath

        function corners() {
            const map = trackRoot.map;
            const points = [Qt.point(0, map.lowerTrackCenter)];
            points.push(Qt.point(mergingSwitch.x + map.switchCurveInset, map.lowerTrackCenter));
            points.push(Qt.point(singleTrack.x - map.switchCurveInset, map.upperTrackCenter));
            points.push(Qt.point(trackRoot.width, map.upperTrackCenter));
            return points;
        }

        points: corners()
    }

}
