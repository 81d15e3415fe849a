.import "simulation.js" as FRW
.import "../scenario/story-pace.mjs" as Pace

// The events Switches tells, read from the units' positions, their dwells and the switches: a
// switch's signal turns red as unit 1 passes it and green once the switch has turned, each unit
// comes to rest at the station and sets off again, and unit 1 reaches the end of the line.

// Seconds a unit needs from its position to the given one, by the zones it runs through: cruising
// up to the brake point, braking to the station, standing its dwell, then gaining speed up to the
// end of the acceleration zone and holding it.
function secondsTo(run, train, dwell, position) {
    if (position <= train.position)
        return 0;
    const a = FRW.ACCELERATION;
    if (!dwell.pause) {
        const toBrake = Math.max(0, run.startBrake - train.position);
        if (position <= run.startBrake)
            return (position - train.position) / train.speed;
        const cruising = toBrake / train.speed;
        const speed = train.speed;
        const braking = position - Math.max(train.position, run.startBrake);
        if (position < FRW.Track.station && braking < speed * speed / (2 * a))
            return cruising + (speed - Math.sqrt(speed * speed - 2 * a * braking)) / a;
        const rest = cruising + speed / a;
        if (position <= FRW.Track.station)
            return rest;
        return rest + dwell.stopTime + secondsFromStation(run, position - FRW.Track.station, 0);
    }
    if (!dwell.finishedPause)
        return dwell.stopTime - dwell.pauseTime + secondsFromStation(run, position - FRW.Track.station, 0);
    return secondsFromStation(run, position - train.position, train.speed);
}

// Seconds a unit leaving the station needs for the distance from where it is at the given speed.
function secondsFromStation(run, distance, speed) {
    const topSpeed = Math.sqrt(2 * FRW.ACCELERATION * run.simParameters.initialBrakeDistance);
    return Pace.secondsToCover(distance, speed, FRW.ACCELERATION, topSpeed);
}

// Seconds until a unit comes to rest at the station and until it sets off again.
function unitEvents(run, train, dwell) {
    if (dwell.finishedPause)
        return [];
    if (dwell.pause)
        return [dwell.stopTime - dwell.pauseTime];
    const rest = secondsTo(run, train, dwell, FRW.Track.station);
    return [rest, rest + dwell.stopTime];
}

// Seconds until a switch's signal turns red as unit 1 passes it, and green when it has turned. A
// switch without a switch time never shows red.
function switchEvents(run, trackSwitch) {
    if (trackSwitch.switchTime <= 0 || trackSwitch.position === "TOP")
        return [];
    if (trackSwitch.blocked)
        return [trackSwitch.blockTime];
    const passing = secondsTo(run, run.leader, run.leaderDwell, trackSwitch.siPosition);
    return [passing, passing + trackSwitch.switchTime];
}

// The simulated time of the next event, or Infinity once the run is over.
function nextStoryEvent(run) {
    const finish = secondsTo(run, run.leader, run.leaderDwell, FRW.Track.end);
    return run.elapsedTime + Pace.soonest(unitEvents(run, run.leader, run.leaderDwell)
                                          .concat(unitEvents(run, run.follower, run.followerDwell),
                                                  switchEvents(run, run.entrySwitch),
                                                  switchEvents(run, run.exitSwitch), [finish]));
}
