import QtQuick 2.15
import QtQuick.Shapes 1.14
import "theme"
import "components"
import "scenario"
import "top-down"
import "coupling/simulation.js" as FRW

// Station stop with joining seen from above: the MCTS case on the upper lane, the VCTS case on
// the lower one, the figures the saved time buys in the table above them.
Item {
    id: couplingRoot

    readonly property var simParams: FRW.getSimParams(couplingTime.current, headwayTime.current,
                                                      fixDistance.current, switchTime.current,
                                                      stopTime.current, robustness.current,
                                                      gainDistribution.current / 100)
    readonly property real wagonLengthMeter: 21
    readonly property real halfWagonLengthMeter: wagonLengthMeter / 2
    readonly property real imageLengthMeters: 114
    readonly property int trackSegments: Math.floor(FRW.Track.end / imageLengthMeters)
    readonly property real imageWidth: width
    readonly property real imageHeight: height
    readonly property real imageScaleW: imageWidth / 3840
    readonly property real imageScaleH: imageHeight / 2160
    property alias simulationSpeed: timeRow.speedSlider

    component TableGridCell: Rectangle {
        id: tableGridCellRoot

        property alias text: cellText.text
        property alias bold: cellText.font.bold
        property alias italic: cellText.font.italic
        property int alignment: Text.AlignHCenter

        width: 1550 / 4
        height: 30
        color: TavikTheme.backgroundLightGrey
        border.color: "black"

        TavikLabel {
            id: cellText

            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            horizontalAlignment: tableGridCellRoot.alignment
            verticalAlignment: Text.AlignVCenter
            font.pointSize: 16
        }
    }

    // One lane of the map: landscape, track pieces and the path its follower keeps to. The lane's
    // two units are added to it by the scene.
    component Track: Item {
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
            source: "../images/top-down/E2-Doppelschiene TV.webp"
        }

        TrackSection {
            map: trackRoot.map
            startMeters: trackRoot.frwTrack.start
            endMeters: trackRoot.frwTrack.switch - trackRoot.map.imageLengthMeters
            source: "../images/top-down/E2-Doppelschiene TV.webp"
        }

        TrackSection {
            id: mergingSwitch

            map: trackRoot.map
            startMeters: trackRoot.frwTrack.switch - trackRoot.map.imageLengthMeters
            endMeters: trackRoot.frwTrack.switch
            source: "../images/top-down/E2-Weiche 2zu1-TopView.webp"
        }

        TrackSection {
            map: trackRoot.map
            startMeters: trackRoot.frwTrack.station - 2 * trackRoot.map.imageLengthMeters
            endMeters: trackRoot.frwTrack.station
            source: "../images/top-down/E6-Bahnhof-Doppel.webp"
        }

        TrackSection {
            id: singleTrack

            map: trackRoot.map
            startMeters: trackRoot.frwTrack.switch
            endMeters: trackRoot.frwTrack.end
            source: "../images/top-down/E2-Einzelschiene TV.webp"
        }

        TrackSection {
            map: trackRoot.map
            startMeters: trackRoot.frwTrack.end
            endMeters: trackRoot.frwTrack.end + (trackRoot.extraImages - 1) * trackRoot.map.imageLengthMeters
            source: "../images/top-down/E2-Einzelschiene TV.webp"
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

    function restart() {
        FRW.createSimulation(couplingTime.current, headwayTime.current, fixDistance.current,
                             switchTime.current, stopTime.current, robustness.current,
                             gainDistribution.current / 100);
        simLoop.simulation = FRW.simulation;
        simLoop.wait = 0;
        simLoop.tick = 0;
    }

    // The minimap marker's right end is the unit's front.
    function placeUnitMarker(marker, path, position) {
        const p = path.pointAtPercent(FRW.relativePosition(position));
        marker.x = trackShape.x + p.x - marker.width;
        marker.y = p.y - marker.height / 2;
    }

    function update() {
        const run = FRW.simulation;
        mctsTrainA.trackPositionMeter = run.mctsFollower.position;
        vctsTrainA.trackPositionMeter = run.vctsFollower.position;
        mctsTrainB.trackPositionMeter = run.mctsLeader.position;
        vctsTrainB.trackPositionMeter = run.vctsLeader.position;
        placeUnitMarker(minimapMCTSLeader, mctsLeaderPath, run.mctsLeader.position);
        placeUnitMarker(minimapMCTSFollower, mctsFollowerPath, run.mctsFollower.position);
        placeUnitMarker(minimapVCTSLeader, vctsLeaderPath, run.vctsLeader.position);
        placeUnitMarker(minimapVCTSFollower, vctsFollowerPath, run.vctsFollower.position);
    }

    Component.onCompleted: restart()

    Rectangle {
        width: parent.width
        height: parent.height * 2 / 3
        color: "#739535"
    }

    Rectangle {
        y: parent.height * 2 / 3
        width: parent.width
        height: parent.height - y
        color: "#517832"
    }

    TrackMap {
        id: trackMap

        readonly property var frwTrack: FRW.Track

        objectName: "trackMap"
        imageWidth: couplingRoot.imageWidth
        imageHeight: couplingRoot.imageHeight
        imageLengthMeters: couplingRoot.imageLengthMeters
        lineLengthMeters: FRW.Track.end
        height: 2 * imageHeight
        y: couplingRoot.height / 2 + couplingRoot.height / 6 - height / 2
        rearmost: Math.min(mctsTrainA.back, vctsTrainA.back)
        foremost: Math.max(mctsTrainB.rightEdge, vctsTrainB.rightEdge)
        viewFraction: 0.7
        maxScale: 0.15

        Track {
            id: mctsTrack

            objectName: "mctsTrack"
            map: trackMap

            PathTrain {
                id: mctsTrainA

                objectName: "mctsTrainA"
                width: mctsTrack.width
                height: mctsTrack.height
                map: trackMap
                lanePath: mctsTrack.trackPath
                trackPositionMeter: 5 * couplingRoot.wagonLengthMeter
                halfWagonLengthMeter: couplingRoot.halfWagonLengthMeter
                carSpacingMeter: couplingRoot.wagonLengthMeter
                circleColor: TavikTheme.teaserBlue
                hiddenBeforeStart: true
            }

            StraightTrain {
                id: mctsTrainB

                objectName: "mctsTrainB"
                map: trackMap
                trackPositionMeter: 268
                trackCenterY: mctsTrack.upperTrackCenter
                circleColor: TavikTheme.teaserBlue
            }
        }

        Track {
            id: vctsTrack

            objectName: "vctsTrack"
            y: couplingRoot.imageHeight
            map: trackMap

            PathTrain {
                id: vctsTrainA

                objectName: "vctsTrainA"
                width: vctsTrack.width
                height: vctsTrack.height
                map: trackMap
                lanePath: vctsTrack.trackPath
                trackPositionMeter: 5 * couplingRoot.wagonLengthMeter
                halfWagonLengthMeter: couplingRoot.halfWagonLengthMeter
                carSpacingMeter: couplingRoot.wagonLengthMeter
                circleColor: TavikTheme.teaserYellow
                hiddenBeforeStart: true
            }

            StraightTrain {
                id: vctsTrainB

                objectName: "vctsTrainB"
                map: trackMap
                trackPositionMeter: 268
                trackCenterY: vctsTrack.upperTrackCenter
                circleColor: TavikTheme.teaserYellow
            }
        }

        Rectangle {
            x: -trackMap.width
            y: couplingRoot.imageHeight
            z: 100
            width: 3 * trackMap.width
            height: 4 / trackMap.scale
            color: "black"
        }
    }

    TavikLabel {
        id: titleLabel

        anchors.top: parent.top
        anchors.topMargin: verticalMargin
        anchors.horizontalCenter: parent.horizontalCenter
        transformOrigin: Item.Top
        scale: widgetScale
        z: 1000
        text: "Coupling"
        font.pointSize: 40
        font.bold: true
    }

    Rectangle {
        id: sliderGridFrame

        anchors.horizontalCenter: parent.horizontalCenter
        y: verticalMargin / 2 + (titleLabel.height + verticalMargin) * widgetScale
        width: app.referenceWidth - 2 * horizontalMargin / widgetScale
        height: sliderGrid.height + verticalMargin
        transformOrigin: Item.Top
        scale: widgetScale
        z: 1000
        radius: 5
        color: TavikTheme.backgroundLightGrey
        border.color: "black"

        Grid {
            id: sliderGrid

            readonly property real cellWidth: (width - 3 * spacing) / 4

            x: horizontalMargin / 2
            y: verticalMargin / 2
            width: parent.width - horizontalMargin
            columns: 4
            spacing: 10

            ValueSlider {
                id: couplingTime

                objectName: "couplingTime"
                width: sliderGrid.cellWidth
                title: "Mechanical Coupling Time"
                unit: "s"
                start: 60
                current: 120
                end: 180
                step: 10
                tooltipText: "The time trains require to mechanically couple."
            }

            ValueSlider {
                id: headwayTime

                objectName: "headwayTime"
                width: sliderGrid.cellWidth
                title: "VCTS Headway"
                unit: "s"
                start: 1
                current: 3
                end: 5
                step: 1
                tooltipText: "The headway that trains inside the VCTS will keep from each other."
            }

            ValueSlider {
                id: fixDistance

                objectName: "fixDistance"
                width: sliderGrid.cellWidth
                title: "VCTS Fixed Distance"
                unit: "m"
                start: 1
                current: 3
                end: 5
                step: 1
                tooltipText: "The distance that trains inside the VCTS will keep from each other in standstill."
            }

            ValueSlider {
                id: switchTime

                objectName: "switchTime"
                width: sliderGrid.cellWidth
                title: "Switch Time"
                unit: "s"
                start: 1
                current: 10
                end: 20
                step: 1
                tooltipText: "The time required by the switch to change position safely."
            }

            ValueSlider {
                id: stopTime

                objectName: "stopTime"
                width: sliderGrid.cellWidth
                title: "Stop Time"
                unit: "s"
                start: 30
                current: 60
                end: 180
                step: 10
                tooltipText: "Time the trains will provide for disembark and embarking passengers."
            }

            ValueSlider {
                id: robustness

                objectName: "robustness"
                width: sliderGrid.cellWidth
                title: "Initial Line Robustness"
                unit: "s"
                start: 0
                current: 300
                end: 600
                step: 10
                tooltipText: "Buffer between trains, to mitgate unpredictable delays. A delay smaller than the line robustness will not impact the next train on the line."
            }

            ValueSlider {
                id: gainDistribution

                objectName: "gainDistribution"
                width: sliderGrid.cellWidth
                title: "Gain Distribution"
                unit: "%"
                start: 0
                current: 50
                end: 100
                step: 10
                tooltipText: "The extra time that is gained with VCTS is distributed by increasing the line robustness or increasing the track capacity. 100% means all the gain will be used to increase track capacity."
            }
        }
    }

    Grid {
        id: resultGrid

        anchors.horizontalCenter: parent.horizontalCenter
        y: verticalMargin / 2 + sliderGridFrame.height * widgetScale + sliderGridFrame.y
        width: 1550
        columns: 4
        transformOrigin: Item.Top
        scale: widgetScale
        z: 1000

        TableGridCell {
            text: "Results"
            bold: true
            italic: true
        }

        TableGridCell {
            text: "MCTS"
            bold: true
        }

        TableGridCell {
            text: "VCTS"
            bold: true
        }

        TableGridCell {
            text: "Change"
            bold: true
        }

        TableGridCell {
            text: "Robustness [mm:ss]"
            bold: true
            alignment: Text.AlignLeft
        }

        TableGridCell {
            objectName: "mctsRobustnessCell"
            text: FRW.toMinutesTime(couplingRoot.simParams.mctsRobustness)
            alignment: Text.AlignRight
        }

        TableGridCell {
            objectName: "vctsRobustnessCell"
            text: FRW.toMinutesTime(couplingRoot.simParams.vctsRobustness)
            alignment: Text.AlignRight
        }

        TableGridCell {
            objectName: "robustnessChangeCell"
            text: FRW.robustnessChangeText(couplingRoot.simParams)
            alignment: Text.AlignRight
        }

        TableGridCell {
            text: "Track Density [services/hour]"
            bold: true
            alignment: Text.AlignLeft
        }

        TableGridCell {
            objectName: "mctsDensityCell"
            text: couplingRoot.simParams.mctsDensity.toFixed(2)
            alignment: Text.AlignRight
        }

        TableGridCell {
            objectName: "vctsDensityCell"
            text: couplingRoot.simParams.vctsDensity.toFixed(2)
            alignment: Text.AlignRight
        }

        TableGridCell {
            objectName: "densityChangeCell"
            text: couplingRoot.simParams.densityImprovement.toFixed(2) + "%"
            alignment: Text.AlignRight
        }
    }

    TimeRow {
        id: timeRow

        objectName: "timeRow"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        y: verticalMargin / 2 + resultGrid.height * widgetScale + resultGrid.y
        width: app.referenceWidth / 4
        transformOrigin: Item.TopRight
        scale: widgetScale
        z: 1000
        onRestartClicked: couplingRoot.restart()
    }

    RunLoop {
        id: simLoop

        objectName: "simLoop"
        speed: timeRow.speed
        onRefresh: couplingRoot.update()
        onHoldOver: couplingRoot.restart()
    }

    MinimapFrame {
        id: miniMap

        objectName: "miniMap"
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 2 * parent.border.width
            height: 1
            color: "white"
        }

        Shape {
            id: trackShape

            function getXFromPercent(p) {
                return p * width;
            }

            objectName: "trackShape"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 0.5 * horizontalMargin
            width: 0.9 * parent.width
            height: 0.9 * parent.height

            MinimapPath {
                id: mctsLeaderPath

                objectName: "mctsLeaderPath"
                points: [
                    Qt.point(0, 0.25 * trackShape.height - 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.end)),
                             0.25 * trackShape.height - 3)
                ]
            }

            MinimapPath {
                id: mctsFollowerPath

                objectName: "mctsFollowerPath"
                points: [
                    Qt.point(0, 0.25 * trackShape.height + 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.switch)),
                             0.25 * trackShape.height + 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.switch + couplingRoot.imageLengthMeters)),
                             0.25 * trackShape.height - 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.end)),
                             0.25 * trackShape.height - 3)
                ]
            }

            MinimapPath {
                id: vctsLeaderPath

                objectName: "vctsLeaderPath"
                points: [
                    Qt.point(0, 0.75 * trackShape.height - 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.end)),
                             0.75 * trackShape.height - 3)
                ]
            }

            MinimapPath {
                id: vctsFollowerPath

                objectName: "vctsFollowerPath"
                points: [
                    Qt.point(0, 0.75 * trackShape.height + 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.switch)),
                             0.75 * trackShape.height + 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.switch + couplingRoot.imageLengthMeters)),
                             0.75 * trackShape.height - 3),
                    Qt.point(trackShape.getXFromPercent(FRW.relativePosition(FRW.Track.end)),
                             0.75 * trackShape.height - 3)
                ]
            }
        }

        Item {
            id: miniMapContent

            readonly property real unitWidth: FRW.TRAIN_LENGTH / FRW.Track.end * trackShape.width
            readonly property real stationWidth: 200 / FRW.Track.end * trackShape.width

            anchors.centerIn: parent
            width: parent.width
            height: 0.9 * parent.height

            TavikLabel {
                x: 0.5 * horizontalMargin
                y: 0.25 * miniMapContent.height - height / 2
                text: "MCTS"
                font.pointSize: 10
                font.bold: true
            }

            TavikLabel {
                x: 0.5 * horizontalMargin
                y: 0.75 * miniMapContent.height - height / 2
                text: "VCTS"
                font.pointSize: 10
                font.bold: true
            }

            MinimapMarker {
                id: minimapMCTSStation

                readonly property var p: mctsLeaderPath.pointAtPercent(FRW.relativePosition(FRW.Track.station))

                objectName: "minimapMCTSStation"
                x: trackShape.x + p.x - width
                y: p.y + 2.5
                width: miniMapContent.stationWidth
                color: TavikTheme.teaserGreen
                label: "Station"
                labelPosition: "below"
            }

            MinimapMarker {
                id: minimapVCTSStation

                readonly property var p: vctsLeaderPath.pointAtPercent(FRW.relativePosition(FRW.Track.station))

                objectName: "minimapVCTSStation"
                x: trackShape.x + p.x - width
                y: p.y + 2.5
                width: miniMapContent.stationWidth
                color: TavikTheme.teaserGreen
                label: "Station"
                labelPosition: "below"
            }

            MinimapMarker {
                id: minimapMCTSLeader

                objectName: "minimapMCTSLeader"
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserBlue
                label: "1"
            }

            MinimapMarker {
                id: minimapMCTSFollower

                objectName: "minimapMCTSFollower"
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserBlue
                label: "2"
            }

            MinimapMarker {
                id: minimapVCTSLeader

                objectName: "minimapVCTSLeader"
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserYellow
                label: "1"
            }

            MinimapMarker {
                id: minimapVCTSFollower

                objectName: "minimapVCTSFollower"
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserYellow
                label: "2"
            }
        }
    }

    TavikButton {
        id: showInfoButton

        objectName: "showInfoButton"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1.5 * verticalMargin + returnButton.height * widgetScale
        transformOrigin: Item.BottomRight
        scale: widgetScale
        z: 1000
        text: "Show Info"
        onClicked: description.open()
    }

    ScenarioDescription {
        id: description

        objectName: "description"
        z: 3000
        title: "Coupling"
        descriptionURL: ":/gui/coupling/description.html"
        onOpened: timeRow.speed = 0
        onClosed: timeRow.speed = 1
    }

    ReturnToOverviewButton {
        id: returnButton

        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: verticalMargin
        z: 3001
    }
}
