import QtQuick 2.15
import SpeedLimits 1.0
import "theme"
import "components"
import "scenario"
import "top-down"
import "speed-limits"
import "speed-limits/components"
import "components/picture-bands.mjs" as Bands
import "speed-limits/result.js" as Result
import "scenario/story-pace.mjs" as Pace

// One MCTS against the same number of VCTS units over a route whose limits the visitor sets.
// The view pans and zooms so that all trains fill the stretch between 5 % and 95 % of the width.
ScenarioPage {
    id: speedLimitsRoot

    readonly property int imageWidth: Metrics.windowWidth
    readonly property int imageHeight: Metrics.windowHeight
    property int trackStart: 0.05 * width
    property int trackEnd: 0.95 * width
    property real leftBound: speedLimitsModel.bounds.x
    property real rightBound: speedLimitsModel.bounds.y
    // The narrowest stretch of route the view shows, in km.
    readonly property real narrowestViewKM: 1
    property real visibleBound: Math.max(rightBound - leftBound, narrowestViewKM)
    property real trainSegmentLength: 50
    property real trainSegmentHeight: 12.5
    // The tallest a car is drawn, at the narrowest view.
    readonly property real largestCarHeight: trainSegmentHeight * (trackEnd - trackStart) / (narrowestViewKM * 1000)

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

    // A running clock until the set arrives, then its arrival.
    function clockText(name, arrival) {
        return travelTimeText(name, Result.clockTime(arrival, speedLimitsModel.simulationTime));
    }

    // Just below a scaled box hanging from the page's top.
    function below(box) {
        return Metrics.verticalMargin + box.height * Metrics.widgetScale + box.anchors.topMargin;
    }

    title: qsTr("Speed Limits")
    descriptionURL: ":/gui/speed-limits/description.html"
    heldTimeRow: timeControl
    runningSpeed: 10
    showInfoButton.objectName: "infoButton"
    anchors.fill: parent

    SpeedLimitsModel {
        id: speedLimitsModel

        // m: the route and the station beyond it.
        property real trackLength: track.totalLength * 1000 + stationLength * 1000

        function relativePosition(p) {
            return Math.min(Math.max(p / trackLength, 0), 1);
        }

        objectName: "speedLimitsModel"
        simulationSpeed: timeControl.speed
        trainLength: trainProperties.trainLength
        // The slider does not snap; the run gets the count its handle shows.
        numTrains: Math.round(trainProperties.numTrains)
        restartPause: resultCard.readingTime / 1000
    }

    PacedTimer {
        id: simulationTimer

        // While the story sets the pace: the model's steps at the running speed, more or fewer of
        // them a second.
        property var storyPace: null
        // No faster than the slider goes: the view zooms out to the whole train sets, so that on
        // the long cruise the scenery still passes at about a window's width a second.
        readonly property real highestFactor: timeControl.maximumSpeed

        function startStory() {
            storyPace = timeControl.storyPaced ? new Pace.StoryPace((run) => {
                return run.elapsedTime + speedLimitsModel.nextStoryEventIn;
            }, null, highestFactor) : null;
            pacer.rate = 1;
        }

        objectName: "simulationTimer"
        interval: 8
        onStep: speedLimitsModel.simulate(interval)
        onFired: {
            if (!storyPace || timeControl.speed <= 0)
                return ;

            const run = {
                "elapsedTime": speedLimitsModel.simulatedSeconds,
                "infoTextIndex": 0
            };
            // A falling clock is a new run, with a story of its own.
            if (run.elapsedTime < storyPace.time)
                startStory();

            pacer.rate = storyPace.factorFor(run) / timeControl.speed;
        }
    }

    Connections {
        function onStoryPacedChanged() {
            simulationTimer.startStory();
        }

        target: timeControl
    }

    VisitorRunWatch {
        finished: speedLimitsModel.runFinished
        paused: timeControl.speed <= 0
    }

    Rectangle {
        id: sky

        width: parent.width
        height: backdrop.y
        color: TavikTheme.skyBlue
    }

    Tile {
        id: backdrop

        // The share of its height that lies below the scene's bottom edge and is never drawn.
        readonly property real sunkenShare: 1 / 2.9

        width: parent.width
        tileHeight: width * 9 / 16
        tileY: parent.height - tileHeight + sunkenShare * tileHeight
        picture: "image://webp/images/parallax/Background-1.webp"
        band: Bands.backdropAbove(1 - sunkenShare)
    }

    Rectangle {
        id: ground

        y: foreground.y + foreground.height
        width: parent.width
        height: parent.height - y

        gradient: Gradient {
            GradientStop {
                position: 0
                color: TavikTheme.meadowTopGreen
            }

            GradientStop {
                position: 1
                color: TavikTheme.meadowBottomGreen
            }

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
        y: foreground.y + foreground.height * (1 - 0.31)
        labelPos: "top"
        circleColor: TavikTheme.teaserBlue
        numberOfTrains: speedLimitsModel.vcts.numTrains
        numberOfSegments: speedLimitsModel.mcts.length / numberOfTrains / speedLimitsRoot.trainSegmentLength
        start: speedLimitsRoot.pixelPosition(speedLimitsModel.mcts.position)
        length: speedLimitsRoot.pixelLength(speedLimitsModel.mcts.length / 1000)
        speed: speedLimitsModel.mcts.speed
        pHeight: speedLimitsRoot.pixelHeight(speedLimitsRoot.trainSegmentHeight)
        largestCarHeight: speedLimitsRoot.largestCarHeight
    }

    Image {
        id: station

        x: speedLimitsRoot.pixelPosition(speedLimitsModel.track.totalLength)
        y: foreground.y + foreground.height * (1 - 0.292) - height
        width: speedLimitsRoot.pixelLength(6 * 0.3)
        height: speedLimitsRoot.pixelHeight(20)
        source: "../images/Station.png"
        asynchronous: true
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
                largestCarHeight: speedLimitsRoot.largestCarHeight
            }

        }

    }

    MinimapFrame {
        id: minimap

        objectName: "minimap"
        height: 0.06 * Metrics.referenceHeight

        Item {
            id: minimapTrack

            readonly property real mctsLine: height / 2 - 7
            readonly property real vctsLine: height / 2 + 7

            anchors.centerIn: parent
            width: 0.925 * parent.width
            height: 0.9 * parent.height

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

                    // On the frame's grey, which covers the two lines behind the number.
                    TavikLabel {
                        anchors.centerIn: parent
                        text: Math.round(model.speedLimit)
                        font.pointSize: 9

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: -1
                            z: -1
                            color: TavikTheme.backgroundLightGrey
                        }

                    }

                }

            }

            // Markers stand with their right edge at the fraction of the line they have reached.
            MinimapMarker {
                id: stationMark

                x: speedLimitsModel.relativePosition(speedLimitsModel.trackLength) * minimapTrack.width - width
                y: minimapTrack.mctsLine - height / 2
                width: speedLimitsModel.relativePosition(speedLimitsModel.stationLength * 1000) * minimapTrack.width
                color: TavikTheme.teaserGreen
                label: qsTr("Station")
                labelPosition: "above"
            }

            MinimapMarker {
                id: mctsMarker

                objectName: "mctsMarker"
                x: speedLimitsModel.relativePosition(speedLimitsModel.mcts.position * 1000) * minimapTrack.width - width
                y: minimapTrack.mctsLine - height / 2
                width: Math.max(6, speedLimitsModel.relativePosition(speedLimitsModel.mcts.length) * minimapTrack.width)
                radius: 3
                color: TavikTheme.teaserBlue
                label: "MCTS"
                labelShown: false
            }

            Repeater {
                id: unitMarkers

                objectName: "unitMarkers"
                model: speedLimitsModel.vcts

                MinimapMarker {
                    readonly property real fraction: speedLimitsModel.relativePosition(model.position * 1000)

                    x: fraction * minimapTrack.width - width
                    y: minimapTrack.vctsLine - height / 2
                    width: Math.max(6, speedLimitsModel.relativePosition(model.length) * minimapTrack.width)
                    radius: 3
                    // Units still behind the start line are not on the map yet.
                    visible: fraction > 0
                    color: TavikTheme.teaserYellow
                    label: index + 1
                    labelPosition: "below"
                    labelShown: false
                }

            }

            MinimapLabels {
                objectName: "minimapLabels"
                markers: [mctsMarker].concat(Array.from({
                    "length": unitMarkers.count
                }, (_, i) => {
                    return unitMarkers.itemAt(i);
                }).filter(Boolean))
                obstacles: [stationMark.labelItem]
            }

        }

    }

    NextSpeedLimits {
        id: nextSpeedLimits

        objectName: "nextSpeedLimits"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        anchors.top: parent.top
        // Its gap under the title is scaled once more than the margin it derives from.
        anchors.topMargin: Metrics.titleBottom + Metrics.verticalMargin * Metrics.widgetScale
        width: 0.5 * Metrics.referenceWidth
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale
        track: speedLimitsModel.nextTrack
    }

    TimeRow {
        id: timeControl

        objectName: "timeControl"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: nextSpeedLimits.anchors.topMargin
        width: 0.25 * Metrics.referenceWidth
        buttonBottomMargin: 8
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        speedSlider.objectName: "speedSlider"
        rewindButton.objectName: "restartButton"
        autoOffered: true
        factorInForce: speed * simulationTimer.pacer.rate
        onRestartClicked: speedLimitsModel.nextRun()
    }

    TrainProperties {
        id: trainProperties

        objectName: "trainProperties"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: speedLimitsRoot.below(timeControl)
        width: 0.25 * Metrics.referenceWidth
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        segmentLength: speedLimitsRoot.trainSegmentLength
    }

    Column {
        id: travelTimes

        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.top: parent.top
        anchors.topMargin: speedLimitsRoot.below(trainProperties)
        width: 0.25 * Metrics.referenceWidth
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        spacing: 15

        TavikLabel {
            text: qsTr("Time to the station (mm:ss):")
            font.pointSize: 16
            font.bold: true
        }

        TavikLabel {
            objectName: "mctsTime"
            text: speedLimitsRoot.clockText("MCTS:", speedLimitsModel.mctsArrival)
            font.pointSize: 16
            font.bold: speedLimitsModel.mctsArrival >= 0
        }

        TavikLabel {
            objectName: "vctsTime"
            text: speedLimitsRoot.clockText("VCTS:", speedLimitsModel.vctsArrival)
            font.pointSize: 16
            font.bold: speedLimitsModel.vctsArrival >= 0
        }

        TavikLabel {
            objectName: "nextRunNote"
            width: parent.width
            visible: speedLimitsModel.nextRunPending
            text: qsTr("Changed settings take effect on the next run.")
            wrapMode: Text.WordWrap
            font.pointSize: 12
            font.italic: true
        }

    }

    RunNotices {
        paused: timeControl.paused && !speedLimitsRoot.description.visible

        SpeedLimitsResultCard {
            id: resultCard

            objectName: "resultCard"
            anchors.horizontalCenter: parent.horizontalCenter
            mctsArrival: speedLimitsModel.mctsArrival
            vctsArrival: speedLimitsModel.vctsArrival
            units: speedLimitsModel.vcts.numTrains
            unitLength: speedLimitsModel.mcts.length / Math.max(1, units)
            timeText: (seconds) => {
                return speedLimitsRoot.travelTimeText("", seconds).trim();
            }
        }

        TrainSetLegend {
            objectName: "trainSetLegend"
        }

    }

}
