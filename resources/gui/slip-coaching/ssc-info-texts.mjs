// What the narration box says during a single slip-coaching run, from the given simulated second
// on (the entry shows once the run's time has passed it). Marked for translation; the box
// translates the entry it shows.
export const infoTexts = [
    { time: 0, text: QT_TRANSLATE_NOOP("Narration", "Units 1 and 2 are virtually coupled and run together as one virtually coupled train set at maximum speed.") },
    { time: 7, text: QT_TRANSLATE_NOOP("Narration", "The virtual coupling of units 1 and 2 is released; unit 2 reduces its speed.") },
    { time: 15, text: QT_TRANSLATE_NOOP("Narration", "Unit 2 is braking.") },
    { time: 55, text: QT_TRANSLATE_NOOP("Narration", "Unit 2 is approaching the station.") },
    { time: 64, text: QT_TRANSLATE_NOOP("Narration", "Unit 2 stops at the station: passengers get off and on.") },
    { time: 75, text: QT_TRANSLATE_NOOP("Narration", "Unit 2 departs from the station.") },
    { time: 101, text: QT_TRANSLATE_NOOP("Narration", "Unit 2 is accelerating to maximum speed.") },
    { time: 120, text: QT_TRANSLATE_NOOP("Narration", "Unit 3 approaches from behind; virtual coupling with unit 2 is initiated.") },
    { time: 128, text: QT_TRANSLATE_NOOP("Narration", "Unit 3 has closed up to the set distance behind unit 2; the virtual coupling of units 2 and 3 is active.") },
    { time: 138, text: QT_TRANSLATE_NOOP("Narration", "Units 2 and 3 run together as one virtually coupled train set at maximum speed.") },
    { time: 146, text: QT_TRANSLATE_NOOP("Narration", "End of the simulation.") }
];
