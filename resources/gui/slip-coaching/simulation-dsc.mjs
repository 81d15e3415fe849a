// Double slip coaching: a virtually coupled train of three short units with a long section at
// the rear divides before a station with short platforms. The short units stop nose to tail on
// the through track; the long section waits for the separating switch, stops on the second track,
// leaves first and is joined again by the short units behind the merging switch. SI units
// throughout; a position is a section's front in metres from the start of the line.
import { brakingDistance, relativePositionOn, ScriptedRun, Train } from "./run-common.mjs";
import { infoTexts } from "./dsc-info-texts.mjs";
import { infoTexts as germanInfoTexts } from "./dsc-info-texts.de.mjs";

export { Train };

// The narration in each language, entry for entry at the same times.
export const narrations = { en: infoTexts, de: germanInfoTexts };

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

export class Simulation extends ScriptedRun {
    constructor() {
        super(infoTexts);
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
    }

    breakDistance(speed) {
        return brakingDistance(speed, ACCELERATION);
    }

    // Whether a section has to brake now to stop at a mark ahead of its front.
    reachesBrakingPoint(train, mark) {
        return mark - train.position < this.breakDistance(train.speed);
    }

    simulate(dt) {
        this.advanceClock(dt);
        // A finished run keeps the short units where they are.
        if (!this.finished)
            this.simulateShortTrains(dt);
        this.simulateLongTrain(dt);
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
            train.cruise(dt);
            return Track.station - train.position - stopOffset < this.breakDistance(train.speed) ? 1 : 0;
        case 1:
            return train.brakeToStop(ACCELERATION, dt) ? 2 : 1;
        case 2:
            return this.exitSwitchSwitchTime >= releaseTime ? 3 : 2;
        case 3:
            return train.accelerateTo(TARGET_SPEED, ACCELERATION, dt) ? 4 : 3;
        default:
            train.cruise(dt);
            return phase;
        }
    }

    // One row of the long section's phase table; a transition takes effect in the next step.
    simulateLongTrain(dt) {
        const train = this.trainA;
        const front = this.trainD;
        switch (this.trainAPhase) {
        case 0:
            train.cruise(dt);
            // The separating switch counts as a red signal until it has turned.
            if (this.reachesBrakingPoint(train, Track.entrySwitch))
                this.trainAPhase = 1;
            break;
        case 1:
            // Brakes for the switch but leaves as soon as it has turned, stopped or not.
            train.speed = Math.max(train.speed - ACCELERATION * dt, 0);
            train.cruise(dt);
            if (this.entrySwitchSwitchTime >= SWITCH_TIME)
                this.trainAPhase = 2;
            break;
        case 2:
            if (train.accelerateTo(TARGET_SPEED, ACCELERATION, dt))
                this.trainAPhase = 3;
            if (this.reachesBrakingPoint(train, Track.station))
                this.trainAPhase = 4;
            break;
        case 3:
            train.cruise(dt);
            if (this.reachesBrakingPoint(train, Track.station))
                this.trainAPhase = 4;
            break;
        case 4:
            if (train.brakeToStop(ACCELERATION, dt))
                this.trainAPhase = 5;
            break;
        case 5:
            if (this.holdStop(dt, STOPPING_TIME))
                this.trainAPhase = 6;
            break;
        case 6:
            // Not held at 120 km/h exactly: the section keeps the speed its last step reached.
            train.changeSpeed(ACCELERATION, dt);
            if (train.speed >= LONG_TRAIN_SPEED_AFTER_STATION)
                this.trainAPhase = 7;
            break;
        case 7: {
            train.cruise(dt);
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
            this.exitSwitchSwitchTime += dt;
            if (train.accelerateTo(TARGET_SPEED, ACCELERATION, dt))
                this.trainAPhase = 9;
            break;
        case 9:
            if (train.runOutTo(Track.end, dt))
                this.trainAPhase = 10;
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

export const relativePosition = relativePositionOn(Track);
