// The events single slip coaching tells, read from unit 2's phase: it leaves the virtually
// coupled pair and begins to brake, comes to rest at the station, departs, is back at speed as
// unit 3 couples virtually behind it, and reaches the end of the line.
import { StopPhase } from "../scenario/scripted-run.mjs";
import { secondsToCover } from "../scenario/story-pace.mjs";
import { ACCELERATION, STOPPING_TIME, TARGET_SPEED, Track } from "./simulation-ssc.mjs";

// The simulated time of the next of these events, or Infinity once the run is over.
export function nextStoryEvent(run) {
    const unit = run.main;
    switch (run.phase) {
    case StopPhase.CRUISE:
        return run.elapsedTime + (run.brakePoint - unit.position) / unit.speed;
    case StopPhase.BRAKE:
        return run.elapsedTime + unit.speed / ACCELERATION;
    case StopPhase.DWELL:
        return run.elapsedTime + STOPPING_TIME - run.stopTime;
    case StopPhase.ACCELERATE:
        return run.elapsedTime + (TARGET_SPEED - unit.speed) / ACCELERATION;
    case StopPhase.RUN_OUT:
        return run.elapsedTime + secondsToCover(Track.end - unit.position, unit.speed, 0, unit.speed);
    default:
        return Infinity;
    }
}
