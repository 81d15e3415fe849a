import QtQuick 2.15
import "../theme"
import "../top-down"
import "simulation.js" as FRW

// The Switches line at a glance: the passing loop, the station, both signals and a marker per unit
// whose right end is the unit's front.
Minimap {
    id: switchesMinimapRoot

    // Length of line each switch takes.
    property real switchLengthMeters
    property real leaderMeters
    property real followerMeters
    property bool entryOpen: true
    property bool exitOpen: true
    property string leaderNumber
    property string followerNumber

    height: 0.06 * Metrics.referenceHeight
    markers: [minimapLeader, minimapFollower]
    obstacles: [minimapStation.labelItem, mmEntrySignal, mmExitSignal]

    PassingLoopMinimap {
        id: trackShape

        objectName: "trackShape"
        track: FRW.Track
        switchLengthMeters: switchesMinimapRoot.switchLengthMeters
        throughPath.objectName: "leaderPath"
        loopPath.objectName: "followerPath"
    }

    MinimapMarker {
        id: minimapStation

        objectName: "minimapStation"
        path: trackShape.throughPath
        fraction: FRW.relativePosition(FRW.Track.station)
        pathOrigin: Qt.point(trackShape.x, 0)
        y: pathOrigin.y + pathPoint.y + 3
        width: 18
        height: 6
        color: TavikTheme.teaserGreen
        label: qsTr("Station")
        labelPosition: "left"
    }

    Signal {
        id: mmEntrySignal

        readonly property var p: trackShape.throughPath.pointAtPercent(FRW.relativePosition(FRW.Track.entrySwitch))

        objectName: "mmEntrySignal"
        x: trackShape.x + p.x - 0.5 * width
        y: p.y - height / 1.3
        scale: 0.4
        open: switchesMinimapRoot.entryOpen
    }

    Signal {
        id: mmExitSignal

        readonly property var p: trackShape.throughPath.pointAtPercent(FRW.relativePosition(FRW.Track.exitSwitch))

        objectName: "mmExitSignal"
        x: trackShape.x + p.x - 0.5 * width
        y: p.y - height / 1.3
        scale: 0.4
        open: switchesMinimapRoot.exitOpen
    }

    MinimapMarker {
        id: minimapLeader

        objectName: "minimapLeader"
        path: trackShape.throughPath
        // A position past the line's end counts as the end.
        fraction: FRW.relativePosition(switchesMinimapRoot.leaderMeters)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: 12
        radius: 3
        color: TavikTheme.teaserYellow
        label: switchesMinimapRoot.leaderNumber
        labelShown: false
    }

    MinimapMarker {
        id: minimapFollower

        objectName: "minimapFollower"
        path: trackShape.loopPath
        fraction: FRW.relativePosition(switchesMinimapRoot.followerMeters)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: 12
        radius: 3
        color: TavikTheme.teaserYellow
        label: switchesMinimapRoot.followerNumber
        labelPosition: "below"
        labelShown: false
    }

}
