import QtQuick 2.15
import App 1.0
import QtQuick.Controls 2.15
import "theme"
import "components"
import "scenario"
import "top-down"
import "switches"
import "switches/simulation.js" as FRW
import "switches/close-up-subject.js" as CloseUpSubject
import "switches/result.js" as Result
import "switches/story.js" as Story
import "top-down/unit-placeholders.js" as Placeholders

// Two virtually coupled units through a station between a separating and a merging switch, seen
// from above: the switch technology sets how far apart they must run, and with it the density.
ScenarioPage {
    id: switchesRoot

    readonly property real wagonLengthMeter: 21
    readonly property real halfWagonLengthMeter: wagonLengthMeter / 2
    readonly property real imageLengthMeters: 114
    readonly property real imageWidth: width
    readonly property real imageHeight: height
    readonly property real imageScaleW: imageWidth / 3840
    readonly property real imageScaleH: imageHeight / 2160
    readonly property int currentScenario: radioGroup.checkedButton
                                           ? radioGroup.checkedButton.scenario
                                           : FRW.DEFAULTS.scenario
    readonly property var settings: ({
        scenario: currentScenario,
        initialSpeedKmh: speed.current,
        switchTime: switchTime.current
    })
    readonly property real density: FRW.getFrequency(settings) * 60 * 60
    property alias simulationSpeed: timeRow.speedSlider
    readonly property real columnsBottom: Math.max(bottomOf(scenarioColumn), bottomOf(parameterColumn))
    readonly property real controlsBottom: columnsBottom + Metrics.verticalMargin * Metrics.widgetScale

    // One scenario button with the badge that explains its technology.
    component SwitchButton: Row {
        id: switchButtonRoot

        property alias text: button.text
        property alias scenario: button.scenario
        property alias checked: button.checked
        property alias tooltipText: info.tooltipText
        readonly property alias button: button

        width: parent.width
        height: button.implicitHeight
        spacing: 5

        TavikButton {
            id: button

            // The technology, which the page reads instead of the translated text.
            property int scenario

            width: switchButtonRoot.width - info.width - switchButtonRoot.spacing
            checkable: true
            ButtonGroup.group: radioGroup
        }

        InfoPopup {
            id: info
        }
    }

    // Red dots along a unit's braking distance ahead of its front, one size on screen whatever the
    // zoom, shrinking towards the far end. Without a lane path they run straight along trackCenterY.
    component BrakePoints: Item {
        id: brakePointsRoot

        property TrackMap map
        // Screen pixels per map pixel.
        property real screenScale: map.scale
        property real frontMeter
        property real brakeDistanceMeter: 0
        property LanePath lanePath: null
        property real trackCenterY

        function pointAt(i) {
            const meters = frontMeter + i / 19 * brakeDistanceMeter;
            if (lanePath)
                return lanePath.pointAtPercent(map.meterToPercent(meters));
            return { x: map.meterToPixel(meters), y: trackCenterY };
        }

        Repeater {
            model: 20

            Circle {
                readonly property var centre: brakePointsRoot.pointAt(index)

                centerX: centre.x
                centerY: centre.y
                radius: (4 / (index / 16 + 1)) / brakePointsRoot.screenScale
                scale: Metrics.widgetScale
                color: "red"
            }
        }
    }

    // A switch's signal on a map, standing just above the through track at `x`: one size on screen
    // whatever the zoom.
    component TrackSignal: Signal {
        property TrackMap map
        // Screen pixels per map pixel.
        property real screenScale: map.scale
        readonly property real sizeScale: Metrics.widgetScale / screenScale

        y: map.upperTrackCenter - 0.2 * height * sizeScale
        transformOrigin: Item.Bottom
        scale: sizeScale
    }

    // The bottom of a scaled column of controls.
    function bottomOf(column) {
        return column.y + column.height * Metrics.widgetScale;
    }

    function restart() {
        simLoop.start(FRW.createRun(settings));
    }

    function update() {
        const run = simLoop.simulation;
        leaderTrain.trackPositionMeter = run.leader.position;
        followerTrain.trackPositionMeter = run.follower.position;
        entrySignal.open = !run.entrySwitchBlocked;
        mmEntrySignal.open = !run.entrySwitchBlocked;
        exitSignal.open = !run.exitSwitchBlocked;
        mmExitSignal.open = !run.exitSwitchBlocked;
        leaderBrakePoints.brakeDistanceMeter = run.brakeDistance(run.leader.speed);
        followerBrakePoints.brakeDistanceMeter = run.brakeDistance(run.follower.speed);
        closeUp.follow(CloseUpSubject.closeUpSubject(run));
    }

    title: qsTr("Switches")
    descriptionURL: ":/gui/switches/description.html"
    heldTimeRow: timeRow
    Component.onCompleted: restart()

    Meadow {}

    TrackMap {
        id: trackMap

        objectName: "trackMap"
        imageWidth: switchesRoot.imageWidth
        imageHeight: switchesRoot.imageHeight
        imageLengthMeters: switchesRoot.imageLengthMeters
        lineLengthMeters: FRW.Track.end
        height: imageHeight
        y: switchesRoot.height / 2 + switchesRoot.height / 6 - height / 2
        rearmost: Math.min(followerTrain.back, leaderTrain.x)
        foremost: Math.max(followerTrain.front, leaderTrain.rightEdge)
        // The follower may stand beside the leader on the second track, so only the leader is sure
        // to lie between the margins.
        minimumSpan: leaderTrain.width
        // Near the station the strip would grow under the controls; it stops a margin below them.
        maxScale: 2 * (y + height / 2 - controlsBottom) / imageHeight

        BackgroundTiles {
            id: stripBackground

            map: trackMap
            count: trackMap.trackSegments
        }

        PassingLoopTrack {
            id: loopTrack

            map: trackMap
            track: FRW.Track
        }

        TrackSignal {
            id: entrySignal

            objectName: "entrySignal"
            map: trackMap
            x: loopTrack.entrySwitchX
        }

        TrackSignal {
            id: exitSignal

            objectName: "exitSignal"
            map: trackMap
            x: loopTrack.exitSwitchX
        }

        PathTrain {
            id: followerTrain

            objectName: "followerTrain"
            number: "2"
            width: trackMap.width
            height: trackMap.height
            map: trackMap
            lanePath: loopTrack.loopLane
            trackPositionMeter: Placeholders.FOLLOWER_METERS
            halfWagonLengthMeter: switchesRoot.halfWagonLengthMeter
            carSpacingMeter: switchesRoot.wagonLengthMeter
            circleColor: TavikTheme.teaserYellow
        }

        BrakePoints {
            id: followerBrakePoints

            objectName: "followerBrakePoints"
            map: trackMap
            frontMeter: followerTrain.trackPositionMeter
            lanePath: loopTrack.loopLane
        }

        StraightTrain {
            id: leaderTrain

            objectName: "leaderTrain"
            number: "1"
            map: trackMap
            trackPositionMeter: Placeholders.LEADER_METERS
            trackCenterY: trackMap.upperTrackCenter
            circleColor: TavikTheme.teaserYellow
        }

        BrakePoints {
            id: leaderBrakePoints

            objectName: "leaderBrakePoints"
            map: trackMap
            frontMeter: leaderTrain.trackPositionMeter
            trackCenterY: trackMap.upperTrackCenter
        }

        CloseUpStretch {
            map: trackMap
            closeUp: closeUp
        }
    }

    // The same line, units and signals at a fixed scale, in the ground between the strip and the
    // minimap; the strip at its closest still leaves this band free.
    CloseUp {
        id: closeUp

        objectName: "closeUp"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin + (miniMap.height + 8) * Metrics.widgetScale
        strip: trackMap
        captions: ({
            unit1: qsTr("unit 1"),
            unit2: qsTr("unit 2"),
            unit1EntrySwitch: qsTr("unit 1 and the separating switch"),
            entrySignalUnits: qsTr("the red signal, unit 1 past it, unit 2 held back"),
            entrySignalUnit1: qsTr("the red signal and unit 1 past it"),
            units12: qsTr("units 1 and 2"),
            units12AtStation: qsTr("units 1 and 2 at the station"),
            exitSignalUnits: qsTr("the red signal, unit 1 past it, unit 2 at the platform"),
            exitSignalUnit2: qsTr("unit 2 at the platform and the red signal"),
            unit2ExitSwitch: qsTr("unit 2 at the platform and the merging switch")
        })

        BackgroundTiles {
            map: closeUp.map
            count: closeUp.map.trackSegments
            variants: stripBackground.variants
        }

        PassingLoopTrack {
            id: closeUpTrack

            map: closeUp.map
            track: FRW.Track
        }

        TrackSignal {
            objectName: "closeUpEntrySignal"
            map: closeUp.map
            screenScale: closeUp.screenScale
            x: closeUpTrack.entrySwitchX
            open: entrySignal.open
        }

        TrackSignal {
            objectName: "closeUpExitSignal"
            map: closeUp.map
            screenScale: closeUp.screenScale
            x: closeUpTrack.exitSwitchX
            open: exitSignal.open
        }

        PathTrain {
            id: closeUpFollower

            objectName: "closeUpFollower"
            number: followerTrain.number
            width: closeUp.map.width
            height: closeUp.map.height
            map: closeUp.map
            lanePath: closeUpTrack.loopLane
            trackPositionMeter: followerTrain.trackPositionMeter
            halfWagonLengthMeter: switchesRoot.halfWagonLengthMeter
            carSpacingMeter: switchesRoot.wagonLengthMeter
            markersShown: false
        }

        BrakePoints {
            map: closeUp.map
            screenScale: closeUp.screenScale
            frontMeter: closeUpFollower.trackPositionMeter
            brakeDistanceMeter: followerBrakePoints.brakeDistanceMeter
            lanePath: closeUpTrack.loopLane
        }

        StraightTrain {
            id: closeUpLeader

            objectName: "closeUpLeader"
            number: leaderTrain.number
            map: closeUp.map
            trackPositionMeter: leaderTrain.trackPositionMeter
            trackCenterY: closeUp.map.upperTrackCenter
            markersShown: false
        }

        BrakePoints {
            map: closeUp.map
            screenScale: closeUp.screenScale
            frontMeter: closeUpLeader.trackPositionMeter
            brakeDistanceMeter: leaderBrakePoints.brakeDistanceMeter
            trackCenterY: closeUp.map.upperTrackCenter
        }
    }

    ButtonGroup {
        id: radioGroup

        exclusive: true
    }

    Column {
        id: scenarioColumn

        objectName: "scenarioColumn"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        // Its gap under the title is scaled once more than the margin it derives from.
        y: Metrics.titleBottom + 2 * Metrics.verticalMargin * Metrics.widgetScale - Metrics.verticalMargin
        width: 250
        spacing: 5
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale
        z: Layer.controls

        SwitchButton {
            objectName: "traditionalButton"
            scenario: FRW.Scenario.TRADITIONAL
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Traditional")
            tooltipText: qsTr("Traditional switches. They require some time to change position, and during the change the track section is blocked.")
        }

        SwitchButton {
            objectName: "smartButton"
            scenario: FRW.Scenario.SMART
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Smart")
            tooltipText: qsTr("The switches can communicate with the train directly. Therefore trains know the exact time when the switch will be released and can approach the switch according to their own braking capability. (The train must always be sure that, in case the switch fails to change, it will be able to brake before the switch.)")
        }

        SwitchButton {
            objectName: "passiveButton"
            scenario: FRW.Scenario.PASSIVE
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Passive")
            tooltipText: qsTr("The merging switch does not require any switching time and is safe by design: it does not need to confirm that it managed to change positions. The separating switch works like a smart switch.")
        }

        SwitchButton {
            objectName: "failsafeButton"
            scenario: FRW.Scenario.FAILSAFE
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Failsafe")
            tooltipText: qsTr("Both switches have some switching time, but they assume that they always succeed in changing the position: a train can target its front end to pass over the switch directly after the switch has changed its position.")
        }
    }

    DensityChart {
        objectName: "densityChart"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        y: scenarioColumn.y + (scenarioColumn.height + 20) * Metrics.widgetScale
        width: scenarioColumn.width + 110
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale
        z: Layer.controls
        densities: Result.densitiesPerHour(speed.current, switchTime.current)
        chosen: switchesRoot.currentScenario
        fullScale: Result.highestDensityPerHour(speed.start, switchTime.start)
    }

    Column {
        id: parameterColumn

        objectName: "parameterColumn"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        y: scenarioColumn.y
        width: Metrics.referenceWidth / 4
        spacing: 5
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale
        z: Layer.controls

        ValueSlider {
            id: speed

            objectName: "speed"
            width: parameterColumn.width - 5
            title: qsTr("Train Initial Speed")
            unit: "km/h"
            start: 120
            current: FRW.DEFAULTS.initialSpeedKmh
            end: 320
            step: 10
            tooltipText: qsTr("Initial speed at which the trains approach the station.")
        }

        ValueSlider {
            id: switchTime

            objectName: "switchTime"
            width: parameterColumn.width - 5
            title: qsTr("Switch Time")
            unit: "s"
            start: 5
            current: FRW.DEFAULTS.switchTime
            end: 20
            step: 1
            tooltipText: qsTr("The time the switch requires to change its position. In the Passive mode, the switch time only applies for the first (separating) switch.")
        }

        TavikLabel {
            id: frequencyText

            objectName: "frequencyText"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 20
            bottomPadding: 20
            text: qsTr("Maximum Track Density: %1\u00A0services/hour").arg(Language.number(switchesRoot.density, 0))
            font.pointSize: 16
        }

        TimeRow {
            id: timeRow

            objectName: "timeRow"
            width: parameterColumn.width - 5
            spacing: 5
            autoOffered: true
            factorInForce: simLoop.factor
            onRestartClicked: switchesRoot.restart()
        }
    }

    RunLoop {
        id: simLoop

        objectName: "simLoop"
        speed: timeRow.runSpeed
        holdTime: resultCard.readingTime
        storyPaced: timeRow.storyPaced
        nextStoryEvent: Story.nextStoryEvent
        onRefresh: switchesRoot.update()
        onHoldOver: switchesRoot.restart()
    }

    RunNotices {
        paused: timeRow.paused && !switchesRoot.description.visible

        SwitchesResultCard {
            id: resultCard

            objectName: "resultCard"
            anchors.horizontalCenter: parent.horizontalCenter
            run: simLoop.simulation
            shown: simLoop.holding
            settingsChanged: shown && Result.settingsDiffer(run.simParameters, switchesRoot.settings)
        }
    }

    MinimapFrame {
        id: miniMap

        objectName: "miniMap"
        height: 0.06 * Metrics.referenceHeight

        PassingLoopMinimap {
            id: trackShape

            function throughPointAt(meters) {
                return trackShape.throughPath.pointAtPercent(FRW.relativePosition(meters));
            }

            objectName: "trackShape"
            anchors.centerIn: parent
            width: 0.9 * parent.width
            height: 0.9 * parent.height
            track: FRW.Track
            switchLengthMeters: switchesRoot.imageLengthMeters
            throughPath.objectName: "leaderPath"
            loopPath.objectName: "followerPath"
        }

        Item {
            id: miniMapContent

            anchors.centerIn: parent
            width: parent.width
            height: 0.9 * parent.height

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

                readonly property var p: trackShape.throughPointAt(FRW.Track.entrySwitch)

                objectName: "mmEntrySignal"
                x: trackShape.x + p.x - 0.5 * width
                y: p.y - height / 1.3
                scale: 0.4
            }

            Signal {
                id: mmExitSignal

                readonly property var p: trackShape.throughPointAt(FRW.Track.exitSwitch)

                objectName: "mmExitSignal"
                x: trackShape.x + p.x - 0.5 * width
                y: p.y - height / 1.3
                scale: 0.4
            }

            MinimapMarker {
                id: minimapLeader

                objectName: "minimapLeader"
                path: trackShape.throughPath
                // A position past the line's end counts as the end.
                fraction: FRW.relativePosition(leaderTrain.trackPositionMeter)
                pathOrigin: Qt.point(trackShape.x, 0)
                width: 12
                radius: 3
                color: TavikTheme.teaserYellow
                label: leaderTrain.number
                labelShown: false
            }

            MinimapMarker {
                id: minimapFollower

                objectName: "minimapFollower"
                path: trackShape.loopPath
                fraction: FRW.relativePosition(followerTrain.trackPositionMeter)
                pathOrigin: Qt.point(trackShape.x, 0)
                width: 12
                radius: 3
                color: TavikTheme.teaserYellow
                label: followerTrain.number
                labelPosition: "below"
                labelShown: false
            }

            MinimapLabels {
                objectName: "minimapLabels"
                markers: [minimapLeader, minimapFollower]
                obstacles: [minimapStation.labelItem, mmEntrySignal, mmExitSignal]
            }
        }
    }
}
