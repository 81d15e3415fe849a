.pragma library

// What a finished run showed, for its result card. Both cases count their stop from the moment
// their follower came to rest to the end of the run, so the difference of the two counts is how
// much later the MCTS follower came to rest.
function resultFigures(run) {
    const p = run.simParameters;
    return {
        // The MCTS pair leaves stop and coupling time after its follower rests, the VCTS follower
        // stop and headway time after its own.
        readySooner: run.vctsStopTime - run.mctsStopTime + p.couplingTime - p.headwayTime,
        mctsRobustness: p.mctsRobustness,
        vctsRobustness: p.vctsRobustness,
        mctsDensity: p.mctsDensity,
        vctsDensity: p.vctsDensity
    };
}

// Whether the sliders now give other figures than those the run was built from; the gain
// distribution is not kept, but it sets the VCTS figures.
function settingsDiffer(runParameters, pageParameters) {
    return ["couplingTime", "headwayTime", "fixDistance", "switchTime", "stoppingTime", "mctsRobustness",
            "vctsRobustness", "vctsDensity"].some(field => runParameters[field] !== pageParameters[field]);
}
