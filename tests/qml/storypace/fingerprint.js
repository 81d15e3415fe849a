.pragma library

// A run's states folded step by step into one number (FNV-1a over the units' positions, to a
// micrometre): runs with the same states give the same. In a script, as figures of more than six
// digits do not survive a reformat of a test document.

var START = 2166136261;
var UNITS = ["leader", "main", "follower", "mctsLeader", "mctsFollower", "vctsLeader", "vctsFollower", "trainA",
    "trainB", "trainC", "trainD"];

function fold(hash, run) {
    for (const name of UNITS) {
        if (run[name] !== undefined)
            hash = Math.imul(hash ^ Math.round(run[name].position * 1e6), 16777619) >>> 0;
    }
    return hash;
}
