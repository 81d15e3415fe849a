import QtQuick 2.15
import "../components"
import "story-pace.mjs" as Story

// Drives a scripted run: every step advances `simulation` by the nominal interval times `speed`
// and asks for a picture every `refreshEvery` steps; the steps keep real time (PacedTimer). A
// finished run stays on screen until `wait` has grown by the interval up to holdTime, then
// holdOver() asks the scene for a new run. With storyPaced the story sets how many steps run per
// second (story-pace.mjs); the steps stay those of `speed`. The first run after a visitor's input
// is watched (VisitorRunWatch) until it ends, so that an idle reset waits for it.
PacedTimer {
    id: runLoopRoot

    // The current run: an object with simulate(seconds) and finished.
    property var simulation: null
    property real speed: 0
    property int refreshEvery: 12
    property int holdTime: 3000
    property int wait: 0
    property int tick: 0
    // From the first firing after the run finished until the next run.
    readonly property bool holding: wait > 0
    // Simulated seconds the last picture moved on from the one before.
    property real refreshSeconds: 0
    property bool storyPaced: false
    // The page's rule for its story: run => the simulated time of its next told event.
    property var nextStoryEvent: null
    // The run's narration, if it has one, and the text a visitor reads of an entry.
    property var narration: null
    property var shownText: undefined
    // Simulated seconds per real second now.
    readonly property real factor: speed * pacer.rate
    // A timer takes no children: the loop's own state.
    readonly property QtObject
    d: QtObject {
        property var storyPace: null
        property real sinceRefresh: 0
        // Pictures in a firing that no frame would show are left out while the story sets the
        // pace, which may run hundreds of steps a firing.
        property bool refreshDue: false

        function startStory() {
            const event = runLoopRoot.nextStoryEvent;
            const narration = runLoopRoot.narration;
            const paced = runLoopRoot.storyPaced && event;
            storyPace = paced ? new Story.StoryPace(event, narration, undefined, runLoopRoot.shownText) : null;
            runLoopRoot.pacer.rate = 1;
        }

        function showPicture() {
            runLoopRoot.refreshSeconds = sinceRefresh;
            sinceRefresh = 0;
            runLoopRoot.refresh();
        }

    }

    readonly property VisitorRunWatch
    visitorRun: VisitorRunWatch {
        paused: runLoopRoot.speed <= 0
    }

    signal refresh()
    signal holdOver()

    // Runs run from its start: nothing of the run before carries over.
    function start(run) {
        simulation = run;
        wait = 0;
        tick = 0;
    }

    interval: 1
    onSimulationChanged: d.startStory()
    onStoryPacedChanged: d.startStory()
    onStep: {
        if (!simulation)
            return ;

        if (simulation.finished) {
            if (wait < holdTime)
                wait += interval;
            else
                holdOver();
            return ;
        }
        tick += 1;
        const seconds = 0.001 * interval * speed;
        simulation.simulate(seconds);
        d.sinceRefresh += seconds;
        if (tick % refreshEvery !== 0)
            return ;

        if (d.storyPace)
            d.refreshDue = true;
        else
            d.showPicture();
    }
    onFired: {
        visitorRun.finished = !simulation || simulation.finished;
        if (!d.storyPace)
            return ;

        if (d.refreshDue) {
            d.refreshDue = false;
            d.showPicture();
        }
        // A finished run is held and a paused one refreshed in real time.
        const paced = simulation && !simulation.finished && speed > 0;
        pacer.rate = paced ? d.storyPace.factorFor(simulation) / speed : 1;
    }
}
