import QtQuick 2.15

// A line's passing loop seen from above: the landscape, the through track, a second track beside
// the station between the separating and the merging switch, and the lane a unit takes through the
// loop. It is laid out in the pixels of `map` alone, so another map at another scale can draw it
// again, with the landscape that map takes.
Item {
    id: passingLoopTrackRoot

    property TrackMap map
    // The line's Track table: start, entrySwitch, station, exitSwitch and end, in metres.
    property var track
    // Tiles of station picture, ending at the station.
    property int stationTiles: 1
    readonly property real stationStartMeters: track.station - stationTiles * map.imageLengthMeters
    // Where each switch meets the single track: its signal stands there.
    readonly property real entrySwitchX: separatingSwitch.x
    readonly property real exitSwitchX: singleTrack.x
    // The lane through the second track; the through track is the straight line at
    // map.upperTrackCenter.
    readonly property alias loopLane: loopLane

    width: map.width
    height: map.imageHeight

    BackgroundTiles {
        objectName: "landscape"
        map: passingLoopTrackRoot.map
        count: passingLoopTrackRoot.map.trackSegments
        variants: passingLoopTrackRoot.map.landscape
    }

    TrackSection {
        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.start
        endMeters: passingLoopTrackRoot.track.entrySwitch
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    TrackSection {
        id: separatingSwitch

        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.entrySwitch
        endMeters: passingLoopTrackRoot.track.entrySwitch + passingLoopTrackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Weiche 1zu2-TopView.webp"
    }

    TrackSection {
        id: secondTrack

        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.entrySwitch + passingLoopTrackRoot.map.imageLengthMeters
        endMeters: passingLoopTrackRoot.stationStartMeters
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    // Double track under the station picture too.
    TrackSection {
        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.stationStartMeters
        endMeters: passingLoopTrackRoot.track.station
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    TrackSection {
        objectName: "stationSection"
        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.stationStartMeters
        endMeters: passingLoopTrackRoot.track.station
        source: "image://webp/images/top-down/E6-Bahnhof-Doppel.webp"
    }

    TrackSection {
        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.station
        endMeters: passingLoopTrackRoot.track.exitSwitch - passingLoopTrackRoot.map.imageLengthMeters
        source: "image://webp/images/top-down/E2-Doppelschiene TV.webp"
    }

    TrackSection {
        id: mergingSwitch

        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.exitSwitch - passingLoopTrackRoot.map.imageLengthMeters
        endMeters: passingLoopTrackRoot.track.exitSwitch
        source: "image://webp/images/top-down/E2-Weiche 2zu1-TopView.webp"
    }

    TrackSection {
        id: singleTrack

        map: passingLoopTrackRoot.map
        startMeters: passingLoopTrackRoot.track.exitSwitch
        endMeters: passingLoopTrackRoot.track.end
        source: "image://webp/images/top-down/E2-Einzelschiene TV.webp"
    }

    // Turns onto the second track behind the separating switch and back onto the through track
    // before the merging switch.
    LanePath {
        id: loopLane

        function corners() {
            const map = passingLoopTrackRoot.map;
            const points = [Qt.point(0, map.upperTrackCenter)];
            points.push(Qt.point(separatingSwitch.x + map.switchCurveInset, map.upperTrackCenter));
            points.push(Qt.point(secondTrack.x - map.switchCurveInset, map.lowerTrackCenter));
            points.push(Qt.point(mergingSwitch.x + map.switchCurveInset, map.lowerTrackCenter));
            points.push(Qt.point(singleTrack.x - map.switchCurveInset, map.upperTrackCenter));
            points.push(Qt.point(map.width, map.upperTrackCenter));
            return points;
        }

        points: corners()
    }

}
