// What the single and double slip-coaching runs share: a unit's motion under constant
// acceleration, stepped the same way in every row of their phase tables, and the run's clock with
// its station stop and narration. SI units throughout.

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

// The clock, the station stop and the narration of one run; the run itself moves its units.
// infoTexts holds entries of a time in simulated seconds and a text, in the order they show.
export class ScriptedRun {
    constructor(infoTexts) {
        this.infoTexts = infoTexts;
        this.stopTime = 0;
        this.infoText = "";
        this.infoTextIndex = 0;
        this.finished = false;
        this.elapsedTime = 0;
    }

    // The first thing every step does.
    advanceClock(dt) {
        this.elapsedTime += dt;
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
