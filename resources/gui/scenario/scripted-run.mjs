// What every scene's scripted run builds on: a unit's motion under constant acceleration, stepped
// the same way in every row of the runs' phase tables; the phases of a unit that runs to a stop
// and on to the end of the line; and the run's clock with its station stop and narration. SI units
// throughout.

// Distance to a stop from the given speed at a constant deceleration.
export function brakingDistance(speed, deceleration) {
    return speed * speed / (2 * deceleration);
}

// A unit's speed and the position of its front. Each step changes the speed first and then moves
// at the new speed.
export class Train {
    constructor(speed, position) {
        this.speed = speed;
        this.position = position;
    }

    cruise(dt) {
        this.position += this.speed * dt;
    }

    changeSpeed(acceleration, dt) {
        this.speed += acceleration * dt;
        this.cruise(dt);
    }

    // True once the unit is at rest; it stays where it came to rest instead of rolling back.
    brakeToStop(deceleration, dt) {
        this.changeSpeed(-deceleration, dt);
        if (this.speed <= 0) {
            this.speed = 0;
            return true;
        }
        return false;
    }

    // True once the unit is at rest, which puts it on point: braking was planned to end there.
    brakeTo(point, deceleration, dt) {
        if (!this.brakeToStop(deceleration, dt))
            return false;
        this.position = point;
        return true;
    }

    // True once the limit is reached; the speed is then held at it exactly.
    accelerateTo(limit, acceleration, dt) {
        this.changeSpeed(acceleration, dt);
        if (this.speed >= limit) {
            this.speed = limit;
            return true;
        }
        return false;
    }

    // True once the front has reached the end of the line, where it is put.
    runOutTo(end, dt) {
        this.cruise(dt);
        if (this.position >= end) {
            this.position = end;
            return true;
        }
        return false;
    }
}

// The phases of a unit that cruises to its brake point, brakes to a stop, dwells, accelerates back
// to its speed and runs out to the end of the line, in this order.
export const StopPhase = Object.freeze({
    CRUISE: 0,
    BRAKE: 1,
    DWELL: 2,
    ACCELERATE: 3,
    RUN_OUT: 4,
    DONE: 5
});

// Where and how one unit goes through the stop phases. Without a stopPosition it rests where
// braking ends.
export class StopRoute {
    constructor({ brakePoint, stopPosition = null, deceleration, speed, acceleration, end }) {
        this.brakePoint = brakePoint;
        this.stopPosition = stopPosition;
        this.deceleration = deceleration;
        this.speed = speed;
        this.acceleration = acceleration;
        this.end = end;
    }
}

// One step of a unit through the stop phases; returns the phase for the next step. dwellOver(dt,
// route) is asked only while the unit dwells; runs make it once rather than on every step.
export function stepThroughStop(train, phase, route, dwellOver, dt) {
    switch (phase) {
    case StopPhase.CRUISE:
        train.cruise(dt);
        return train.position > route.brakePoint ? StopPhase.BRAKE : StopPhase.CRUISE;
    case StopPhase.BRAKE: {
        const atRest = route.stopPosition === null
                ? train.brakeToStop(route.deceleration, dt)
                : train.brakeTo(route.stopPosition, route.deceleration, dt);
        return atRest ? StopPhase.DWELL : StopPhase.BRAKE;
    }
    case StopPhase.DWELL:
        return dwellOver(dt, route) ? StopPhase.ACCELERATE : StopPhase.DWELL;
    case StopPhase.ACCELERATE:
        return train.accelerateTo(route.speed, route.acceleration, dt)
                ? StopPhase.RUN_OUT : StopPhase.ACCELERATE;
    case StopPhase.RUN_OUT:
        return train.runOutTo(route.end, dt) ? StopPhase.DONE : StopPhase.RUN_OUT;
    default:
        return phase;
    }
}

// The clock of one run; the run itself moves its units.
export class ScriptedRun {
    constructor() {
        this.finished = false;
        this.elapsedTime = 0;
    }

    // Moves the clock on by one step; a run calls it once per step, before or after moving its
    // units as its phases expect.
    advanceClock(dt) {
        this.elapsedTime += dt;
    }
}

// A run with a station stop and narration. infoTexts holds entries of a time in simulated seconds
// and a text, in the order they show.
export class NarratedRun extends ScriptedRun {
    constructor(infoTexts) {
        super();
        this.infoTexts = infoTexts;
        this.stopTime = 0;
        this.infoText = "";
        this.infoTextIndex = 0;
    }

    advanceClock(dt) {
        super.advanceClock(dt);
        this.advanceNarration();
    }

    // At most one entry per step, so that entries passed together still show one after another.
    advanceNarration() {
        const entries = this.infoTexts;
        if (this.infoTextIndex < entries.length && entries[this.infoTextIndex].time < this.elapsedTime) {
            this.infoText = entries[this.infoTextIndex].text;
            this.infoTextIndex += 1;
        }
    }

    // True once the stop has lasted longer than duration.
    holdStop(dt, duration) {
        this.stopTime += dt;
        return this.stopTime > duration;
    }
}

// The minimap's fraction of a line up to a position; not clamped, so positions off the line give
// fractions outside 0 to 1.
export function relativePositionOn(track) {
    return position => position / track.end;
}
