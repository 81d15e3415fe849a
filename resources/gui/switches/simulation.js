.pragma library
.import "../scenario/scripted-run.mjs" as Run

// Two virtually coupled units through a station between a separating and a merging switch: how
// the switch technology sets the spacing the follower must keep, and with it the track density.
// SI units throughout (m, s, m/s, m/s²).

var TRAIN_LENGTH = 84;
var ACCELERATION = 1;
// Reaction time before the brakes act; part of every braking distance.
var DELAY = 0.1;
var MIN_STOP_TIME = 60;

var Scenario = {
    TRADITIONAL: 1,
    SMART: 2,
    PASSIVE: 3,
    FAILSAFE: 4
};

// What a run starts from where its settings say nothing; the scene's controls start here too.
var DEFAULTS = Object.freeze({
    scenario: Scenario.TRADITIONAL,
    initialSpeedKmh: 200,
    switchTime: 10
});

// Whole multiples of the 114 m tile: 0, 94, 112, 114 and 206 tiles.
var Track = {
    start: 0,
    entrySwitch: 10716,
    station: 12768,
    exitSwitch: 12996,
    end: 23484
};

// Where a switch's blades lie: for the through track until the leader has passed, then for the
// second track.
var SwitchPosition = {
    BOTTOM: "BOTTOM",
    TOP: "TOP"
};

function brakeDistanceWithReaction(siSpeed) {
    return siSpeed * DELAY + Run.brakingDistance(siSpeed, ACCELERATION);
}

class SimulationParameters {
    constructor(settings) {
        const { scenario, initialSpeedKmh, switchTime } = Object.assign({}, DEFAULTS, settings);
        this.currentScenario = scenario;
        this.switchTime = switchTime;
        this.initialSpeed = initialSpeedKmh / 3.6;
        this.finalSpeed = this.initialSpeed;

        // A traditional switch is interlocked with a fixed block in front of it; the follower must
        // stay a whole block behind the leader.
        this.switchBlockLength = scenario === Scenario.TRADITIONAL
                ? Math.max(this.finalSpeed * this.finalSpeed, this.initialSpeed * this.initialSpeed)
                  / ACCELERATION
                : 0;
        this.entrySwitchTime = scenario === Scenario.TRADITIONAL || scenario === Scenario.SMART
                ? switchTime : 0;
        this.exitSwitchTime = scenario === Scenario.FAILSAFE ? 0 : switchTime;

        this.initialBrakeDistance = brakeDistanceWithReaction(this.initialSpeed);
        this.finalBrakeDistance = brakeDistanceWithReaction(this.finalSpeed);
        this.initialRelativeDistance = Math.max(this.initialBrakeDistance
                                                + this.exitSwitchTime * this.initialSpeed,
                                                this.switchBlockLength);
        this.finalRelativeDistance = Math.max(this.finalBrakeDistance
                                              + this.entrySwitchTime * this.finalSpeed,
                                              this.switchBlockLength);
        this.initialRelativeTime = this.initialRelativeDistance / this.initialSpeed;
        this.finalRelativeTime = this.finalRelativeDistance / this.finalSpeed;
        // The leader waits out the difference, so that both units leave the station as far apart as
        // the exit switch demands.
        this.leaderStopTime = MIN_STOP_TIME + this.initialRelativeTime - this.finalRelativeTime;
        this.followerStopTime = MIN_STOP_TIME;
        this.maxFrequency = 1 / Math.max(this.initialRelativeTime, this.finalRelativeTime);
    }
}

// A unit's dwell at the station: it begins in the step after the unit is set on the station and
// is over once its time has exceeded stopTime.
class Dwell {
    constructor(stopTime) {
        this.stopTime = stopTime;
        this.pause = false;
        this.pauseTime = 0;
        this.finishedPause = false;
    }

    // True while the unit stands.
    holds(train, dt) {
        if (!this.pause && train.position >= Track.station)
            this.pause = true;
        if (this.pause && !this.finishedPause) {
            if (this.pauseTime > this.stopTime)
                this.finishedPause = true;
            else
                this.pauseTime += dt;
        }
        return this.pause && !this.finishedPause;
    }
}

