// The events double slip coaching tells, read from the sections' phases, positions and switch
// clocks: the separating switch turns behind the short units and the long section sets off again,
// each section comes to rest at the platform, the long section departs, the merging switch turns
// and the short units set off, the long section couples virtually ahead of them and regains full
// speed, and the run reaches the end of the line.
import { brakingDistance } from "../scenario/scripted-run.mjs";
import { secondsToCover, soonest } from "../scenario/story-pace.mjs";
import {
    ACCELERATION, HEADWAY, HEADWAY_TIME, LONG_TRAIN_LENGTH, LONG_TRAIN_SPEED_AFTER_STATION, LongPhase,
    SHORT_TRAIN_LENGTH, ShortPhase, STOPPING_TIME, SWITCH_TIME, TARGET_SPEED, Track
} from "./simulation-dsc.mjs";

const a = ACCELERATION;
const v = TARGET_SPEED;

// Seconds until the separating switch has turned behind the last short unit.
function entrySwitchTurned(run) {
    if (run.entrySwitchStartedSwitching)
        return SWITCH_TIME - run.entrySwitchSwitchTime;
    const b = run.trainB;
    return (Track.entrySwitch + SHORT_TRAIN_LENGTH - b.position) / b.speed + SWITCH_TIME;
}

// Seconds until the merging switch's clock, which runs once the long section's rear is past it,
// reads clockTime.
function exitClockReads(run, clockTime) {
    const train = run.trainA;
    const rear = train.position - LONG_TRAIN_LENGTH;
    if (run.trainAPhase >= LongPhase.ACCELERATE_TO_200 || rear >= Track.exitSwitch)
        return clockTime - run.exitSwitchSwitchTime;
    const toSwitch = secondsToCover(Track.exitSwitch - rear, train.speed, a, LONG_TRAIN_SPEED_AFTER_STATION);
    const departure = run.trainAPhase <= LongPhase.PASSENGER_EXCHANGE
            ? Math.max(0, STOPPING_TIME - run.stopTime) : 0;
    return departure + toSwitch + clockTime;
}

// Seconds until a short unit comes to rest stopOffset short of the station mark, or sets off
// once the merging switch's clock reads its release time.
function shortUnitEvents(run, train, phase, stopOffset, releaseTime) {
    switch (phase) {
    case ShortPhase.CRUISE: {
        const toBrake = Track.station - stopOffset - train.position - brakingDistance(train.speed, a);
        return [toBrake / train.speed + train.speed / a];
    }
    case ShortPhase.BRAKE:
        return [train.speed / a];
    case ShortPhase.WAIT:
        return [exitClockReads(run, releaseTime)];
    default:
        return [];
    }
}

// Seconds until the long section, holding 120 km/h, has the front short unit within braking
// distance behind it and accelerates with it.
function closingUp(run) {
    const train = run.trainA;
    const front = run.trainD;
    const closing = v - train.speed;
    if (closing <= 0)
        return Infinity;
    let seconds = 0;
    let gap = train.position - LONG_TRAIN_LENGTH - front.position - HEADWAY;
    if (run.trainDPhase === ShortPhase.WAIT) {
        seconds = exitClockReads(run, SWITCH_TIME);
        gap += train.speed * seconds;
    }
    if (run.trainDPhase <= ShortPhase.ACCELERATE) {
        const speed = run.trainDPhase === ShortPhase.WAIT ? 0 : front.speed;
        const gainTime = (v - speed) / a;
        gap -= (speed + v) / 2 * gainTime - train.speed * gainTime;
        seconds += gainTime;
    }
    return seconds + Math.max(0, gap - brakingDistance(closing, a)) / closing;
}

// Seconds until the long section's next event.
function longSectionEvents(run) {
    const train = run.trainA;
    switch (run.trainAPhase) {
    case LongPhase.CRUISE:
    case LongPhase.BRAKE_FOR_SWITCH:
        return [entrySwitchTurned(run)];
    case LongPhase.ACCELERATE:
    case LongPhase.CRUISE_TO_STATION: {
        const toBrake = Track.station - train.position - brakingDistance(v, a);
        return [secondsToCover(toBrake, train.speed, a, v) + v / a];
    }
    case LongPhase.BRAKE_FOR_STATION:
        return [train.speed / a];
    case LongPhase.PASSENGER_EXCHANGE:
        return [STOPPING_TIME - run.stopTime];
    case LongPhase.ACCELERATE_TO_120:
    case LongPhase.HOLD_120:
        return [closingUp(run)];
    default:
        return [];
    }
}

// The simulated time of the next of these events, or Infinity once the run is over.
export function nextStoryEvent(run) {
    return run.elapsedTime + soonest([
        ...longSectionEvents(run),
        ...shortUnitEvents(run, run.trainB, run.trainBPhase, 2 * SHORT_TRAIN_LENGTH, SWITCH_TIME + 2 * HEADWAY_TIME),
        ...shortUnitEvents(run, run.trainC, run.trainCPhase, SHORT_TRAIN_LENGTH, SWITCH_TIME + HEADWAY_TIME),
        ...shortUnitEvents(run, run.trainD, run.trainDPhase, 0, SWITCH_TIME)
    ]);
}
