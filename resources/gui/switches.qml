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

    readonly property real imageLengthMeters: 114
    readonly property int currentScenario: radioGroup.checkedButton ? radioGroup.checkedButton.scenario : FRW.DEFAULTS.scenario
    readonly property var settings: ({
        "scenario": currentScenario,
        "initialSpeedKmh": speed.current,
        "switchTime": switchTime.current
    })
    readonly property real density: FRW.getFrequency(settings) * 60 * 60
    property alias simulationSpeed: timeRow.speedSlider
    readonly property real columnsBottom: Math.max(bottomOf(scenarioColumn), bottomOf(parameterColumn))
    readonly property real controlsBottom: columnsBottom + Metrics.verticalMargin * Metrics.widgetScale
    // How far the strip's centre lies below the controls.
    readonly property real stripRoomBelowControls: view.strip.y + view.strip.height / 2 - controlsBottom
    // What the scene shows of the run, taken from it on every picture.
    property real leaderMeters: Placeholders.LEADER_METERS
    property real followerMeters: Placeholders.FOLLOWER_METERS
    property real leaderBrakeMeters: 0
    property real followerBrakeMeters: 0
    property bool entryOpen: true
    property bool exitOpen: true
    // The units' numbers, as the minimap, the badges and the captions name them.
    readonly property string leaderNumber: "1"
    readonly property string followerNumber: "2"

    function bottomOf(column) {
        return column.y + column.height * Metrics.widgetScale;
    }

    function restart() {
        simLoop.start(FRW.createRun(settings));
    }

    function update() {
        const run = simLoop.simulation;
        leaderMeters = run.leader.position;
        followerMeters = run.follower.position;
        entryOpen = !run.entrySwitchBlocked;
        exitOpen = !run.exitSwitchBlocked;
        leaderBrakeMeters = run.brakeDistance(run.leader.speed);
        followerBrakeMeters = run.brakeDistance(run.follower.speed);
        view.closeUp.follow(CloseUpSubject.closeUpSubject(run));
    }

    title: qsTr("Switches")
    descriptionURL: ":/gui/switches/description.html"
    heldTimeRow: timeRow
    Component.onCompleted: restart()

    Meadow {
    }

    TopDownView {
        id: view

        minimap: miniMap
        strip.lineLengthMeters: FRW.Track.end
        strip.y: switchesRoot.height / 2 + switchesRoot.height / 6 - view.strip.height / 2
        // Near the station the strip would grow under the controls; it stops a margin below them.
        strip.maxScale: 2 * switchesRoot.stripRoomBelowControls / view.strip.imageHeight
        closeUp.captions: ({
            "unit1": qsTr("unit 1"),
            "unit2": qsTr("unit 2"),
            "unit1EntrySwitch": qsTr("unit 1 and the separating switch"),
            "entrySignalUnits": qsTr("the red signal, unit 1 past it, unit 2 held back"),
            "entrySignalUnit1": qsTr("the red signal and unit 1 past it"),
            "units12": qsTr("units 1 and 2"),
            "units12AtStation": qsTr("units 1 and 2 at the station"),
            "exitSignalUnits": qsTr("the red signal, unit 1 past it, unit 2 at the platform"),
            "exitSignalUnit2": qsTr("unit 2 at the platform and the red signal"),
            "unit2ExitSwitch": qsTr("unit 2 at the platform and the merging switch")
        })

        SwitchesMinimap {
            id: miniMap

            objectName: "miniMap"
            switchLengthMeters: switchesRoot.imageLengthMeters
            leaderMeters: switchesRoot.leaderMeters
            followerMeters: switchesRoot.followerMeters
            entryOpen: switchesRoot.entryOpen
            exitOpen: switchesRoot.exitOpen
            leaderNumber: switchesRoot.leaderNumber
            followerNumber: switchesRoot.followerNumber
        }

        scene: Component {
            SwitchesScene {
                leaderMeters: switchesRoot.leaderMeters
                followerMeters: switchesRoot.followerMeters
                leaderBrakeMeters: switchesRoot.leaderBrakeMeters
                followerBrakeMeters: switchesRoot.followerBrakeMeters
                entryOpen: switchesRoot.entryOpen
                exitOpen: switchesRoot.exitOpen
                leaderNumber: switchesRoot.leaderNumber
                followerNumber: switchesRoot.followerNumber
            }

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
            group: radioGroup
            scenario: FRW.Scenario.TRADITIONAL
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Traditional")
            tooltipText: qsTr("Traditional switches. They require some time to change position, and during the change the track section is blocked.")
        }

        SwitchButton {
            objectName: "smartButton"
            group: radioGroup
            scenario: FRW.Scenario.SMART
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Smart")
            tooltipText: qsTr("The switches can communicate with the train directly. Therefore trains know the exact time when the switch will be released and can approach the switch according to their own braking capability. (The train must always be sure that, in case the switch fails to change, it will be able to brake before the switch.)")
        }

        SwitchButton {
            objectName: "passiveButton"
            group: radioGroup
            scenario: FRW.Scenario.PASSIVE
            checked: scenario === FRW.DEFAULTS.scenario
            text: qsTr("Passive")
            tooltipText: qsTr("The merging switch does not require any switching time and is safe by design: it does not need to confirm that it managed to change positions. The separating switch works like a smart switch.")
        }

        SwitchButton {
            objectName: "failsafeButton"
            group: radioGroup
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

}
