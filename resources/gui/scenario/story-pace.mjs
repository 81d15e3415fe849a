// How fast a scripted run passes when the visitor leaves the speed to the page: fast where nothing
// the story tells happens, at most EVENT_FACTOR from a little before to a little after every told
// event, and slow enough that every narration entry stays on screen for its reading time. The
// factor is simulated seconds per real second; it never changes a step, only how many run per
// second. Every limit is a ceiling that falls off towards a stretch in proportion to the simulated
// time still before it, so that the factor glides down to the stretch's limit and up again after
// it instead of jumping.

// The fastest an event is played.
export const EVENT_FACTOR = 2;
// Simulated seconds before and after an event that are played at EVENT_FACTOR.
export const EVENT_LEAD = 3;
export const EVENT_TRAIL = 3;
// The slowest a narration entry that is running out of time is played.
export const LOWEST_FACTOR = 0.5;
// The fastest anything is played, unless a page names its own.
export const HIGHEST_FACTOR = 40;
// Simulated seconds per unit of factor on the way to a stretch: with 1 s the factor halves about
// every second of real time while it glides down.
export const GLIDE = 0.8;
// Simulated seconds by which every stretch is made longer on both sides, so that the factor has
// reached its limit before a step lands in the stretch.
export const GUARD = 0.25;
export const WORDS_PER_MINUTE = 200;
export const SHORTEST_READING = 3;

// Real seconds a visitor needs to read a text.
export function readingSeconds(text) {
    const words = text.split(/\s+/).filter(word => word !== "").length;
    return Math.max(SHORTEST_READING, words * 60 / WORDS_PER_MINUTE);
}

// The highest factor at simulated time t from which a stretch [from, to], to be played at most at
// cap, is still reached at cap.
export function ceilingNear(t, from, to, cap) {
    return cap + Math.max(0, from - GUARD - t, t - to - GUARD) / GLIDE;
}

// The soonest of the given simulated seconds ahead that lies ahead at all, or Infinity.
export function soonest(seconds) {
    let next = Infinity;
    for (const s of seconds) {
        if (s > 0 && s < next)
            next = s;
    }
    return next;
}

// Simulated seconds a unit needs for distance, starting at speed and gaining acceleration up to
// topSpeed, which it then holds; Infinity for a unit that never gets there.
export function secondsToCover(distance, speed, acceleration, topSpeed) {
    if (distance <= 0)
        return 0;
    if (acceleration <= 0 || speed >= topSpeed)
        return speed > 0 ? distance / speed : Infinity;
    const gainTime = (topSpeed - speed) / acceleration;
    const gainDistance = (speed + topSpeed) / 2 * gainTime;
    if (distance <= gainDistance)
        return (Math.sqrt(speed * speed + 2 * acceleration * distance) - speed) / acceleration;
    return gainTime + (distance - gainDistance) / topSpeed;
}

// Each narration entry with the simulated time it shows from, the time the next entry replaces
// it and the real seconds it has to stay: its reading time in its own language or in the one it
// is shown in (shownText), whichever takes longer.
export function narrationStretches(entries, shownText = entry => entry.text) {
    return entries.map((entry, i) => ({
        from: entry.time,
        to: i + 1 < entries.length ? entries[i + 1].time : Infinity,
        reading: Math.max(readingSeconds(entry.text), readingSeconds(shownText(entry)))
    }));
}

// The pace of one run. nextEvent(run) is the page's own rule: the simulated time of the next told
// event from the run's state, or Infinity. The run's start counts as an event.
export class StoryPace {
    constructor(nextEvent, narration = null, highest = HIGHEST_FACTOR, shownText = undefined) {
        this.nextEvent = nextEvent;
        this.highest = highest;
        this.stretches = narration ? narrationStretches(narration, shownText) : [];
        this.lastEvent = 0;
        this.upcoming = Infinity;
        this.factor = EVENT_FACTOR;
        this.time = 0;
        // Real seconds since the run started, as the factors in force make them, and when the
        // narration entry now shown appeared.
        this.realTime = 0;
        this.shownIndex = 0;
        this.shownSince = 0;
    }

    // The factor for the steps from the run's present state on.
    factorFor(run) {
        const now = run.elapsedTime;
        if (this.factor > 0)
            this.realTime += Math.max(0, now - this.time) / this.factor;
        if (this.upcoming <= now)
            this.lastEvent = this.upcoming;
        this.upcoming = this.nextEvent(run);
        let factor = Math.min(this.highest,
                              ceilingNear(now, this.lastEvent - EVENT_LEAD, this.lastEvent + EVENT_TRAIL, EVENT_FACTOR),
                              ceilingNear(now, this.upcoming - EVENT_LEAD, this.upcoming + EVENT_TRAIL, EVENT_FACTOR));
        factor = Math.min(factor, this.narrationCeiling(run));
        // A prediction that moves away lifts the ceiling at once; the factor still rises by the
        // glide only.
        factor = Math.min(factor, this.factor + Math.max(0, now - this.time) / GLIDE);
        this.factor = factor;
        this.time = now;
        return factor;
    }

    // The entry on screen may pass no faster than the reading time it still owes allows, so that
    // an event that slowed part of it lets the rest go faster; an entry still to come is
    // approached at the pace that shows it for its reading time.
    narrationCeiling(run) {
        const now = run.elapsedTime;
        const shown = run.infoTextIndex;
        if (shown !== this.shownIndex) {
            this.shownIndex = shown;
            this.shownSince = this.realTime;
        }
        let ceiling = Infinity;
        for (let i = shown; i < this.stretches.length; ++i) {
            const stretch = this.stretches[i];
            ceiling = Math.min(ceiling, ceilingNear(now, stretch.from, stretch.to,
                                                   (stretch.to - stretch.from) / stretch.reading));
        }
        const current = this.stretches[shown - 1];
        if (current) {
            const owed = current.reading - (this.realTime - this.shownSince);
            if (owed > 0)
                ceiling = Math.min(ceiling, Math.max(current.to - now, LOWEST_FACTOR * owed) / owed);
        }
        return ceiling;
    }
}
