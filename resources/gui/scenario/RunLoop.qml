import QtQuick 2.15

// Drives a scripted run: every firing advances `simulation` by the nominal interval times `speed`
// (never by measured time) and asks for a picture every `refreshEvery` firings. A finished run
// stays on screen until `wait` has grown by the interval up to holdTime, then holdOver() asks the
// scene for a new run.
Timer {
    id: runLoopRoot

    // The current run: an object with simulate(seconds) and finished.
    property var simulation: null
    property real speed: 0
    property int refreshEvery: 12
    property int holdTime: 3000
    property int wait: 0
    property int tick: 0

    signal refresh()
    signal holdOver()

    interval: 1
    repeat: true
    running: true
    onTriggered: {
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
