import QtQuick 2.15
import "../theme"
import "../top-down"
import "simulation.js" as FRW

// The Switches line from above, as the strip and the close-up both draw it: the passing loop with
// a signal at each switch, the leader on the through track, the follower through the loop, and each
// unit's braking distance ahead of it.
TopDownScene {
    id: switchesSceneRoot

    property real leaderMeters
    property real followerMeters
    property real leaderBrakeMeters
    property real followerBrakeMeters
    property bool entryOpen: true
    property bool exitOpen: true
    property string leaderNumber
    property string followerNumber
    readonly property real wagonLengthMeter: 21

    rearmost: Math.min(followerTrain.back, leaderTrain.x)
    foremost: Math.max(followerTrain.front, leaderTrain.rightEdge)
    // The follower may stand beside the leader on the second track, so only the leader is sure to
    // lie between the margins.
    minimumSpan: leaderTrain.width

    PassingLoopTrack {
        id: loopTrack

        map: switchesSceneRoot.map
        track: FRW.Track
    }

    TrackSignal {
        objectName: "entrySignal"
        map: switchesSceneRoot.map
        x: loopTrack.entrySwitchX
        open: switchesSceneRoot.entryOpen
    }

    TrackSignal {
        objectName: "exitSignal"
        map: switchesSceneRoot.map
        x: loopTrack.exitSwitchX
        open: switchesSceneRoot.exitOpen
    }

    PathTrain {
        id: followerTrain

        objectName: "followerTrain"
        number: switchesSceneRoot.followerNumber
        width: switchesSceneRoot.map.width
        height: switchesSceneRoot.map.height
        map: switchesSceneRoot.map
        lanePath: loopTrack.loopLane
        trackPositionMeter: switchesSceneRoot.followerMeters
        halfWagonLengthMeter: switchesSceneRoot.wagonLengthMeter / 2
        carSpacingMeter: switchesSceneRoot.wagonLengthMeter
        circleColor: TavikTheme.teaserYellow
    }

    BrakePoints {
        objectName: "followerBrakePoints"
        map: switchesSceneRoot.map
        frontMeter: followerTrain.trackPositionMeter
        brakeDistanceMeter: switchesSceneRoot.followerBrakeMeters
        lanePath: loopTrack.loopLane
    }

    StraightTrain {
        id: leaderTrain

        objectName: "leaderTrain"
        number: switchesSceneRoot.leaderNumber
        map: switchesSceneRoot.map
        trackPositionMeter: switchesSceneRoot.leaderMeters
        trackCenterY: switchesSceneRoot.map.upperTrackCenter
        circleColor: TavikTheme.teaserYellow
    }

    BrakePoints {
        objectName: "leaderBrakePoints"
        map: switchesSceneRoot.map
        frontMeter: leaderTrain.trackPositionMeter
        brakeDistanceMeter: switchesSceneRoot.leaderBrakeMeters
        trackCenterY: switchesSceneRoot.map.upperTrackCenter
    }

}
