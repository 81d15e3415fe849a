.import "../scenario/scripted-run.mjs" as Run
.import "../scenario/story-pace.mjs" as Pace

// The events Coupling tells, read from each unit's phase and its case's stop clock: the units come
// to rest at the station (the MCTS follower against its leader, to be coupled), each case's units
// set off, and every unit reaches the end of the line.

// Seconds until a unit's next event. clockStart: seconds until its case's stop clock starts,
// negative by the time it has run.
function unitEvents(train, phase, route, clockStart) {
    const departure = clockStart + route.dwellLimit;
    switch (phase) {
    case Run.StopPhase.CRUISE:
        return [(route.brakePoint - train.position) / train.speed + train.speed / route.deceleration];
    case Run.StopPhase.BRAKE:
        return [train.speed / route.deceleration];
    case Run.StopPhase.DWELL:
        return [departure];
    case Run.StopPhase.ACCELERATE:
    case Run.StopPhase.RUN_OUT:
        return [Pace.secondsToCover(route.end - train.position, train.speed, route.acceleration, route.speed)];
    default:
        return [];
    }
}

// Seconds until the next event of one case; its stop clock starts once the follower rests.
function caseEvents(leader, leaderPhase, leaderRoute, follower, followerPhase, followerRoute, stopped,
                    stopTime) {
    const followerRest = unitEvents(follower, followerPhase, followerRoute, 0);
    const clockStart = stopped ? -stopTime
                               : followerPhase <= Run.StopPhase.BRAKE ? followerRest[0] : 0;
    return unitEvents(leader, leaderPhase, leaderRoute, clockStart)
            .concat(unitEvents(follower, followerPhase, followerRoute, clockStart));
}

// The simulated time of the next event, or Infinity once the run is over.
function nextStoryEvent(run) {
    const mcts = caseEvents(run.mctsLeader, run.mctsLeaderPhase, run.mctsLeaderRoute, run.mctsFollower,
                            run.mctsFollowerPhase, run.mctsFollowerRoute, run.mctsStopped,
                            run.mctsStopTime);
    const vcts = caseEvents(run.vctsLeader, run.vctsLeaderPhase, run.vctsLeaderRoute, run.vctsFollower,
                            run.vctsFollowerPhase, run.vctsFollowerRoute, run.vctsStopped,
                            run.vctsStopTime);
    return run.elapsedTime + Pace.soonest(mcts.concat(vcts));
}
