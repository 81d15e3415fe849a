// Single slip coaching: unit 2 leaves the virtually coupled pair of units 1 and 2, stops at the
// station and is picked up by unit 3, which has been cruising behind it all along. SI units
// throughout; a position is a unit's front in metres from the start of the line.
import { infoTexts } from "./ssc-info-texts.mjs";

export const ACCELERATION = 1;
export const TRAIN_LENGTH = 100;
export const TARGET_SPEED = 200 / 3.6;
export const STOPPING_TIME = 10;
export const HEADWAY_TIME = 1;

export const Track = {
    start: 0,
    station: 2000,
    end: 4500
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
        const a = ACCELERATION;
        // Unit 2 loses the time of braking to a stop, the stop and accelerating back, less the
        // time the same distance takes at cruising speed; unit 3 starts that much further back
        // so that it arrives one headway behind unit 2 as unit 2 is back at speed.
        const mainStopGoTime = STOPPING_TIME + 2 * v / a;
        const followerStopGoTime = (2 * v * v / (2 * a)) / v;
        const stopGoDiff = mainStopGoTime - followerStopGoTime;

        this.leader = new Train(v, v * HEADWAY_TIME + TRAIN_LENGTH);
        this.main = new Train(v, 0);
        this.follower = new Train(v, -(v * (HEADWAY_TIME + stopGoDiff) + TRAIN_LENGTH));
        this.breakPoint = Track.station - v * v / (2 * a);
        this.phase = 0;
        this.stopTime = 0;
        this.infoText = "";
        this.infoTextIndex = 0;
        this.finished = false;
        this.elapsedTime = 0;
    }

    simulate(dt) {
        this.elapsedTime += dt;
        this.advanceNarration();
        if (!this.simulateMain(dt))
            return;
        this.leader.position += TARGET_SPEED * dt;
        this.follower.position += TARGET_SPEED * dt;
    }

    // At most one entry per step, so that entries passed together still show one after another.
    advanceNarration() {
        if (this.infoTextIndex < infoTexts.length
                && infoTexts[this.infoTextIndex].time < this.elapsedTime) {
            this.infoText = infoTexts[this.infoTextIndex].text;
            this.infoTextIndex += 1;
        }
    }

    // One row of unit 2's phase table; a transition takes effect in the next step. Returns false
    // once the run is over, which stops the other units too.
    simulateMain(dt) {
        const train = this.main;
        switch (this.phase) {
        case 0:
            train.position += train.speed * dt;
            if (train.position > this.breakPoint)
                this.phase = 1;
            break;
        case 1:
            train.speed -= ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed <= 0) {
                train.speed = 0;
                this.phase = 2;
            }
            break;
        case 2:
            this.stopTime += dt;
            if (this.stopTime > STOPPING_TIME)
                this.phase = 3;
            break;
        case 3:
            train.speed += ACCELERATION * dt;
            train.position += train.speed * dt;
            if (train.speed >= TARGET_SPEED) {
                train.speed = TARGET_SPEED;
                this.phase = 4;
            }
            break;
        case 4:
            train.position += train.speed * dt;
            if (train.position >= Track.end) {
                train.position = Track.end;
                this.phase = 5;
            }
            break;
        default:
            this.finished = true;
            return false;
        }
        return true;
    }
}

export let simulation = new Simulation();

export function createSimulation() {
    simulation = new Simulation();
}

// Fraction of the line up to a position, for the minimap; positions off the line give fractions
// outside 0 to 1.
export function relativePosition(position) {
    return position / Track.end;
}
