.pragma library
.import "../scenario/scripted-run.mjs" as Run
.import "table-texts.js" as TableTexts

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

var brakePoint = Track.station - Run.brakingDistance(initialSpeed, ACCELERATION);

// What a run starts from where its settings say nothing; the scene's sliders start here too.
var DEFAULTS = Object.freeze({
    couplingTime: 120,
    headwayTime: 3,
    fixDistance: 3,
    switchTime: 10,
    stoppingTime: 60,
    mctsRobustness: 300,
    // The share of the saved time that goes to robustness, 0 to 1.
    gainDistribution: 0.5
});

// Time a unit needs to cover the given distance from standstill.
function timeFromStandstill(siDistance) {
    return Math.sqrt(2 * siDistance / ACCELERATION);
}

class SimulationParameters {
    constructor(settings) {
        const { couplingTime, headwayTime, fixDistance, switchTime, stoppingTime, mctsRobustness,
                gainDistribution } = Object.assign({}, DEFAULTS, settings);
        this.switchTime = switchTime;
        this.stoppingTime = stoppingTime;
        this.couplingTime = couplingTime;
        this.headwayTime = headwayTime;
        this.fixDistance = fixDistance;
        this.mctsRobustness = mctsRobustness;

        // Two unit lengths from standstill: how long the joined MCTS needs to clear the platform.
        const clearTime = timeFromStandstill(2 * TRAIN_LENGTH);
        this.mctsDensity = 3600 / (mctsRobustness + stoppingTime + couplingTime + switchTime
                                   + clearTime);
        this.improvementTime = couplingTime - headwayTime + clearTime
                - timeFromStandstill(2 * TRAIN_LENGTH + fixDistance);
        this.vctsRobustness = mctsRobustness + gainDistribution * this.improvementTime;
        this.vctsDensity = 3600 / (3600 / this.mctsDensity
                                   - (1 - gainDistribution) * this.improvementTime);
        this.densityImprovement = 100 * (this.vctsDensity - this.mctsDensity) / this.mctsDensity;
        this.robustnessImprovement = 100 * (this.vctsRobustness - mctsRobustness) / mctsRobustness;
    }
}

// Where one unit goes through its stop: every unit runs the same phases, each with its own
// thresholds and a dwell limit on its case's stop time.
class UnitRoute extends Run.StopRoute {
    constructor(brakePoint, stopPosition, dwellLimit, end) {
        super({ brakePoint: brakePoint, stopPosition: stopPosition, deceleration: ACCELERATION,
                speed: initialSpeed, acceleration: ACCELERATION, end: end });
        this.dwellLimit = dwellLimit;
    }
}

class Simulation extends Run.ScriptedRun {
    constructor(settings) {
        super();
        const p = new SimulationParameters(settings);
        this.simParameters = p;
        const { couplingTime, headwayTime, fixDistance, switchTime, stoppingTime } = p;

        // The leaders' head start makes them rest switchTime seconds before the MCTS follower.
        const leaderStart = switchTime * initialSpeed + 2 * TRAIN_LENGTH;
        this.mctsLeader = new Run.Train(initialSpeed, leaderStart);
        this.mctsFollower = new Run.Train(initialSpeed, TRAIN_LENGTH);
        this.vctsLeader = new Run.Train(initialSpeed, leaderStart);
        this.vctsFollower = new Run.Train(initialSpeed, TRAIN_LENGTH);

        this.mctsLeaderPhase = Run.StopPhase.CRUISE;
        this.mctsFollowerPhase = Run.StopPhase.CRUISE;
        this.vctsLeaderPhase = Run.StopPhase.CRUISE;
        this.vctsFollowerPhase = Run.StopPhase.CRUISE;

        this.mctsStopped = false;
        this.mctsStopTime = 0;
        this.vctsStopped = false;
        this.vctsStopTime = 0;

        const L = TRAIN_LENGTH;
        const f = fixDistance;
        this.mctsLeaderRoute = new UnitRoute(brakePoint, Track.station, stoppingTime + couplingTime,
                                             Track.end);
        this.mctsFollowerRoute = new UnitRoute(brakePoint - L, Track.station - L,
                                               stoppingTime + couplingTime, Track.end - L);
        this.vctsLeaderRoute = new UnitRoute(brakePoint, Track.station, stoppingTime, Track.end);
        this.vctsFollowerRoute = new UnitRoute(brakePoint - L - f, Track.station - L - f,
                                               stoppingTime + headwayTime, Track.end - L);
        // Bound once, so that a step hands over the same functions.
        this.mctsDwellOver = this.mctsDwellOver.bind(this);
        this.vctsDwellOver = this.vctsDwellOver.bind(this);
    }

    brakeDistance(siSpeed) {
        return Run.brakingDistance(siSpeed, ACCELERATION);
    }

    // Both units of a case leave by the case's one stop time.
    mctsDwellOver(dt, route) {
        return this.mctsStopTime > route.dwellLimit;
    }

    vctsDwellOver(dt, route) {
        return this.vctsStopTime > route.dwellLimit;
    }

    // The case's stop time runs from the step after its follower has come to rest.
    simulateMCTS(dt) {
        if (this.mctsStopped)
            this.mctsStopTime += dt;
        this.mctsLeaderPhase = Run.stepThroughStop(this.mctsLeader, this.mctsLeaderPhase,
                                                   this.mctsLeaderRoute, this.mctsDwellOver, dt);
        const before = this.mctsFollowerPhase;
        this.mctsFollowerPhase = Run.stepThroughStop(
                this.mctsFollower, before, this.mctsFollowerRoute, this.mctsDwellOver, dt);
        if (before === Run.StopPhase.BRAKE && this.mctsFollowerPhase === Run.StopPhase.DWELL)
            this.mctsStopped = true;
    }

    simulateVCTS(dt) {
        if (this.vctsStopped)
            this.vctsStopTime += dt;
        this.vctsLeaderPhase = Run.stepThroughStop(this.vctsLeader, this.vctsLeaderPhase,
                                                   this.vctsLeaderRoute, this.vctsDwellOver, dt);
        const before = this.vctsFollowerPhase;
        this.vctsFollowerPhase = Run.stepThroughStop(
                this.vctsFollower, before, this.vctsFollowerRoute, this.vctsDwellOver, dt);
        if (before === Run.StopPhase.BRAKE && this.vctsFollowerPhase === Run.StopPhase.DWELL)
            this.vctsStopped = true;
    }

    simulate(dt) {
        this.simulateMCTS(dt);
        this.simulateVCTS(dt);
        this.advanceClock(dt);
        const done = Run.StopPhase.DONE;
        if (this.mctsLeaderPhase === done && this.vctsLeaderPhase === done)
            this.finished = true;
    }
}

// The figures of the results table; settings as for createRun.
function getSimParams(settings) {
    return new SimulationParameters(settings);
}

// A new run of both cases from settings named like DEFAULTS' fields; those left out take DEFAULTS.
function createRun(settings) {
    return new Simulation(settings);
}

function relativePosition(siPosition) {
    return Math.min(Math.max(siPosition / Track.end, 0), 1);
}

var toMinutesTime = TableTexts.toMinutesTime;
var robustnessChangeText = TableTexts.robustnessChangeText;
