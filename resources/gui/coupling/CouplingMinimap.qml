import QtQuick 2.15
import "../theme"
import "../components"
import "../top-down"

// The whole line of both cases at a glance: a leader's and a follower's line per case, the
// stations, and a marker per unit whose right end is the unit's front.
Minimap {
    id: couplingMinimapRoot

    // The case labels keep half of it from the left edge; the lines sit half of it right of the
    // centre.
    property real horizontalPadding
    // Length of line the merging switch takes: over it a follower's line joins its leader's.
    property real switchLengthMeters
    // The line's Track table: start, switch, station and end, in metres.
    property var track
    property real unitLengthMeters
    // Positions in metres of the units' fronts.
    property real mctsLeaderPosition
    property real mctsFollowerPosition
    property real vctsLeaderPosition
    property real vctsFollowerPosition
    readonly property real unitWidth: unitLengthMeters / track.end * trackShape.width
    readonly property real stationWidth: 200 / track.end * trackShape.width

    // A lane at level along the whole line.
    function straightLane(level) {
        return [Qt.point(0, level), Qt.point(trackShape.xAt(track.end), level)];
    }

    // A lane at level that past the merging switch runs at joinedLevel.
    function joiningLane(level, joinedLevel) {
        const joinedAt = trackShape.xAt(track.switch + switchLengthMeters);
        const beforeSwitch = [Qt.point(0, level), Qt.point(trackShape.xAt(track.switch), level)];
        return beforeSwitch.concat([Qt.point(joinedAt, joinedLevel), Qt.point(trackShape.xAt(track.end), joinedLevel)]);
    }

    markers: [minimapMCTSLeader, minimapMCTSFollower, minimapVCTSLeader, minimapVCTSFollower]
    obstacles: [minimapMCTSStation.labelItem, minimapVCTSStation.labelItem, mctsCaseLabel, vctsCaseLabel]

    // Between the two cases, across the whole frame.
    Rectangle {
        anchors.centerIn: parent
        width: couplingMinimapRoot.width - 2 * couplingMinimapRoot.border.width
        height: 1
        color: "white"
    }

    MinimapShape {
        id: trackShape

        objectName: "trackShape"
        lineLengthMeters: couplingMinimapRoot.track.end
        offset: 0.5 * couplingMinimapRoot.horizontalPadding

        MinimapPath {
            id: mctsLeaderPath

            objectName: "mctsLeaderPath"
            points: couplingMinimapRoot.straightLane(0.25 * trackShape.height - 3)
        }

        MinimapPath {
            id: mctsFollowerPath

            objectName: "mctsFollowerPath"
            points: couplingMinimapRoot.joiningLane(0.25 * trackShape.height + 3, 0.25 * trackShape.height - 3)
        }

        MinimapPath {
            id: vctsLeaderPath

            objectName: "vctsLeaderPath"
            points: couplingMinimapRoot.straightLane(0.75 * trackShape.height - 3)
        }

        MinimapPath {
            id: vctsFollowerPath

            objectName: "vctsFollowerPath"
            points: couplingMinimapRoot.joiningLane(0.75 * trackShape.height + 3, 0.75 * trackShape.height - 3)
        }

    }

    TavikLabel {
        id: mctsCaseLabel

        x: 0.5 * couplingMinimapRoot.horizontalPadding
        y: 0.25 * parent.height - height / 2
        text: "MCTS"
        font.pointSize: 10
        font.bold: true
    }

    TavikLabel {
        id: vctsCaseLabel

        x: 0.5 * couplingMinimapRoot.horizontalPadding
        y: 0.75 * parent.height - height / 2
        text: "VCTS"
        font.pointSize: 10
        font.bold: true
    }

    MinimapMarker {
        id: minimapMCTSStation

        objectName: "minimapMCTSStation"
        path: mctsLeaderPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.track.station)
        pathOrigin: Qt.point(trackShape.x, 0)
        y: pathOrigin.y + pathPoint.y + 2.5
        width: couplingMinimapRoot.stationWidth
        color: TavikTheme.teaserGreen
        label: qsTr("Station")
        labelPosition: "below"
    }

    MinimapMarker {
        id: minimapVCTSStation

        objectName: "minimapVCTSStation"
        path: vctsLeaderPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.track.station)
        pathOrigin: Qt.point(trackShape.x, 0)
        y: pathOrigin.y + pathPoint.y + 2.5
        width: couplingMinimapRoot.stationWidth
        color: TavikTheme.teaserGreen
        label: qsTr("Station")
        labelPosition: "below"
    }

    MinimapMarker {
        id: minimapMCTSLeader

        objectName: "minimapMCTSLeader"
        path: mctsLeaderPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.mctsLeaderPosition)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: couplingMinimapRoot.unitWidth
        radius: 3
        color: TavikTheme.teaserBlue
        label: "1"
        labelShown: false
    }

    MinimapMarker {
        id: minimapMCTSFollower

        objectName: "minimapMCTSFollower"
        path: mctsFollowerPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.mctsFollowerPosition)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: couplingMinimapRoot.unitWidth
        radius: 3
        color: TavikTheme.teaserBlue
        label: "2"
        labelShown: false
    }

    MinimapMarker {
        id: minimapVCTSLeader

        objectName: "minimapVCTSLeader"
        path: vctsLeaderPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.vctsLeaderPosition)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: couplingMinimapRoot.unitWidth
        radius: 3
        color: TavikTheme.teaserYellow
        label: "1"
        labelShown: false
    }

    MinimapMarker {
        id: minimapVCTSFollower

        objectName: "minimapVCTSFollower"
        path: vctsFollowerPath
        fraction: trackShape.fractionAt(couplingMinimapRoot.vctsFollowerPosition)
        pathOrigin: Qt.point(trackShape.x, 0)
        width: couplingMinimapRoot.unitWidth
        radius: 3
        color: TavikTheme.teaserYellow
        label: "2"
        labelShown: false
    }

}
