// What the narration box says during a double slip-coaching run, from the given simulated second
// on (the entry shows once the run's time has passed it).
export const infoTexts = [
    { time: 0, text: "The train sections are virtually coupled and run as one virtually coupled train of more than 400 m length. The longer through train section has “collected” the shorter train sections that stopped in advance at the intermediate stations and is now at the end of the virtually coupled train." },
    { time: 15, text: "For the train to stop in its entirety at a station with only 400 m long platforms, it has to be separated into two sections." },
    { time: 25, text: "Before reaching the station, the rear section begins to slow down, while remaining virtually coupled as long as the trains are within braking distance." },
    { time: 35, text: "The rear section has to brake as if the switch in front of the station was a red signal to allow it to turn after the first section has passed it." },
    { time: 65, text: "The front section stops at the station." },
    { time: 80, text: "The switch has already turned, so the rear section also runs to its stopping position on the second track, on the other side of the platform." },
    { time: 125, text: "The former rear long section departs first to now run at the front of the virtually coupled train. Thereby, it can be the through train again on the next leg of the journey." },
    { time: 165, text: "After the section has passed the switch after the station, the switch turns and allows the other section to depart as well." },
    { time: 240, text: "The front section stays at a lower speed until the rear section comes within braking distance. Then, a virtual coupling process is started and the sections accelerate to maximum speed." },
    { time: 270, text: "Afterwards the sections again run as one virtually coupled train." },
    { time: 286, text: "End of the Simulation." }
];
