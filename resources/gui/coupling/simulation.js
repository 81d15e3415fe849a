// Station stop with joining: a mechanically coupled pair (MCTS) against a virtually coupled pair
// (VCTS), both stepped by the scene's run loop. SI units throughout (m, s, m/s, m/s²).

var ACCELERATION = 1;
var TRAIN_LENGTH = 82;
var initialSpeed = 50;

var Track = {
    start: 0,
    switch: 2 * 1482,
    station: 3990,
    end: 10032
};

function breakDistance(siSpeed) {
    return siSpeed * siSpeed / (2 * ACCELERATION);
}

var breakPoint = Track.station - breakDistance(initialSpeed);

// Time a unit needs to cover the given distance from standstill.
function timeFromStandstill(siDistance) {
    return Math.sqrt(2 * siDistance / ACCELERATION);
}

function Train(siPosition) {
    this.speed = initialSpeed;
    this.position = siPosition;
}

function SimulationParameters(couplingTime, headwayTime, fixDistance, switchTime, stoppingTime,
                              mctsRobustness, gainDistribution) {
    this.switchTime = switchTime;
    this.stoppingTime = stoppingTime;
    this.couplingTime = couplingTime;
    this.headwayTime = headwayTime;
    this.fixDistance = fixDistance;
    this.mctsRobustness = mctsRobustness;

    // Two unit lengths from standstill: how long the joined MCTS needs to clear the platform.
    const clearTime = timeFromStandstill(2 * TRAIN_LENGTH);
    this.mctsDensity = 3600 / (mctsRobustness + stoppingTime + couplingTime + switchTime + clearTime);
    this.improvementTime = couplingTime - headwayTime + clearTime
            - timeFromStandstill(2 * TRAIN_LENGTH + fixDistance);
    this.vctsRobustness = mctsRobustness + gainDistribution * this.improvementTime;
    this.vctsDensity = 3600 / (3600 / this.mctsDensity - (1 - gainDistribution) * this.improvementTime);
    this.densityImprovement = 100 * (this.vctsDensity - this.mctsDensity) / this.mctsDensity;
    this.robustnessImprovement = 100 * (this.vctsRobustness - mctsRobustness) / mctsRobustness;
}

// Where one unit turns from one phase to the next; every unit runs the same five phases.
function PhaseLimits(brakeThreshold, stopPosition, dwellLimit, endPosition) {
    this.brakeThreshold = brakeThreshold;
    this.stopPosition = stopPosition;
    this.dwellLimit = dwellLimit;
    this.endPosition = endPosition;
}

function Simulation(couplingTime, headwayTime, fixDistance, switchTime, stoppingTime,
                    mctsRobustness, gainDistribution) {
    const p = new SimulationParameters(couplingTime, headwayTime, fixDistance, switchTime,
                                       stoppingTime, mctsRobustness, gainDistribution);
    this.simParameters = p;

    // The leaders' head start makes them rest switchTime seconds before the MCTS follower.
    const leaderStart = switchTime * initialSpeed + 2 * TRAIN_LENGTH;
    this.mctsLeader = new Train(leaderStart);
    this.mctsFollower = new Train(TRAIN_LENGTH);
    this.vctsLeader = new Train(leaderStart);
    this.vctsFollower = new Train(TRAIN_LENGTH);

    this.finished = false;
    this.elapsedTime = 0;

    this.mctsLeaderPhase = 0;
    this.mctsFollowerPhase = 0;
    this.vctsLeaderPhase = 0;
    this.vctsFollowerPhase = 0;

    this.mctsStopped = false;
    this.mctsStopTime = 0;
    this.vctsStopped = false;
    this.vctsStopTime = 0;

    const L = TRAIN_LENGTH;
    const f = fixDistance;
    this.mctsLeaderLimits = new PhaseLimits(breakPoint, Track.station, stoppingTime + couplingTime,
                                            Track.end);
    this.mctsFollowerLimits = new PhaseLimits(breakPoint - L, Track.station - L,
                                              stoppingTime + couplingTime, Track.end - L);
    this.vctsLeaderLimits = new PhaseLimits(breakPoint, Track.station, stoppingTime, Track.end);
    this.vctsFollowerLimits = new PhaseLimits(breakPoint - L - f, Track.station - L - f,
                                              stoppingTime + headwayTime, Track.end - L);
}

