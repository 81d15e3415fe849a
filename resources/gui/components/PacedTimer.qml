import QtQuick 2.15
import App 1.0

// A repeating timer whose firings stand for the real time that passed: each firing emits step()
// once for every nominal interval since the last firing, since the frames let a timer fire far
// less often than a short interval asks for. A step stands for one interval, never for the time
// measured.
Timer {
    id: pacedTimerRoot

    readonly property StepPacer
    pacer: StepPacer {
        interval: pacedTimerRoot.interval
    }

    signal step()
    // After a firing's steps.
    signal fired()

    function advance(steps) {
        for (let i = 0; i < steps; ++i) {
            step();
        }
    }

    function fire(steps) {
        advance(steps);
        fired();
    }

    repeat: true
    running: true
    onRunningChanged: {
        if (running)
            pacer.start();

    }
    onTriggered: fire(pacer.takeSteps())
    // A timer running from the start reports no change of running; it starts with its page.
    Component.onCompleted: pacer.start()
}
