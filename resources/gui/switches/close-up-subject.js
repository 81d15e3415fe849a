.import "simulation.js" as Sim

// What the close-up of a Switches run shows: the event the page is telling, read from the run's
// own state alone. The answer names the event and lists stretches of line (metres, with the caption
// key of what lies in them), the fullest first, each inside the one before: the panel shows the
// first that fits it.

// The stretch of line that holds all the given ranges ([from, to] in metres).
function around(caption, ranges) {
    return {
        caption: caption,
        from: Math.min(...ranges.map(range => range[0])),
        to: Math.max(...ranges.map(range => range[1]))
    };
}

function closeUpSubject(run) {
    const unit = train => [train.position - Sim.TRAIN_LENGTH, train.position];
    const leader = unit(run.leader);
    const follower = unit(run.follower);
    const entrySignal = [Sim.Track.entrySwitch, Sim.Track.entrySwitch];
    const exitSignal = [Sim.Track.exitSwitch, Sim.Track.exitSwitch];
    const answer = (event, stretches) => ({ event: event, stretches: stretches });

    if (run.entrySwitchBlocked) {
        // The switch changes behind unit 1; unit 2 keeps its braking distance from it.
        return answer("entrySignalRed", [around("entrySignalUnits", [entrySignal, leader, follower]),
                                         around("entrySignalUnit1", [entrySignal, leader])]);
    }
    if (run.entrySwitchPosition === Sim.SwitchPosition.BOTTOM) {
        return answer("unit1ToSwitch", [around("unit1EntrySwitch", [leader, entrySignal]),
                                        around("unit1", [leader])]);
    }
    if (!run.leaderPause && run.follower.position < Sim.Track.entrySwitch)
        return answer("unit1ToStation", [around("unit1", [leader])]);
    if (!run.followerPause)
        return answer("unit2ToStation", [around("units12", [leader, follower]), around("unit2", [follower])]);
    if (!run.followerFinishedPause) {
        if (run.leaderPause && !run.leaderFinishedPause)
            return answer("sideBySide", [around("units12AtStation", [leader, follower])]);
        if (run.exitSwitchBlocked) {
            return answer("exitSignalRed", [around("exitSignalUnits", [exitSignal, leader, follower]),
                                            around("exitSignalUnit2", [exitSignal, follower])]);
        }
        return answer("unit1Leaves", [around("units12", [leader, follower, exitSignal]),
                                      around("unit2ExitSwitch", [exitSignal, follower])]);
    }
    return answer("unit2Leaves", [around("unit2", [follower])]);
}
