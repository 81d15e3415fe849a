// What the narration box says during a double slip-coaching run, from the given simulated second
// on (the entry shows once the run's time has passed it). Marked for translation; the box
// translates the entry it shows.
export const infoTexts = [
    { time: 0, text: QT_TRANSLATE_NOOP("Narration", "The train sections are virtually coupled and run as one train more than 400\u00A0m long. The long through section has “collected” the short sections that stopped earlier at intermediate stations and now runs at the rear.") },
    { time: 15, text: QT_TRANSLATE_NOOP("Narration", "For the whole train to stop at a station whose platforms are only 400\u00A0m long, it has to be divided into two sections.") },
    { time: 25, text: QT_TRANSLATE_NOOP("Narration", "Before the station, the rear section begins to slow down; it stays virtually coupled as long as the sections are within braking distance of each other.") },
    { time: 35, text: QT_TRANSLATE_NOOP("Narration", "The rear section brakes as if the switch in front of the station were a red signal: the switch can only be changed once the front section has passed it.") },
    { time: 65, text: QT_TRANSLATE_NOOP("Narration", "The front section stops at the station.") },
    { time: 80, text: QT_TRANSLATE_NOOP("Narration", "The switch has already been changed, so the rear section runs to its stopping point on the second track, on the other side of the platform.") },
    { time: 125, text: QT_TRANSLATE_NOOP("Narration", "The long section, until now at the rear, departs first and now runs at the front. This way it is the through train again on the next leg of the journey.") },
    { time: 165, text: QT_TRANSLATE_NOOP("Narration", "Once the long section has passed the switch beyond the station, the switch is changed and the other section may depart as well.") },
    { time: 240, text: QT_TRANSLATE_NOOP("Narration", "The front section keeps to a lower speed until the rear section comes within braking distance. Then virtual coupling begins, and both sections accelerate to maximum speed.") },
    { time: 270, text: QT_TRANSLATE_NOOP("Narration", "From here on, the sections run as one virtually coupled train again.") },
    { time: 286, text: QT_TRANSLATE_NOOP("Narration", "End of the simulation.") }
];
