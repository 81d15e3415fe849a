import QtQuick 2.15
import SpeedLimits 1.0
import "theme"
import "components"
import "speed-limits"
import "speed-limits/components"

// One MCTS against the same number of VCTS units over a route whose limits the visitor sets.
// The view pans and zooms so that all trains fill the stretch between 5 % and 95 % of the width.
Item {
    id: speedLimitsRoot

    readonly property int imageWidth: app.width
    readonly property int imageHeight: app.height
    property int trackStart: 0.05 * width
    property int trackEnd: 0.95 * width
    property real leftBound: speedLimitsModel.bounds.x
    property real rightBound: speedLimitsModel.bounds.y
    property real visibleBound: Math.max(rightBound - leftBound, 1)
    property real trainSegmentLength: 50
    property real trainSegmentHeight: 12.5

    function pixelPosition(km) {
        return (km - leftBound) / visibleBound * (trackEnd - trackStart) + trackStart;
    }

    function pixelLength(km) {
        return km / visibleBound * (trackEnd - trackStart);
    }

    // The same scale as along the track, so that trains keep their proportions.
    function pixelHeight(m) {
        return m * (trackEnd - trackStart) / (visibleBound * 1000);
    }

    function travelTimeText(name, time) {
        const minutes = Math.trunc(time / 60);
        const seconds = Math.trunc(time - minutes * 60);
        return name + "\t" + (minutes + ":").padStart(3, "0") + String(seconds).padStart(2, "0");
    }

    // Places the minimap markers; a fraction f along a line lies at f times its width.
    function update() {
        const lineWidth = minimapTrack.width;
        stationMark.x = speedLimitsModel.relativePosition(speedLimitsModel.trackLength) * lineWidth
                        - stationMark.width;
        mctsMarker.x = speedLimitsModel.relativePosition(speedLimitsModel.mcts.position * 1000) * lineWidth
                       - mctsMarker.width;
        for (let i = 0; i < unitMarkers.count; ++i) {
            const marker = unitMarkers.itemAt(i);
            const fraction = speedLimitsModel.relativePosition(marker.unitPosition * 1000);
            marker.x = fraction * lineWidth - marker.width;
            // Units still behind the start line are not on the map yet.
            marker.visible = fraction > 0;
        }
    }

    anchors.fill: parent

    SpeedLimitsModel {
        id: speedLimitsModel

        objectName: "speedLimitsModel"
        // m: the route and the station beyond it.
        property real trackLength: track.totalLength * 1000 + stationLength * 1000

        function relativePosition(p) {
            return Math.min(Math.max(p / trackLength, 0), 1);
        }

        simulationSpeed: timeControl.speed
        trainLength: trainProperties.trainLength
        // The slider does not snap; the run gets the count its handle shows.
        numTrains: Math.round(trainProperties.numTrains)
    }

    Timer {
        interval: 8
        running: true
        repeat: true
        onTriggered: {
            speedLimitsModel.simulate(8);
            speedLimitsRoot.update();
        }
    }

    TavikLabel {
        id: titleLabel

        z: 1000
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: verticalMargin
        transformOrigin: Item.Top
        scale: widgetScale
        text: qsTr("Speed Limits")
        font.pointSize: 40
        font.bold: true
    }

    Rectangle {
        id: sky

        width: parent.width
        height: backdrop.y
        color: "#8AC4F2"
    }

    Image {
        id: backdrop

        width: parent.width
        height: width * 9 / 16
        y: parent.height - height + height / 2.9
        source: "../images/parallax/Background-1.webp"
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        asynchronous: true
        mipmap: true
    }

    Rectangle {
        id: ground

        y: foreground.y + foreground.height
        width: parent.width
        height: parent.height - y
        gradient: Gradient {
            GradientStop { position: 0; color: "#4A7E4D" }
            GradientStop { position: 1; color: "#3D683F" }
        }
    }

    Foreground {
        id: foreground

        objectName: "foreground"
        scene: speedLimitsRoot
        y: speedLimitsRoot.height - speedLimitsRoot.height / 6 - height
    }

    Item {
        id: signs

        y: foreground.y + foreground.height

        Repeater {
            objectName: "signs"
            model: speedLimitsModel.track

            TrackSegment {
                start: speedLimitsRoot.pixelPosition(model.start)
                length: speedLimitsRoot.pixelLength(model.length)
                speedLimit: model.speedLimit
            }
        }
    }

    Train {
        id: mctsTrain

        objectName: "mctsTrain"
        y: foreground.y + foreground.height * (1 - 0.310)
        labelPos: "top"
        circleColor: TavikTheme.teaserBlue
        numberOfTrains: speedLimitsModel.vcts.numTrains
        numberOfSegments: speedLimitsModel.mcts.length / numberOfTrains / speedLimitsRoot.trainSegmentLength
        start: speedLimitsRoot.pixelPosition(speedLimitsModel.mcts.position)
        length: speedLimitsRoot.pixelLength(speedLimitsModel.mcts.length / 1000)
        speed: speedLimitsModel.mcts.speed
        pHeight: speedLimitsRoot.pixelHeight(speedLimitsRoot.trainSegmentHeight)
    }

    Image {
        id: station

        x: speedLimitsRoot.pixelPosition(speedLimitsModel.track.totalLength)
        y: foreground.y + foreground.height * (1 - 0.292) - height
        width: speedLimitsRoot.pixelLength(6 * 0.3)
        height: speedLimitsRoot.pixelHeight(20)
        source: "../images/Station.png"
        mipmap: true
    }

    Item {
        id: vctsTrains

        y: foreground.y + foreground.height * (1 - 0.273)

        Repeater {
            objectName: "vctsTrains"
            model: speedLimitsModel.vcts

            Train {
                labelPos: "bottom"
                circleColor: TavikTheme.teaserYellow
                numberOfTrains: 1
                numberOfSegments: model.length / speedLimitsRoot.trainSegmentLength
                start: speedLimitsRoot.pixelPosition(model.position)
                length: speedLimitsRoot.pixelLength(model.length / 1000)
                speed: model.speed
                pHeight: speedLimitsRoot.pixelHeight(speedLimitsRoot.trainSegmentHeight)
            }
        }
    }

    Rectangle {
        id: minimap

        objectName: "minimap"
        z: 2000
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: verticalMargin
        width: 0.6 * referenceWidth
        height: 0.06 * referenceHeight
        transformOrigin: Item.Bottom
        scale: widgetScale
        radius: 12
        border.color: "black"
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        Item {
            id: minimapTrack

            anchors.centerIn: parent
            width: 0.925 * parent.width
            height: 0.9 * parent.height

            readonly property real mctsLine: height / 2 - 7
            readonly property real vctsLine: height / 2 + 7

            Rectangle {
                y: minimapTrack.mctsLine - 1
                width: parent.width
                height: 2
                radius: 1
                color: "black"
            }

            Rectangle {
                y: minimapTrack.vctsLine - 1
                width: parent.width
                height: 2
                radius: 1
                color: "black"
            }

            Repeater {
                model: speedLimitsModel.track

                Item {
                    x: speedLimitsModel.relativePosition(model.start * 1000) * minimapTrack.width
                    width: speedLimitsModel.relativePosition(model.length * 1000) * minimapTrack.width
                    height: minimapTrack.height

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 1
                        height: 25
                        color: "red"
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        width: 1
                        height: 25
                        color: "red"
                    }

                    TavikLabel {
                        anchors.centerIn: parent
                        text: Math.round(model.speedLimit)
                        font.pointSize: 7
                    }
                }
            }

            Rectangle {
                id: stationMark

                y: minimapTrack.mctsLine - height / 2
                width: speedLimitsModel.relativePosition(speedLimitsModel.stationLength * 1000) * minimapTrack.width
                height: 7
                border.color: "black"
                color: TavikTheme.teaserGreen

                TavikLabel {
                    anchors.left: parent.right
                    anchors.leftMargin: 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Station")
                    font.pointSize: 7
                }
            }

            Rectangle {
                id: mctsMarker

                objectName: "mctsMarker"
                y: minimapTrack.mctsLine - height / 2
                width: Math.max(6, speedLimitsModel.relativePosition(speedLimitsModel.mcts.length)
                                   * minimapTrack.width)
                height: 7
                radius: 3
                border.color: "black"
                color: TavikTheme.teaserBlue

                TavikLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    text: "MCTS"
                    font.pointSize: 7
                }
            }

            Repeater {
                id: unitMarkers

                objectName: "unitMarkers"
                model: speedLimitsModel.vcts

                Rectangle {
                    readonly property real unitPosition: model.position

                    y: minimapTrack.vctsLine - height / 2
                    width: Math.max(6, speedLimitsModel.relativePosition(model.length) * minimapTrack.width)
                    height: 7
                    radius: 3
                    visible: false
                    border.color: "black"
                    color: TavikTheme.teaserYellow

                    TavikLabel {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.bottom
                        text: index + 1
                        font.pointSize: 7
                    }
                }
            }
        }
    }

    NextSpeedLimits {
        id: nextSpeedLimits

        objectName: "nextSpeedLimits"
        anchors.left: parent.left
        anchors.leftMargin: horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: verticalMargin + (titleLabel.height + titleLabel.anchors.topMargin) * widgetScale
        width: 0.5 * referenceWidth
        transformOrigin: Item.TopLeft
        scale: widgetScale
        track: speedLimitsModel.nextTrack
    }

    TimeControl {
        id: timeControl

        objectName: "timeControl"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: nextSpeedLimits.anchors.topMargin
        width: 0.25 * referenceWidth
        transformOrigin: Item.TopRight
        scale: widgetScale
        onRestartClicked: speedLimitsModel.nextRun()
    }

    TrainProperties {
        id: trainProperties

        objectName: "trainProperties"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: verticalMargin + timeControl.height * widgetScale + timeControl.anchors.topMargin
        width: 0.25 * referenceWidth
        transformOrigin: Item.TopRight
        scale: widgetScale
        segmentLength: speedLimitsRoot.trainSegmentLength
    }

    Column {
        id: travelTimes

        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: verticalMargin + trainProperties.height * widgetScale
                           + trainProperties.anchors.topMargin
        width: 0.25 * referenceWidth
        transformOrigin: Item.TopRight
        scale: widgetScale
        spacing: 15

        TavikLabel {
            text: qsTr("Time to the station (mm:ss):")
            font.pointSize: 16
            font.bold: true
        }

        TavikLabel {
            objectName: "mctsTime"
            text: speedLimitsRoot.travelTimeText("MCTS:", speedLimitsModel.mctsTime)
            font.pointSize: 16
        }

        TavikLabel {
            objectName: "vctsTime"
            text: speedLimitsRoot.travelTimeText("VCTS:", speedLimitsModel.vctsTime)
            font.pointSize: 16
        }
    }

    TavikButton {
        id: infoButton

        objectName: "infoButton"
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1.5 * verticalMargin + returnButton.height * widgetScale
        transformOrigin: Item.BottomRight
        scale: widgetScale
        text: qsTr("Show Info")
        onClicked: description.open()
    }

    ScenarioDescription {
        id: description

        objectName: "description"
        z: 3000
        title: qsTr("Speed Limits")
        descriptionURL: ":/gui/speed-limits/description.html"
        onOpened: timeControl.setSpeed(0)
        onClosed: timeControl.setSpeed(10)
    }

    ReturnToOverviewButton {
        id: returnButton

        z: 3001
        anchors.right: parent.right
        anchors.rightMargin: horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: verticalMargin
    }
}
