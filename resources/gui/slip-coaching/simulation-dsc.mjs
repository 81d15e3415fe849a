// Double slip coaching: a virtually coupled train of three short units with a long section at
// the rear divides before a station with short platforms. The short units stop nose to tail on
// the through track; the long section waits for the separating switch, stops on the second track,
// leaves first and is joined again by the short units behind the merging switch. SI units
// throughout; a position is a section's front in metres from the start of the line.
import { brakingDistance, NarratedRun, relativePositionOn, Train }
    from "../scenario/scripted-run.mjs";
import { infoTexts } from "./dsc-info-texts.mjs";

export { Train };

// The narration's entries, their texts marked for translation.
export const narration = infoTexts;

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

// A short unit's phases, in order: it stops nose to tail with the others, waits for the merging
// switch and runs on at cruising speed for the rest of the run.
export const ShortPhase = Object.freeze({
    CRUISE: 0,
    BRAKE: 1,
    WAIT: 2,
    ACCELERATE: 3,
    RUN_ON: 4
});

// The long section's phases, in order.
export const LongPhase = Object.freeze({
    CRUISE: 0,
    BRAKE_FOR_SWITCH: 1,
    ACCELERATE: 2,
    CRUISE_TO_STATION: 3,
    BRAKE_FOR_STATION: 4,
    PASSENGER_EXCHANGE: 5,
    ACCELERATE_TO_120: 6,
    HOLD_120: 7,
    ACCELERATE_TO_200: 8,
    RUN_OUT: 9,
    DONE: 10
});

export class Simulation extends NarratedRun {
    constructor() {
        super(infoTexts);
        const v = TARGET_SPEED;
        const separation = v * HEADWAY_TIME;
        this.trainA = new Train(v, LONG_TRAIN_LENGTH);
        this.trainB = new Train(v, LONG_TRAIN_LENGTH + separation + SHORT_TRAIN_LENGTH);
        this.trainC = new Train(v, this.trainB.position + separation + SHORT_TRAIN_LENGTH);
        this.trainD = new Train(v, this.trainC.position + separation + SHORT_TRAIN_LENGTH);
        this.trainAPhase = LongPhase.CRUISE;
        this.trainBPhase = ShortPhase.CRUISE;
        this.trainCPhase = ShortPhase.CRUISE;
        this.trainDPhase = ShortPhase.CRUISE;
        this.entrySwitchStartedSwitching = false;
        this.entrySwitchSwitchTime = 0;
        this.exitSwitchSwitchTime = 0;
    }

    brakeDistance(speed) {
        return brakingDistance(speed, ACCELERATION);
    }

    // Whether a section has to brake now to stop at a mark ahead of its front.
    reachesBrakingPoint(train, mark) {
        return mark - train.position < this.brakeDistance(train.speed);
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
        if (this.trainBPhase === ShortPhase.CRUISE && this.trainB.position - SHORT_TRAIN_LENGTH > Track.entrySwitch)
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
        case ShortPhase.CRUISE:
            train.cruise(dt);
            return Track.station - train.position - stopOffset < this.brakeDistance(train.speed)
                    ? ShortPhase.BRAKE : ShortPhase.CRUISE;
        case ShortPhase.BRAKE:
            return train.brakeToStop(ACCELERATION, dt) ? ShortPhase.WAIT : ShortPhase.BRAKE;
        case ShortPhase.WAIT:
            return this.exitSwitchSwitchTime >= releaseTime
                    ? ShortPhase.ACCELERATE : ShortPhase.WAIT;
        case ShortPhase.ACCELERATE:
            return train.accelerateTo(TARGET_SPEED, ACCELERATION, dt)
                    ? ShortPhase.RUN_ON : ShortPhase.ACCELERATE;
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
        case LongPhase.CRUISE:
            train.cruise(dt);
            // The separating switch counts as a red signal until it has turned.
            if (this.reachesBrakingPoint(train, Track.entrySwitch))
                this.trainAPhase = LongPhase.BRAKE_FOR_SWITCH;
            break;
        case LongPhase.BRAKE_FOR_SWITCH:
            // Brakes for the switch but leaves as soon as it has turned, stopped or not.
            train.speed = Math.max(train.speed - ACCELERATION * dt, 0);
            train.cruise(dt);
            if (this.entrySwitchSwitchTime >= SWITCH_TIME)
                this.trainAPhase = LongPhase.ACCELERATE;
            break;
        case LongPhase.ACCELERATE:
            if (train.accelerateTo(TARGET_SPEED, ACCELERATION, dt))
                this.trainAPhase = LongPhase.CRUISE_TO_STATION;
            if (this.reachesBrakingPoint(train, Track.station))
                this.trainAPhase = LongPhase.BRAKE_FOR_STATION;
            break;
        case LongPhase.CRUISE_TO_STATION:
            train.cruise(dt);
            if (this.reachesBrakingPoint(train, Track.station))
                this.trainAPhase = LongPhase.BRAKE_FOR_STATION;
            break;
        case LongPhase.BRAKE_FOR_STATION:
            if (train.brakeToStop(ACCELERATION, dt))
                this.trainAPhase = LongPhase.PASSENGER_EXCHANGE;
            break;
        case LongPhase.PASSENGER_EXCHANGE:
            if (this.holdStop(dt, STOPPING_TIME))
                this.trainAPhase = LongPhase.ACCELERATE_TO_120;
            break;
        case LongPhase.ACCELERATE_TO_120:
            // Not held at 120 km/h exactly: the section keeps the speed its last step reached.
            train.changeSpeed(ACCELERATION, dt);
            if (train.speed >= LONG_TRAIN_SPEED_AFTER_STATION)
                this.trainAPhase = LongPhase.HOLD_120;
            break;
        case LongPhase.HOLD_120: {
            train.cruise(dt);
            const rear = train.position - LONG_TRAIN_LENGTH;
            // The merging switch turns for the short units once the long section's rear is past.
            if (rear >= Track.exitSwitch)
                this.exitSwitchSwitchTime += dt;
            // Holds 120 km/h until the first short unit has closed up to braking distance.
            if (rear - front.position - HEADWAY < this.brakeDistance(front.speed - train.speed)
                    && train.speed < front.speed)
                this.trainAPhase = LongPhase.ACCELERATE_TO_200;
            break;
        }
        case LongPhase.ACCELERATE_TO_200:
            this.exitSwitchSwitchTime += dt;
            if (train.accelerateTo(TARGET_SPEED, ACCELERATION, dt))
                this.trainAPhase = LongPhase.RUN_OUT;
            break;
        case LongPhase.RUN_OUT:
            if (train.runOutTo(Track.end, dt))
                this.trainAPhase = LongPhase.DONE;
            break;
        default:
            this.finished = true;
            break;
        }
    }
}

// A new run of the demonstration, whose figures are fixed.
export function createRun() {
    return new Simulation();
}

export const relativePosition = relativePositionOn(Track);
