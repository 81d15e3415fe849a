import QtQuick 2.15
import "../components"

// Drives a scripted run: every step advances `simulation` by the nominal interval times `speed`
// and asks for a picture every `refreshEvery` steps; the steps keep real time (PacedTimer). A
// finished run stays on screen until `wait` has grown by the interval up to holdTime, then
// holdOver() asks the scene for a new run.
PacedTimer {
    id: runLoopRoot

    // The current run: an object with simulate(seconds) and finished.
    property var simulation: null
    property real speed: 0
    property int refreshEvery: 12
    property int holdTime: 3000
    property int wait: 0
    property int tick: 0
    // Simulated seconds from one picture to the next at the current speed.
    readonly property real secondsPerRefresh: 0.001 * interval * refreshEvery * speed

    signal refresh()
    signal holdOver()

    // Runs run from its start: nothing of the run before carries over.
    function start(run) {
        simulation = run;
        wait = 0;
        tick = 0;
    }

    interval: 1
    onStep: {
        if (!simulation)
            return;
        if (simulation.finished) {
            if (wait < holdTime)
                wait += interval;
            else
                holdOver();
            return;
        }
        tick += 1;
        simulation.simulate(0.001 * interval * speed);
        if (tick % refreshEvery === 0)
            refresh();
    }
}
