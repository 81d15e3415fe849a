import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/scenario/story-pace.mjs" as Pace

// Speed Limits' whole run at Auto on the real page and model, on a clock the test owns, with the
// MCTS's events read from its position and speed apart from the model's own prediction of them.
ProgramTestCase {
    id: testCase

    // Where the shipped route's limit falls (km) and where it rises; the station stop follows.
    readonly property var lowerLimitsAt: [60, 64]
    readonly property var higherLimitsAt: [1, 3]
    readonly property int frameMs: 17

    function crossed(before, after, marks) {
        return marks.some((mark) => {
            return before < mark && after >= mark;
        });
    }

    function test_wholeRunAtAuto() {
        openWindow(1600, 900);
        const page = loadPage("qrc:/gui/speed-limits.qml");
        part(page, "description").close();
        const timer = part(page, "simulationTimer");
        const model = part(page, "speedLimitsModel");
        const row = part(page, "timeControl");
        timer.running = false;
        row.storyPaced = true;
        model.nextRun();
        timer.pacer.startAt(0);
        const mcts = model.mcts;
        const firings = [];
        const events = [];
        let time = 0;
        let byLabel = 0;
        while (!model.runFinished && time < 600000) {
            const from = model.simulatedSeconds;
            const front = mcts.position;
            const rear = front - mcts.length / 1000;
            const factor = row.factorInForce;
            time += frameMs;
            timer.fire(timer.pacer.stepsAt(time));
            byLabel += factor * frameMs / 1000;
            const to = model.simulatedSeconds;
            firings.push({
                "from": from,
                "to": to,
                "factor": factor
            });
            const rearNow = mcts.position - mcts.length / 1000;
            const limitChanged = crossed(front, mcts.position, lowerLimitsAt) || crossed(rear, rearNow, higherLimitsAt);
            const arrived = mcts.position > 65 && mcts.speed === 0 && front !== mcts.position;
            if (limitChanged || arrived)
                events.push({
                "from": from,
                "to": to
            });

            if (!model.runFinished)
                verify(Math.abs(byLabel - to) <= 0.2, "label " + byLabel + " s against " + to + " s run");

        }
        verify(model.runFinished, "the run ends");
        compare(events.length, 5, "four changes of limit and the arrival");
        for (const event of events) {
            for (const firing of firings) {
                const why = "factor " + firing.factor + " at " + firing.from + " s, near the event at " + event.from + " s";
                if (firing.to >= event.from - Pace.EVENT_LEAD && firing.from <= event.to + Pace.EVENT_TRAIL)
                    verify(firing.factor <= Pace.EVENT_FACTOR + 1e-09, why);

            }
        }
    }

    name: "SpeedLimitsPace"
}
