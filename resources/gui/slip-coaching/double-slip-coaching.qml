import QtQuick 2.15
import "../theme"
import "../components"
import "../scenario"
import "../top-down"
import "simulation-dsc.mjs" as FRW
import "close-up-subject-dsc.mjs" as CloseUpSubject
import "dsc-story.mjs" as Story

// Double slip coaching seen from above: one line with a second track along the station between
// the separating and the merging switch. The long section takes the second track; the short
// units keep to the through track and are drawn straight.
Demonstration {
    id: doubleSlipCoachingRoot

    readonly property real imageLengthMeters: 114
    // What the scene shows of the run, taken from it on every picture: the front positions of the
    // long section (A) and the short units (B to D from the back).
    property real trainAMeters: FRW.LONG_TRAIN_LENGTH
    property real trainBMeters: FRW.LONG_TRAIN_LENGTH + FRW.HEADWAY + FRW.SHORT_TRAIN_LENGTH
    property real trainCMeters: FRW.LONG_TRAIN_LENGTH + 2 * FRW.HEADWAY + 2 * FRW.SHORT_TRAIN_LENGTH
    property real trainDMeters: FRW.LONG_TRAIN_LENGTH + 3 * FRW.HEADWAY + 3 * FRW.SHORT_TRAIN_LENGTH
    // The units' numbers, as the minimap, the badges and the captions name them: the long section
    // is 1, the short units 2 to 4 from the front.
    readonly property string trainANumber: "1"
    readonly property string trainBNumber: "4"
    readonly property string trainCNumber: "3"
    readonly property string trainDNumber: "2"

    function restart() {
        simLoop.start(FRW.createRun());
        render();
    }

    function render() {
        const run = simLoop.simulation;
        trainAMeters = run.trainA.position;
        trainBMeters = run.trainB.position;
        trainCMeters = run.trainC.position;
        trainDMeters = run.trainD.position;
        narrationIndex = run.infoTextIndex;
        view.closeUp.follow(CloseUpSubject.closeUpSubject(run));
    }

    descriptionTitle: qsTr("Double Slip Coaching")
    descriptionURL: ":/gui/slip-coaching/dsc-description.html"
    narration: FRW.narration
    nextStoryEvent: Story.nextStoryEvent
    onRestartRequested: restart()
    onRefresh: render()
    simLoop.holdTime: resultCard.readingTime
    Component.onCompleted: restart()

    DoubleResultCard {
        id: resultCard

        objectName: "resultCard"
        parent: doubleSlipCoachingRoot.notices
        anchors.horizontalCenter: parent.horizontalCenter
        run: simLoop.simulation
        shown: simLoop.holding
    }

    Meadow {
        horizon: height / 2
    }

    TopDownView {
        id: view

        minimap: miniMap
        // Its first subject comes 25 s into the run.
        closeUpShowsLater: true
        strip.lineLengthMeters: FRW.Track.end
        strip.y: (doubleSlipCoachingRoot.height - view.strip.height) / 2
        closeUp.captions: ({
            "coupledTrain": qsTr("the virtually coupled train"),
            "longSection": qsTr("the long section 1"),
            "longSectionUnit4": qsTr("the long section 1 behind unit 4"),
            "longSectionSwitch": qsTr("the long section 1 and the separating switch"),
            "frontSectionStation": qsTr("the front sections 2 to 4 at the station"),
            "unit2Station": qsTr("unit 2 at the station"),
            "unit2": qsTr("unit 2"),
            "longSectionStation": qsTr("the long section 1 at the station"),
            "longSectionLeaving": qsTr("the long section 1 leaving first"),
            "mergingSwitchSections": qsTr("the merging switch and the sections 2 to 4"),
            "mergingSwitchUnit2": qsTr("the merging switch and unit 2"),
            "unit2ClosingUp": qsTr("unit 2 closing up to the long section 1")
        })

        DoubleSlipCoachingMinimap {
            id: miniMap

            objectName: "miniMap"
            switchLengthMeters: doubleSlipCoachingRoot.imageLengthMeters
            trainAMeters: doubleSlipCoachingRoot.trainAMeters
            trainBMeters: doubleSlipCoachingRoot.trainBMeters
            trainCMeters: doubleSlipCoachingRoot.trainCMeters
            trainDMeters: doubleSlipCoachingRoot.trainDMeters
            trainANumber: doubleSlipCoachingRoot.trainANumber
            trainBNumber: doubleSlipCoachingRoot.trainBNumber
            trainCNumber: doubleSlipCoachingRoot.trainCNumber
            trainDNumber: doubleSlipCoachingRoot.trainDNumber
        }

        scene: Component {
            DoubleSlipCoachingScene {
                trainAMeters: doubleSlipCoachingRoot.trainAMeters
                trainBMeters: doubleSlipCoachingRoot.trainBMeters
                trainCMeters: doubleSlipCoachingRoot.trainCMeters
                trainDMeters: doubleSlipCoachingRoot.trainDMeters
                trainANumber: doubleSlipCoachingRoot.trainANumber
                trainBNumber: doubleSlipCoachingRoot.trainBNumber
                trainCNumber: doubleSlipCoachingRoot.trainCNumber
                trainDNumber: doubleSlipCoachingRoot.trainDNumber
            }

        }

    }

}
