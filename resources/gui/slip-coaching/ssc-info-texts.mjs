// What the narration box says during a single slip-coaching run, from the given simulated second
// on (the entry shows once the run's time has passed it).
export const infoTexts = [
    { time: 0, text: "Unit 1 and 2 virtually coupled, both units 1 and 2 ride together as virtually coupled trainset with maximum speed." },
    { time: 7, text: "Virtual coupling of unit 1 and 2 will be deactivated, unit 2 reduces its speed." },
    { time: 15, text: "Unit 2 is braking." },
    { time: 55, text: "Unit 2 is approaching the station." },
    { time: 64, text: "Unit 2 stops at the station, passenger exchange." },
    { time: 75, text: "Unit 2 departs from the station." },
    { time: 101, text: "Unit 2 is accelerating to maximum speed." },
    { time: 120, text: "Unit 3 approaches from behind, virtual coupling with unit 2 will be initiated." },
    { time: 128, text: "Unit 3 has approached to defined distance to unit 2, virtual coupling of unit 2 and 3 is activated." },
    { time: 138, text: "Both units 2 and 3 ride together as virtually coupled train set with maximum speed." },
    { time: 146, text: "End of the Simulation." }
];
