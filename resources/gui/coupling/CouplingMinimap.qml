import QtQuick 2.15
import QtQuick.Shapes 1.14
import App 1.0
import "../theme"
import "../components"
import "../scenario"
import "../top-down"

// The whole line of both cases at a glance: a leader's and a follower's line per case, the
// stations, and a marker per unit whose right end is the unit's front.
MinimapFrame {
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

    Rectangle {
        anchors.centerIn: couplingMinimapRoot
        width: couplingMinimapRoot.width - 2 * couplingMinimapRoot.border.width
        height: 1
        color: "white"
    }

    Shape {
        id: trackShape

        function fractionAt(meters) {
            return meters / couplingMinimapRoot.track.end;
        }

        function xAt(meters) {
            return fractionAt(meters) * width;
        }

        // A lane at level along the whole line.
        function straightLane(level) {
            return [Qt.point(0, level), Qt.point(xAt(couplingMinimapRoot.track.end), level)];
        }

        // A lane at level that past the switch moves to joinedLevel.
        function joiningLane(level, joinedLevel) {
            const track = couplingMinimapRoot.track;
            const joinedAt = xAt(track.switch + couplingMinimapRoot.switchLengthMeters);
            const beforeSwitch = [Qt.point(0, level), Qt.point(xAt(track.switch), level)];
            return beforeSwitch.concat([Qt.point(joinedAt, joinedLevel), Qt.point(xAt(track.end), joinedLevel)]);
        }

        objectName: "trackShape"
        anchors.centerIn: couplingMinimapRoot
        anchors.horizontalCenterOffset: 0.5 * couplingMinimapRoot.horizontalPadding
        width: 0.9 * couplingMinimapRoot.width
        height: 0.9 * couplingMinimapRoot.height
        // Without window multisampling its slanted lines get a multisampled layer of their own,
        // drawn again only when the lines change.
        layer.enabled: Rendering.itemSamples > 0
        layer.samples: Rendering.itemSamples
        layer.textureSize: Qt.size(width * Metrics.widgetScale, height * Metrics.widgetScale)

        MinimapPath {
            id: mctsLeaderPath

            objectName: "mctsLeaderPath"
            points: trackShape.straightLane(0.25 * trackShape.height - 3)
        }

        MinimapPath {
            id: mctsFollowerPath

            objectName: "mctsFollowerPath"
            points: trackShape.joiningLane(0.25 * trackShape.height + 3, 0.25 * trackShape.height - 3)
        }

        MinimapPath {
            id: vctsLeaderPath

            objectName: "vctsLeaderPath"
            points: trackShape.straightLane(0.75 * trackShape.height - 3)
        }

        MinimapPath {
            id: vctsFollowerPath

            objectName: "vctsFollowerPath"
            points: trackShape.joiningLane(0.75 * trackShape.height + 3, 0.75 * trackShape.height - 3)
        }
    }

    Item {
        id: miniMapContent

        readonly property real unitWidth: trackShape.xAt(couplingMinimapRoot.unitLengthMeters)
        readonly property real stationWidth: trackShape.xAt(200)

        anchors.centerIn: couplingMinimapRoot
        width: couplingMinimapRoot.width
        height: 0.9 * couplingMinimapRoot.height

        TavikLabel {
            id: mctsCaseLabel

            x: 0.5 * couplingMinimapRoot.horizontalPadding
            y: 0.25 * miniMapContent.height - height / 2
            text: "MCTS"
            font.pointSize: 10
            font.bold: true
        }

        TavikLabel {
            id: vctsCaseLabel

            x: 0.5 * couplingMinimapRoot.horizontalPadding
            y: 0.75 * miniMapContent.height - height / 2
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
            width: miniMapContent.stationWidth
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
            width: miniMapContent.stationWidth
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
            width: miniMapContent.unitWidth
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
            width: miniMapContent.unitWidth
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
            width: miniMapContent.unitWidth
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
            width: miniMapContent.unitWidth
            radius: 3
            color: TavikTheme.teaserYellow
            label: "2"
            labelShown: false
        }

        MinimapLabels {
            objectName: "minimapLabels"
            markers: [minimapMCTSLeader, minimapMCTSFollower, minimapVCTSLeader, minimapVCTSFollower]
            obstacles: [minimapMCTSStation.labelItem, minimapVCTSStation.labelItem, mctsCaseLabel,
                vctsCaseLabel]
        }
    }
}