// A switch that changes once per run, from the step in which the leader's front passes it, and
// is blocked while it changes.
class TrackSwitch {
    constructor(siPosition, switchTime) {
        this.siPosition = siPosition;
        this.switchTime = switchTime;
        this.blocked = false;
        this.blockTime = 0;
        this.position = SwitchPosition.BOTTOM;
    }

    step(leader, dt) {
        const passed = leader.position > this.siPosition;
        if (!this.blocked && this.position === SwitchPosition.BOTTOM && passed) {
            this.blockTime = this.switchTime;
            this.blocked = true;
        }
        if (this.blocked) {
            this.blockTime -= dt;
            if (this.blockTime <= 0) {
                this.blocked = false;
                this.position = SwitchPosition.TOP;
            }
        }
    }
}

class Simulation extends Run.ScriptedRun {
    constructor(settings) {
        super();
        const p = new SimulationParameters(settings);
        this.simParameters = p;
        this.leader = new Run.Train(p.initialSpeed, p.initialRelativeDistance + TRAIN_LENGTH);
        this.follower = new Run.Train(p.initialSpeed, 2 * TRAIN_LENGTH);
        this.startBrake = Track.station - p.initialBrakeDistance;
        this.endAcceleration = Track.station + p.initialBrakeDistance;
        this.entrySwitch = new TrackSwitch(Track.entrySwitch, p.entrySwitchTime);
        this.exitSwitch = new TrackSwitch(Track.exitSwitch, p.exitSwitchTime);
        this.leaderDwell = new Dwell(p.leaderStopTime);
        this.followerDwell = new Dwell(p.followerStopTime);
    }

    // The switches' and dwells' state by the names the scene and its checks read.
    get entrySwitchBlocked() { return this.entrySwitch.blocked; }
    get entrySwitchBlockTime() { return this.entrySwitch.blockTime; }
    get entrySwitchPosition() { return this.entrySwitch.position; }
    get exitSwitchBlocked() { return this.exitSwitch.blocked; }
    get exitSwitchBlockTime() { return this.exitSwitch.blockTime; }
    get exitSwitchPosition() { return this.exitSwitch.position; }
    get leaderPause() { return this.leaderDwell.pause; }
    get leaderPauseTime() { return this.leaderDwell.pauseTime; }
    get leaderFinishedPause() { return this.leaderDwell.finishedPause; }
    get followerPause() { return this.followerDwell.pause; }
    get followerPauseTime() { return this.followerDwell.pauseTime; }
    get followerFinishedPause() { return this.followerDwell.finishedPause; }

    brakeDistance(siSpeed) {
        return brakeDistanceWithReaction(siSpeed);
    }

    // One step of one unit, which reacts to nothing but its own position: the spacing comes from
    // the start and the dwell times. Its speed changes by the zone it is in.
    simulateTrain(train, dwell, dt) {
        if (dwell.holds(train, dt))
            return;
        if (train.position < this.startBrake || train.position > this.endAcceleration)
            train.cruise(dt);
        else if (train.position >= Track.station)
            train.changeSpeed(ACCELERATION, dt);
        else if (train.position > this.startBrake)
            this.brakeForStation(train, dt);
        else
            train.cruise(dt);
    }

    // Braking ends the reaction distance short of the station: a unit that would roll back is set
    // on the station instead.
    brakeForStation(train, dt) {
        if (train.speed - ACCELERATION * dt < 0) {
            train.speed = 0;
            train.position = Track.station;
        } else {
            train.changeSpeed(-ACCELERATION, dt);
        }
    }

    simulate(dt) {
        this.advanceClock(dt);
        this.simulateTrain(this.leader, this.leaderDwell, dt);
        this.simulateTrain(this.follower, this.followerDwell, dt);
        this.entrySwitch.step(this.leader, dt);
        this.exitSwitch.step(this.leader, dt);
        this.finished = this.leader.position > Track.end;
    }
}

// A new run from settings named like DEFAULTS' fields; those left out take DEFAULTS.
function createRun(settings) {
    return new Simulation(settings);
}

// Trains per second that the line takes at these settings.
function getFrequency(settings) {
    return new SimulationParameters(settings).maxFrequency;
}

// Not clamped: the leader's last step takes it past the end of the line.
var relativePosition = Run.relativePositionOn(Track);
