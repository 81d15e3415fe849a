.pragma library

// How long a visitor needs to read a few lines: at 200 words a minute, and never shorter than the
// hold after a run without any.
var WORDS_PER_MINUTE = 200;
var SHORTEST_HOLD_MS = 3000;

function readingTimeMs(lines) {
    const words = lines.join(" ").split(/\s+/).filter(word => word !== "").length;
    return Math.max(SHORTEST_HOLD_MS, Math.ceil(words * 60000 / WORDS_PER_MINUTE));
}
