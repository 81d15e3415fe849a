// Double slip coaching: a virtually coupled train of three short units with a long section at
// the rear divides before a station with short platforms. The short units stop nose to tail on
// the through track; the long section waits for the separating switch, stops on the second track,
// leaves first and is joined again by the short units behind the merging switch. SI units
// throughout; a position is a section's front in metres from the start of the line.
import { infoTexts } from "./dsc-info-texts.mjs";

export const ACCELERATION = 1;
export const SHORT_TRAIN_LENGTH = 84;
export const LONG_TRAIN_LENGTH = 252;
export const TARGET_SPEED = 200 / 3.6;
export const LONG_TRAIN_SPEED_AFTER_STATION = 120 / 3.6;
export const STOPPING_TIME = 10;
export const SWITCH_TIME = 5;
export const HEADWAY = 100;
export const HEADWAY_TIME = HEADWAY / TARGET_SPEED;

export const Track = {
    start: 0,
    entrySwitch: 2052,
    station: 4218,
    exitSwitch: 4446,
    end: 10032
};

export class Train {
    constructor(speed, position) {
        this.speed = speed;
        this.position = position;
    }
}

export class Simulation {
    constructor() {
        const v = TARGET_SPEED;
        const separation = v * HEADWAY_TIME;
        this.trainA = new Train(v, LONG_TRAIN_LENGTH);
        this.trainB = new Train(v, LONG_TRAIN_LENGTH + separation + SHORT_TRAIN_LENGTH);
        this.trainC = new Train(v, this.trainB.position + separation + SHORT_TRAIN_LENGTH);
        this.trainD = new Train(v, this.trainC.position + separation + SHORT_TRAIN_LENGTH);
        this.trainAPhase = 0;
        this.trainBPhase = 0;
        this.trainCPhase = 0;
        this.trainDPhase = 0;
        this.entrySwitchStartedSwitching = false;
        this.entrySwitchSwitchTime = 0;
        this.exitSwitchSwitchTime = 0;
        this.stopTime = 0;
        this.infoText = "";
        this.infoTextIndex = 0;
        this.finished = false;
        this.elapsedTime = 0;
    }

    breakDistance(speed) {
        return speed * speed / (2 * ACCELERATION);
    }

    simulate(dt) {
        this.elapsedTime += dt;
        this.advanceNarration();
        // A finished run keeps the short units where they are.
        if (!this.finished)
            this.simulateShortTrains(dt);
        this.simulateLongTrain(dt);
    }

    // At most one entry per step, so that entries passed together still show one after another.
    advanceNarration() {
        if (this.infoTextIndex < infoTexts.length
                && infoTexts[this.infoTextIndex].time < this.elapsedTime) {
            this.infoText = infoTexts[this.infoTextIndex].text;
            this.infoTextIndex += 1;
        }
    }

    // The short units stop nose to tail, the front one at the station mark, and leave front
    // first once the merging switch has turned behind the long section, one headway apart.
    simulateShortTrains(dt) {
        this.trainBPhase = this.simulateShortTrain(this.trainB, this.trainBPhase, dt,
                                                   2 * SHORT_TRAIN_LENGTH,
                                                   SWITCH_TIME + 2 * HEADWAY_TIME);
        // The separating switch may turn for the long section once the last short unit is past.
        if (this.trainBPhase === 0 && this.trainB.position - SHORT_TRAIN_LENGTH > Track.entrySwitch)
            this.entrySwitchStartedSwitching = true;
        if (this.entrySwitchStartedSwitching)
            this.entrySwitchSwitchTime += dt;
        this.trainCPhase = this.simulateShortTrain(this.trainC, this.trainCPhase, dt,
                                                   SHORT_TRAIN_LENGTH, SWITCH_TIME + HEADWAY_TIME);
        this.trainDPhase = this.simulateShortTrain(this.trainD, this.trainDPhase, dt, 0, SWITCH_TIME);
    }

    // One row of a short unit's phase table; returns the phase for the next step. stopOffset is
    // how far short of the station mark the unit's front comes to rest.
    simulateShortTrain(train, phase, dt, stopOffset, releaseTime) {
        switch (phase) {
        case 0:
            train.position += train.speed * dt;
            if (Track.station - train.position - stopOffset < this.breakDistance(train.speed))
                return 1;
            return 0;
        case 1:
            train.speed -= ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed <= 0) {
                train.speed = 0;
                return 2;
            }
            return 1;
        case 2:
            return this.exitSwitchSwitchTime >= releaseTime ? 3 : 2;
        case 3:
            train.speed += ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed >= TARGET_SPEED) {
                train.speed = TARGET_SPEED;
                return 4;
            }
            return 3;
        default:
            train.position += train.speed * dt;
            return phase;
        }
    }

    // One row of the long section's phase table; a transition takes effect in the next step.
    simulateLongTrain(dt) {
        const train = this.trainA;
        const front = this.trainD;
        switch (this.trainAPhase) {
        case 0:
            train.position += train.speed * dt;
            // The separating switch counts as a red signal until it has turned.
            if (Track.entrySwitch - train.position < this.breakDistance(train.speed))
                this.trainAPhase = 1;
            break;
        case 1:
            train.speed = Math.max(train.speed - ACCELERATION * dt, 0);
            train.position += train.speed * dt;
            if (this.entrySwitchSwitchTime >= SWITCH_TIME)
                this.trainAPhase = 2;
            break;
        case 2:
            train.speed += ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed >= TARGET_SPEED) {
                train.speed = TARGET_SPEED;
                this.trainAPhase = 3;
            }
            if (Track.station - train.position < this.breakDistance(train.speed))
                this.trainAPhase = 4;
            break;
        case 3:
            train.position += train.speed * dt;
            if (Track.station - train.position < this.breakDistance(train.speed))
                this.trainAPhase = 4;
            break;
        case 4:
            train.speed -= ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed <= 0) {
                train.speed = 0;
                this.trainAPhase = 5;
            }
            break;
        case 5:
            this.stopTime += dt;
            if (this.stopTime > STOPPING_TIME)
                this.trainAPhase = 6;
            break;
        case 6:
            train.speed += ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed >= LONG_TRAIN_SPEED_AFTER_STATION)
                this.trainAPhase = 7;
            break;
        case 7: {
            train.position += train.speed * dt;
            const rear = train.position - LONG_TRAIN_LENGTH;
            // The merging switch turns for the short units once the long section's rear is past.
            if (rear >= Track.exitSwitch)
                this.exitSwitchSwitchTime += dt;
            // Holds 120 km/h until the first short unit has closed up to braking distance.
            if (rear - front.position - HEADWAY < this.breakDistance(front.speed - train.speed)
                    && train.speed < front.speed)
                this.trainAPhase = 8;
            break;
        }
        case 8:
            train.speed += ACCELERATION * dt;
            train.position += train.speed * dt;
            this.exitSwitchSwitchTime += dt;
            if (train.speed >= TARGET_SPEED) {
                train.speed = TARGET_SPEED;
                this.trainAPhase = 9;
            }
            break;
        case 9:
            train.position += train.speed * dt;
            if (train.position >= Track.end) {
                train.position = Track.end;
                this.trainAPhase = 10;
            }
            break;
        default:
            this.finished = true;
            break;
        }
    }
}

export let simulation = new Simulation();

export function createSimulation() {
    simulation = new Simulation();
}

// Fraction of the line up to a position, for the minimap; not clamped.
export function relativePosition(position) {
    return position / Track.end;
}