Simulation.prototype.breakDistance = breakDistance;

// One step of one unit's phase machine; returns the new phase. Raises no flags itself: the caller
// learns from the returned phase that the unit has just come to rest.
Simulation.prototype.stepPhase = function (train, phase, limits, stopTime, dt) {
    switch (phase) {
    case 0:
        train.position += train.speed * dt;
        return train.position > limits.brakeThreshold ? 1 : 0;
    case 1:
        train.speed -= ACCELERATION * dt;
        train.position += train.speed * dt;
        if (train.speed <= 0) {
            // Braking from cruising speed ends exactly at the stop position.
            train.position = limits.stopPosition;
            train.speed = 0;
            return 2;
        }
        return 1;
    case 2:
        return stopTime > limits.dwellLimit ? 3 : 2;
    case 3:
        train.speed += ACCELERATION * dt;
        train.position += train.speed * dt;
        if (train.speed >= initialSpeed) {
            train.speed = initialSpeed;
            return 4;
        }
        return 3;
    case 4:
        train.position += train.speed * dt;
        if (train.position >= limits.endPosition) {
            train.position = limits.endPosition;
            return 5;
        }
        return 4;
    default:
        return phase;
    }
};

Simulation.prototype.simulateMCTS = function (dt) {
    if (this.mctsStopped)
        this.mctsStopTime += dt;
    this.mctsLeaderPhase = this.stepPhase(this.mctsLeader, this.mctsLeaderPhase,
                                          this.mctsLeaderLimits, this.mctsStopTime, dt);
    const before = this.mctsFollowerPhase;
    this.mctsFollowerPhase = this.stepPhase(this.mctsFollower, before, this.mctsFollowerLimits,
                                            this.mctsStopTime, dt);
    if (before === 1 && this.mctsFollowerPhase === 2)
        this.mctsStopped = true;
};

Simulation.prototype.simulateVCTS = function (dt) {
    if (this.vctsStopped)
        this.vctsStopTime += dt;
    this.vctsLeaderPhase = this.stepPhase(this.vctsLeader, this.vctsLeaderPhase,
                                          this.vctsLeaderLimits, this.vctsStopTime, dt);
    const before = this.vctsFollowerPhase;
    this.vctsFollowerPhase = this.stepPhase(this.vctsFollower, before, this.vctsFollowerLimits,
                                            this.vctsStopTime, dt);
    if (before === 1 && this.vctsFollowerPhase === 2)
        this.vctsStopped = true;
};

Simulation.prototype.simulate = function (dt) {
    this.simulateMCTS(dt);
    this.simulateVCTS(dt);
    this.elapsedTime += dt;
    if (this.mctsLeaderPhase === 5 && this.vctsLeaderPhase === 5)
        this.finished = true;
};

function getSimParams(couplingTime, headwayTime, fixDistance, switchTime, stoppingTime,
                      mctsRobustness, gainDistribution) {
    return new SimulationParameters(couplingTime, headwayTime, fixDistance, switchTime,
                                    stoppingTime, mctsRobustness, gainDistribution);
}

var simulation = new Simulation(120, 3, 3, 10, 60, 300, 0.5);

function createSimulation(couplingTime, headwayTime, fixDistance, switchTime, stoppingTime,
                          mctsRobustness, gainDistribution) {
    simulation = new Simulation(couplingTime, headwayTime, fixDistance, switchTime, stoppingTime,
                                mctsRobustness, gainDistribution);
}

function relativePosition(siPosition) {
    return Math.min(Math.max(siPosition / Track.end, 0), 1);
}

function twoDigits(value) {
    return value < 10 ? "0" + value : String(value);
}

function toMinutesTime(seconds) {
    const whole = Math.floor(seconds);
    return twoDigits(Math.floor(whole / 60)) + ":" + twoDigits(whole % 60);
}

// The relative change of the robustness has nothing to relate to when the line starts without
// any buffer; the buffer the VCTS gains is shown instead, in the row's own mm:ss. percentText
// writes a percentage in the page's language.
function robustnessChangeText(params, percentText) {
    if (params.mctsRobustness > 0)
        return percentText(params.robustnessImprovement);
    return "+" + toMinutesTime(params.vctsRobustness - params.mctsRobustness);
}
