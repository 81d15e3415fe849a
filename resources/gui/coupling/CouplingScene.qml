import QtQuick 2.15
import "../theme"
import "../top-down"
import "simulation.js" as FRW

// The Coupling line from above, both cases at once: the MCTS lane above, the VCTS lane below a
// black line, each with its leader on the through track and its follower joining it.
TopDownScene {
    id: couplingSceneRoot

    property real mctsLeaderMeters
    property real mctsFollowerMeters
    property real vctsLeaderMeters
    property real vctsFollowerMeters
    readonly property real wagonLengthMeter: 21

    rearmost: Math.min(mctsFollowerTrain.back, vctsFollowerTrain.back)
    foremost: Math.max(mctsLeaderTrain.rightEdge, vctsLeaderTrain.rightEdge)

    Track {
        id: mctsTrack

        objectName: "mctsTrack"
        map: couplingSceneRoot.map
        track: FRW.Track

        PathTrain {
            id: mctsFollowerTrain

            objectName: "mctsFollowerTrain"
            width: mctsTrack.width
            height: mctsTrack.height
            map: couplingSceneRoot.map
            lanePath: mctsTrack.trackPath
            trackPositionMeter: couplingSceneRoot.mctsFollowerMeters
            halfWagonLengthMeter: couplingSceneRoot.wagonLengthMeter / 2
            carSpacingMeter: couplingSceneRoot.wagonLengthMeter
            circleColor: TavikTheme.teaserBlue
            hiddenBeforeStart: true
        }

        StraightTrain {
            id: mctsLeaderTrain

            objectName: "mctsLeaderTrain"
            map: couplingSceneRoot.map
            trackPositionMeter: couplingSceneRoot.mctsLeaderMeters
            trackCenterY: couplingSceneRoot.map.upperTrackCenter
            circleColor: TavikTheme.teaserBlue
        }

    }

    Track {
        id: vctsTrack

        objectName: "vctsTrack"
        y: couplingSceneRoot.map.imageHeight
        map: couplingSceneRoot.map
        track: FRW.Track

        PathTrain {
            id: vctsFollowerTrain

            objectName: "vctsFollowerTrain"
            width: vctsTrack.width
            height: vctsTrack.height
            map: couplingSceneRoot.map
            lanePath: vctsTrack.trackPath
            trackPositionMeter: couplingSceneRoot.vctsFollowerMeters
            halfWagonLengthMeter: couplingSceneRoot.wagonLengthMeter / 2
            carSpacingMeter: couplingSceneRoot.wagonLengthMeter
            circleColor: TavikTheme.teaserYellow
            hiddenBeforeStart: true
        }

        StraightTrain {
            id: vctsLeaderTrain

            objectName: "vctsLeaderTrain"
            map: couplingSceneRoot.map
            trackPositionMeter: couplingSceneRoot.vctsLeaderMeters
            trackCenterY: couplingSceneRoot.map.upperTrackCenter
            circleColor: TavikTheme.teaserYellow
        }

    }

    Rectangle {
        x: -couplingSceneRoot.map.width
        y: couplingSceneRoot.map.imageHeight
        z: 100
        width: 3 * couplingSceneRoot.map.width
        height: 4 / couplingSceneRoot.map.scale
        color: "black"
    }

}
