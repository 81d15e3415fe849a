// What a finished single slip-coaching run showed, for its result card. Units 1 and 3 cruise
// throughout, so the gaps to unit 2 at the end tell what unit 2's stop cost and how closely unit 3
// took it up again.
import { HEADWAY_TIME, TARGET_SPEED, TRAIN_LENGTH } from "./simulation-ssc.mjs";

export function resultFigures(run) {
    const v = TARGET_SPEED;
    return {
        // The gap unit 1 opened on unit 2, beyond the one they started with.
        timeSaved: (run.leader.position - run.main.position) / v - HEADWAY_TIME - TRAIN_LENGTH / v,
        stopTime: run.stopTime,
        pickUpHeadway: (run.main.position - TRAIN_LENGTH - run.follower.position) / v
    };
}
