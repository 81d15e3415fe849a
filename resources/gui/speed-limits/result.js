.pragma library

// Which train set of a finished run arrived first and by how much; arrival times in simulated
// seconds, negative while a set is still on its way.
function resultFigures(mctsArrival, vctsArrival) {
    if (mctsArrival < 0 || vctsArrival < 0)
        return null;
    return {
        vctsFirst: vctsArrival < mctsArrival,
        // Whole seconds, as the clocks show them.
        lead: Math.abs(Math.trunc(mctsArrival) - Math.trunc(vctsArrival)),
        mctsArrival: mctsArrival,
        vctsArrival: vctsArrival
    };
}

// What a set's clock shows: the arrival once the set has arrived, the run's time until then.
function clockTime(arrival, runTime) {
    return arrival < 0 ? runTime : arrival;
}
