// The double slip-coaching narration in German, entry for entry at the times of the English one.
export const infoTexts = [
    { time: 0, text: "Die Zugteile sind virtuell gekuppelt und fahren als ein virtuell gekuppelter Zug von mehr als 400 m Länge. Der längere durchgehende Zugteil hat die kürzeren Zugteile „eingesammelt“, die zuvor an den Unterwegsbahnhöfen gehalten haben, und fährt nun am Ende des virtuell gekuppelten Zuges." },
    { time: 15, text: "Damit der ganze Zug an einem Bahnhof mit nur 400 m langen Bahnsteigen halten kann, muss er in zwei Zugteile getrennt werden." },
    { time: 25, text: "Vor dem Bahnhof beginnt der hintere Zugteil zu verzögern; virtuell gekuppelt bleibt er, solange die Zugteile innerhalb des Bremswegs sind." },
    { time: 35, text: "Der hintere Zugteil muss so bremsen, als wäre die Weiche vor dem Bahnhof ein rotes Signal, damit sie umstellen kann, sobald der vordere Zugteil sie passiert hat." },
    { time: 65, text: "Der vordere Zugteil hält am Bahnhof." },
    { time: 80, text: "Die Weiche ist bereits umgestellt, also fährt auch der hintere Zugteil bis zu seinem Halteplatz am zweiten Gleis, auf der anderen Seite des Bahnsteigs." },
    { time: 125, text: "Der bisher hintere, lange Zugteil fährt zuerst ab und läuft nun an der Spitze des virtuell gekuppelten Zuges. So kann er auf dem nächsten Abschnitt der Reise wieder der durchgehende Zug sein." },
    { time: 165, text: "Hat der Zugteil die Weiche hinter dem Bahnhof passiert, stellt sie um und lässt auch den anderen Zugteil abfahren." },
    { time: 240, text: "Der vordere Zugteil bleibt langsamer, bis der hintere in Bremswegabstand herangekommen ist. Dann beginnt das virtuelle Kuppeln, und die Zugteile beschleunigen auf Höchstgeschwindigkeit." },
    { time: 270, text: "Danach fahren die Zugteile wieder als ein virtuell gekuppelter Zug." },
    { time: 286, text: "Ende der Simulation." }
];
