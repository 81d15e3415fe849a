import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Extras 1.4
import QtQuick.Controls.Styles 1.4
import "../theme"
import "../components"
import "../scenario"
import "../top-down"
import "../components/picture-bands.mjs" as Bands
import "simulation-ssc.mjs" as FRW
import "ssc-story.mjs" as Story

// Single slip coaching in side view. The camera rides with unit 2 over a two-layer landscape;
// units 1 and 3 are drawn at a third of the distance scale, so that they stay in the picture
// while they are hundreds of metres away.
Demonstration {
    id: singleSlipCoachingRoot

    readonly property real imageWidth: width
    readonly property real imageHeight: height
    readonly property real imageScale: imageHeight / 1080
    readonly property real imageLengthMeters: 39
    readonly property int tileCount: Math.floor(FRW.Track.end / imageLengthMeters)
    readonly property real panStart: 500
    // Unit 2's horizontal offset from the screen's centre, in screen pixels.
    property real pan: -panStart
    // Bahnschrift is a Windows face; elsewhere the labels fall back to the bundle's Arial.
    readonly property string labelFontFamily: Qt.fontFamilies().indexOf("Bahnschrift SemiBold") !== -1 ? "Bahnschrift SemiBold" : "Arial"
    // Frames swapped while nothing on the page was loading, counted up to two: the second follows
    // the one that shows the page complete.
    property int framesComplete: 0

    // The drawn train picture stands for 50 m of line.
    function pixelsForDistance(meters) {
        return Math.round(meters * hstMain.width / 50);
    }

    function loading(item) {
        if (item.status === Image.Loading)
            return true;

        for (let i = 0; i < item.children.length; ++i) {
            if (loading(item.children[i]))
                return true;

        }
        return false;
    }

    function restart() {
        simLoop.start(FRW.createRun());
        pan = -panStart;
        render(0);
    }

    function render(elapsed) {
        const run = simLoop.simulation;
        const main = run.main.position;
        foreground.x = -2 * pixelsForDistance(main) + pan;
        background.x = (-pixelsForDistance(main) + pan) / 3;
        hstLead.offset = (pixelsForDistance(run.leader.position - main) + pan) / 3;
        hstFollow.offset = (pixelsForDistance(run.follower.position - main) + pan) / 3;
        hstMain.offset = pan;
        station.offset = 2 * pixelsForDistance(FRW.Track.station - main) + pan;
        // Unit 2 drifts to the centre from 10 s on and past it from 75 s on; drawn next firing.
        if (run.elapsedTime > 10 && pan < 0)
            pan += 10 * elapsed;

        if (run.elapsedTime > 75 && pan < panStart)
            pan += 10 * elapsed;

        narrationIndex = run.infoTextIndex;
        speedGauge.value = run.main.speed * 3.6;
        minimapLeader.fraction = FRW.relativePosition(run.leader.position);
        minimapFollower.fraction = FRW.relativePosition(run.follower.position);
        minimapMain.fraction = FRW.relativePosition(main);
    }

    descriptionTitle: qsTr("Single Slip Coaching")
    descriptionURL: ":/gui/slip-coaching/ssc-description.html"
    narration: FRW.narration
    nextStoryEvent: Story.nextStoryEvent
    onRestartRequested: restart()
    onRefresh: render(simLoop.refreshSeconds)
    simLoop.holdTime: resultCard.readingTime
    Component.onCompleted: restart()

    // The landscape's pictures of places not shown are decoded only once the page has been drawn
    // complete.
    Connections {
        function onFrameSwapped() {
            if (!singleSlipCoachingRoot.loading(singleSlipCoachingRoot))
                singleSlipCoachingRoot.framesComplete += 1;

        }

        target: singleSlipCoachingRoot.framesComplete < 2 ? singleSlipCoachingRoot.Window.window : null
    }

    SingleResultCard {
        id: resultCard

        objectName: "resultCard"
        parent: singleSlipCoachingRoot.notices
        anchors.horizontalCenter: parent.horizontalCenter
        run: simLoop.simulation
        shown: simLoop.holding
    }

    LandscapeLayer {
        id: background

        objectName: "background"
        anchors.bottom: parent.bottom
        width: FRW.Track.end / singleSlipCoachingRoot.imageLengthMeters * singleSlipCoachingRoot.imageWidth / 3
        height: singleSlipCoachingRoot.imageHeight
        placeCount: singleSlipCoachingRoot.tileCount
        picturePrefix: "image://webp/images/parallax/Background-"
        variantCount: 5
        tileWidth: singleSlipCoachingRoot.imageWidth
        tileHeight: singleSlipCoachingRoot.imageHeight
        // The foreground covers the window throughout a run and hides the lower rows.
        band: Bands.backdropAbove(Bands.FOREGROUND_OPAQUE_FROM)
        // The distant backdrop's soft shapes look the same from half the pixels, which saves a
        // fifth of the page's memory.
        decodeScale: 0.5
        // Drawn enlarged, where smaller levels would never be sampled.
        mipmap: false
        keepsVariants: singleSlipCoachingRoot.framesComplete >= 2
    }

    LandscapeLayer {
        id: foreground

        objectName: "foreground"
        anchors.bottom: parent.bottom
        width: FRW.Track.end / singleSlipCoachingRoot.imageLengthMeters * singleSlipCoachingRoot.imageWidth
        height: singleSlipCoachingRoot.imageHeight
        placeCount: singleSlipCoachingRoot.tileCount
        picturePrefix: "image://webp/images/parallax/Foreground-"
        variantCount: 4
        tileWidth: singleSlipCoachingRoot.imageWidth
        tileHeight: singleSlipCoachingRoot.imageHeight
        // Drawn at its decoded size, where smaller levels would never be sampled.
        mipmap: false
        keepsVariants: singleSlipCoachingRoot.framesComplete >= 2
    }

    Image {
        id: station

        property real offset: 0

        objectName: "station"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.29 * singleSlipCoachingRoot.imageHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: offset
        width: 1500 * singleSlipCoachingRoot.imageScale
        height: 125 * singleSlipCoachingRoot.imageScale
        source: "../../images/Station-large.png"
        asynchronous: true
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        // Drawn at its decoded size, where smaller levels would never be sampled.
        smooth: true
    }

    HighSpeedTrain {
        id: hstMain

        objectName: "hstMain"

        UnitLabel {
            side: -1
            text: qsTr("Unit 2")
        }

        UnitLabel {
            side: 1
            text: qsTr("Unit 2")
        }

    }

    HighSpeedTrain {
        id: hstFollow

        objectName: "hstFollow"

        UnitLabel {
            side: 1
            text: qsTr("Unit 3")
        }

    }

    HighSpeedTrain {
        id: hstLead

        objectName: "hstLead"

        UnitLabel {
            side: -1
            text: qsTr("Unit 1")
        }

    }

    MinimapFrame {
        id: miniMap

        objectName: "miniMap"
        height: 0.06 * Metrics.referenceHeight

        Item {
            id: trackShape

            objectName: "trackShape"
            anchors.centerIn: parent
            width: 0.9 * parent.width
            height: 0.9 * parent.height

            MinimapPath {
                id: trainPath

                readonly property real level: 0.5 * trackShape.height

                points: [Qt.point(0, level), Qt.point(trackShape.width * FRW.relativePosition(FRW.Track.end), level)]
            }

        }

        Item {
            id: miniMapContent

            readonly property real unitWidth: FRW.TRAIN_LENGTH / FRW.Track.end * trackShape.width

            anchors.centerIn: parent
            width: parent.width
            height: 0.9 * parent.height

            MinimapMarker {
                id: minimapStation

                objectName: "minimapStation"
                path: trainPath
                fraction: FRW.relativePosition(FRW.Track.station)
                pathOrigin: Qt.point(trackShape.x, 0)
                y: pathOrigin.y + pathPoint.y - height - 2.5
                width: miniMapContent.unitWidth
                color: TavikTheme.teaserGreen
                label: qsTr("Station")
                labelPosition: "above"
            }

            MinimapMarker {
                id: minimapFollower

                objectName: "minimapFollower"
                path: trainPath
                pathOrigin: Qt.point(trackShape.x, 0)
                // Shown only while its unit is on the line.
                visible: fraction >= 0 && fraction <= 1
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserYellow
                label: "3"
                labelPosition: "below"
            }

            MinimapMarker {
                id: minimapMain

                objectName: "minimapMain"
                path: trainPath
                pathOrigin: Qt.point(trackShape.x, 0)
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserYellow
                label: "2"
                labelPosition: "below"
            }

            MinimapMarker {
                id: minimapLeader

                objectName: "minimapLeader"
                path: trainPath
                pathOrigin: Qt.point(trackShape.x, 0)
                // Shown only while its unit is on the line.
                visible: fraction >= 0 && fraction <= 1
                width: miniMapContent.unitWidth
                radius: 3
                color: TavikTheme.teaserYellow
                label: "1"
                labelPosition: "below"
            }

        }

    }

    Item {
        id: speedDisplay

        objectName: "speedDisplay"
        anchors.horizontalCenter: parent.horizontalCenter
        y: miniMap.y - Metrics.verticalMargin * Metrics.widgetScale - height
        z: Layer.controls
        width: speedGauge.width + 2
        height: width
        transformOrigin: Item.Bottom
        scale: 0.4 * Metrics.widgetScale

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "black"
            border.color: "white"
            border.width: 2
        }

        CircularGauge {
            id: speedGauge

            objectName: "speedGauge"
            anchors.centerIn: parent
            width: 320
            height: 320
            minimumValue: 0
            maximumValue: 300

            // Whose speed it is above the needle's pivot, the unit below, both clear of the digits.
            TavikLabel {
                objectName: "speedGaugeUnitName"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0.3 * parent.height
                text: qsTr("Unit 2")
                color: "white"
                font.pixelSize: 34
            }

            TavikLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0.62 * parent.height
                text: "km/h"
                color: "white"
                font.pixelSize: 34
            }

            // Labels every 60 km/h, so that digits large enough to read from afar do not crowd.
            style: CircularGaugeStyle {
                tickmarkStepSize: 30
                labelStepSize: 60
                minorTickmarkCount: 2

                tickmarkLabel: TavikLabel {
                    text: styleData.value
                    color: "white"
                    font.pixelSize: 34
                    antialiasing: true
                }

            }

        }

    }

    // A unit's name on its picture, at a fraction of the picture's width left (side -1) or right
    // (side 1) of its centre and raised a little above it.
    component UnitLabel: Text {
        property real side

        x: parent.width / 2 + side * parent.width / 3.5 - width / 2
        y: parent.height / 2 - 10 * singleSlipCoachingRoot.imageScale - height / 2
        font.family: singleSlipCoachingRoot.labelFontFamily
        font.pointSize: 15 * singleSlipCoachingRoot.imageScale
        font.bold: true
        font.italic: true
        color: "black"
        // The picture behind turns dark at its windows.
        style: Text.Outline
        styleColor: "white"
    }

    component HighSpeedTrain: Image {
        // Horizontal offset of the picture's centre from the screen's centre.
        property real offset: 0

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.265 * singleSlipCoachingRoot.imageHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: offset
        width: 1200 * singleSlipCoachingRoot.imageScale
        height: 105 * singleSlipCoachingRoot.imageScale
        source: "../../images/HST_Complete.png"
        asynchronous: true
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        // Drawn at its decoded size, where smaller levels would never be sampled.
        smooth: true
    }

}
