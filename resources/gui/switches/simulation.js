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

// Whole multiples of the 114 m tile: 0, 94, 112, 114 and 206 tiles.
var Track = {
    start: 0,
    entrySwitch: 10716,
    station: 12768,
    exitSwitch: 12996,
    end: 23484
};

function brakeDistance(siSpeed) {
    return siSpeed * DELAY + siSpeed * siSpeed / (2 * ACCELERATION);
}

function Train(siSpeed, siPosition) {
    this.speed = siSpeed;
    this.position = siPosition;
}

function SimulationParameters(scenario, initialSpeedKmh, switchTime) {
    this.currentScenario = scenario;
    this.switchTime = switchTime;
    this.initialSpeed = initialSpeedKmh / 3.6;
    this.finalSpeed = this.initialSpeed;

    // A traditional switch is interlocked with a fixed block in front of it; the follower must
    // stay a whole block behind the leader.
    this.switchBlockLength = scenario === Scenario.TRADITIONAL
            ? Math.max(this.finalSpeed * this.finalSpeed, this.initialSpeed * this.initialSpeed) / ACCELERATION
            : 0;
    this.entrySwitchTime = scenario === Scenario.TRADITIONAL || scenario === Scenario.SMART
            ? switchTime : 0;
    this.exitSwitchTime = scenario === Scenario.FAILSAFE ? 0 : switchTime;

    this.initialBrakeDistance = brakeDistance(this.initialSpeed);
    this.finalBrakeDistance = brakeDistance(this.finalSpeed);
    this.initialRelativeDistance = Math.max(this.initialBrakeDistance + this.exitSwitchTime * this.initialSpeed,
                                            this.switchBlockLength);
    this.finalRelativeDistance = Math.max(this.finalBrakeDistance + this.entrySwitchTime * this.finalSpeed,
                                          this.switchBlockLength);
    this.initialRelativeTime = this.initialRelativeDistance / this.initialSpeed;
    this.finalRelativeTime = this.finalRelativeDistance / this.finalSpeed;
    // The leader waits out the difference, so that both units leave the station as far apart as
    // the exit switch demands.
    this.leaderStopTime = MIN_STOP_TIME + this.initialRelativeTime - this.finalRelativeTime;
    this.followerStopTime = MIN_STOP_TIME;
    this.maxFrequency = 1 / Math.max(this.initialRelativeTime, this.finalRelativeTime);
}

function Simulation(scenario, initialSpeedKmh, switchTime) {
    const p = new SimulationParameters(scenario, initialSpeedKmh, switchTime);
    this.simParameters = p;
    this.leader = new Train(p.initialSpeed, p.initialRelativeDistance + TRAIN_LENGTH);
    this.follower = new Train(p.initialSpeed, 2 * TRAIN_LENGTH);

    this.startBrake = Track.station - p.initialBrakeDistance;
    this.endAcceleration = Track.station + p.initialBrakeDistance;

    this.entrySwitchBlocked = false;
    this.entrySwitchBlockTime = 0;
    this.entrySwitchPosition = "BOTTOM";
    this.exitSwitchBlocked = false;
    this.exitSwitchBlockTime = 0;
    this.exitSwitchPosition = "BOTTOM";

    this.leaderPause = false;
    this.leaderPauseTime = 0;
    this.leaderFinishedPause = false;
    this.followerPause = false;
    this.followerPauseTime = 0;
    this.followerFinishedPause = false;

    this.finished = false;
    this.elapsedTime = 0;
}

Simulation.prototype.brakeDistance = brakeDistance;

// One step of one unit; `name` is "leader" or "follower" and picks its pause fields. A unit
// reacts to nothing but its own position: the spacing comes from the start and the dwell times.
Simulation.prototype.simulateTrain = function (name, stopTime, dt) {
    const train = this[name];
    if (!this[name + "Pause"] && train.position >= Track.station)
        this[name + "Pause"] = true;
    if (this[name + "Pause"] && !this[name + "FinishedPause"]) {
        if (this[name + "PauseTime"] > stopTime)
            this[name + "FinishedPause"] = true;
        else
            this[name + "PauseTime"] += dt;
    }
    if (this[name + "Pause"] && !this[name + "FinishedPause"])
        return;

    if (train.position < this.startBrake || train.position > this.endAcceleration) {
        // cruising
    } else if (train.position >= Track.station) {
        train.speed += ACCELERATION * dt;
    } else if (train.position > this.startBrake) {
        train.speed -= ACCELERATION * dt;
        if (train.speed < 0) {
            // Braking ends the reaction distance short of the station; the unit is set on it.
            train.speed = 0;
            train.position = Track.station;
        }
    }
    train.position += train.speed * dt;
};

// A switch changes once per run, from the step in which the leader's front passes it.
Simulation.prototype.simulateSwitch = function (name, siPosition, switchTime, dt) {
    if (!this[name + "Blocked"] && this[name + "Position"] === "BOTTOM" && this.leader.position > siPosition) {
        this[name + "BlockTime"] = switchTime;
        this[name + "Blocked"] = true;
    }
    if (this[name + "Blocked"]) {
        this[name + "BlockTime"] -= dt;
        if (this[name + "BlockTime"] <= 0) {
            this[name + "Blocked"] = false;
            this[name + "Position"] = "TOP";
        }
    }
};

Simulation.prototype.simulate = function (dt) {
    const p = this.simParameters;
    this.elapsedTime += dt;
    this.simulateTrain("leader", p.leaderStopTime, dt);
    this.simulateTrain("follower", p.followerStopTime, dt);
    this.simulateSwitch("entrySwitch", Track.entrySwitch, p.entrySwitchTime, dt);
    this.simulateSwitch("exitSwitch", Track.exitSwitch, p.exitSwitchTime, dt);
    this.finished = this.leader.position > Track.end;
};

var simulation = new Simulation(Scenario.TRADITIONAL, 200, 10);

function createSimulation(scenario, initialSpeedKmh, switchTime) {
    simulation = new Simulation(scenario, initialSpeedKmh, switchTime);
}

function getFrequency(scenario, initialSpeedKmh, switchTime) {
    return new SimulationParameters(scenario, initialSpeedKmh, switchTime).maxFrequency;
}

// Not clamped: the leader's last step takes it past the end of the line.
function relativePosition(siPosition) {
    return siPosition / Track.end;
}
