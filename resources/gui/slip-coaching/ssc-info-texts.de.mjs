// The single slip-coaching narration in German, entry for entry at the times of the English one.
export const infoTexts = [
    { time: 0, text: "Die Einheiten 1 und 2 sind virtuell gekuppelt und fahren gemeinsam als virtuell gekuppelter Zugverband mit Höchstgeschwindigkeit." },
    { time: 7, text: "Die virtuelle Kupplung der Einheiten 1 und 2 wird gelöst, Einheit 2 verringert ihre Geschwindigkeit." },
    { time: 15, text: "Einheit 2 bremst." },
    { time: 55, text: "Einheit 2 nähert sich dem Bahnhof." },
    { time: 64, text: "Einheit 2 hält am Bahnhof, Fahrgastwechsel." },
    { time: 75, text: "Einheit 2 fährt aus dem Bahnhof ab." },
    { time: 101, text: "Einheit 2 beschleunigt auf Höchstgeschwindigkeit." },
    { time: 120, text: "Einheit 3 nähert sich von hinten, die virtuelle Kupplung mit Einheit 2 wird eingeleitet." },
    { time: 128, text: "Einheit 3 hat den festgelegten Abstand zu Einheit 2 erreicht, die virtuelle Kupplung der Einheiten 2 und 3 ist aktiv." },
    { time: 138, text: "Die Einheiten 2 und 3 fahren gemeinsam als virtuell gekuppelter Zugverband mit Höchstgeschwindigkeit." },
    { time: 146, text: "Ende der Simulation." }
];
