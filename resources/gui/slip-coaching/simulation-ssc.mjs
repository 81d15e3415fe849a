// Single slip coaching: unit 2 leaves the virtually coupled pair of units 1 and 2, stops at the
// station and is picked up by unit 3, which has been cruising behind it all along. SI units
// throughout; a position is a unit's front in metres from the start of the line.
import {
    brakingDistance, NarratedRun, relativePositionOn, StopPhase, StopRoute, stepThroughStop, Train
} from "../scenario/scripted-run.mjs";
import { infoTexts } from "./ssc-info-texts.mjs";

export { Train };

// The narration's entries, their texts marked for translation.
export const narration = infoTexts;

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

export class Simulation extends NarratedRun {
    constructor() {
        const v = TARGET_SPEED;
        const a = ACCELERATION;
        // Unit 2 loses the time of braking to a stop, the stop and accelerating back, less the
        // time the same distance takes at cruising speed; unit 3 starts that much further back
        // so that it arrives one headway behind unit 2 as unit 2 is back at speed.
        const mainStopGoTime = STOPPING_TIME + 2 * v / a;
        const followerStopGoTime = 2 * brakingDistance(v, a) / v;
        const stopGoDiff = mainStopGoTime - followerStopGoTime;

        super(infoTexts);
        this.leader = new Train(v, v * HEADWAY_TIME + TRAIN_LENGTH);
        this.main = new Train(v, 0);
        this.follower = new Train(v, -(v * (HEADWAY_TIME + stopGoDiff) + TRAIN_LENGTH));
        this.brakePoint = Track.station - brakingDistance(v, a);
        this.phase = StopPhase.CRUISE;
        // Unit 2 stays where it came to rest, not on the station mark.
        this.mainRoute = new StopRoute({ brakePoint: this.brakePoint, deceleration: a, speed: v,
                                         acceleration: a, end: Track.end });
        // Bound once, so that a step hands over the same function.
        this.mainDwellOver = this.mainDwellOver.bind(this);
    }

    simulate(dt) {
        this.advanceClock(dt);
        if (!this.simulateMain(dt))
            return;
        this.leader.cruise(dt);
        this.follower.cruise(dt);
    }

    // One step of unit 2 through its stop; a transition takes effect in the next step. Returns
    // false once the run is over, which stops the other units too.
    simulateMain(dt) {
        if (this.phase === StopPhase.DONE) {
            this.finished = true;
            return false;
        }
        this.phase = stepThroughStop(this.main, this.phase, this.mainRoute, this.mainDwellOver, dt);
        return true;
    }

    // Unit 2 leaves once its stop has lasted the stopping time.
    mainDwellOver(dt) {
        return this.holdStop(dt, STOPPING_TIME);
    }
}

// A new run of the demonstration, whose figures are fixed.
export function createRun() {
    return new Simulation();
}

// Positions off the line give fractions outside 0 to 1; the minimap hides units 1 and 3 there.
export const relativePosition = relativePositionOn(Track);
