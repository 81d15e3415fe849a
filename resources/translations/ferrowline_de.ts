<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CloseUp</name>
    <message>
        <source>Close-up: %1</source>
        <translation>Nahansicht: %1</translation>
    </message>
</context>
<context>
    <name>CouplingMinimap</name>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message>
        <source>Returning to the map in %1 s</source>
        <translation>Zurück zur Karte in %1 s</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
</context>
<context>
    <name>NextSpeedLimits</name>
    <message>
        <source>Section %1</source>
        <translation>Abschnitt %1</translation>
    </message>
    <message>
        <source>Here you can vary the speed that should apply on the respective section of the route.</source>
        <translation>Hier stellen Sie die zulässige Geschwindigkeit für diesen Abschnitt der Strecke ein.</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Mechanical Coupling Time</source>
        <translation>Mechanische Kuppelzeit</translation>
    </message>
    <message>
        <source>The time trains require to mechanically couple.</source>
        <translation>Die Zeit, die Züge zum mechanischen Kuppeln brauchen.</translation>
    </message>
    <message>
        <source>VCTS Headway</source>
        <translation>VCTS-Zugfolgezeit</translation>
    </message>
    <message>
        <source>The headway that trains inside the VCTS will keep from each other.</source>
        <translation>Die Zugfolgezeit, die die Einheiten im VCTS zueinander einhalten.</translation>
    </message>
    <message>
        <source>VCTS Fixed Distance</source>
        <translation>VCTS-Mindestabstand</translation>
    </message>
    <message>
        <source>The distance that trains inside the VCTS will keep from each other in standstill.</source>
        <translation>Der Abstand, den die Einheiten im VCTS im Stillstand zueinander halten.</translation>
    </message>
    <message>
        <source>Switch Time</source>
        <translation>Umstellzeit</translation>
    </message>
    <message>
        <source>The time required by the switch to change position safely.</source>
        <translation>Die Zeit, die die Weiche zum sicheren Umstellen braucht.</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Time the trains will provide for disembark and embarking passengers.</source>
        <translation>Die Zeit, die die Züge für das Aus- und Einsteigen der Fahrgäste halten.</translation>
    </message>
    <message>
        <source>Initial Line Robustness</source>
        <translation>Anfängliche Pufferzeit</translation>
    </message>
    <message>
        <source>Buffer between trains, to mitgate unpredictable delays. A delay smaller than the line robustness will not impact the next train on the line.</source>
        <translation>Zeitpuffer zwischen den Zügen, der unvorhersehbare Verspätungen auffängt. Eine Verspätung, die kleiner als die Pufferzeit ist, wirkt sich nicht auf den nächsten Zug der Strecke aus.</translation>
    </message>
    <message>
        <source>Gain Distribution</source>
        <translation>Verteilung des Zeitgewinns</translation>
    </message>
    <message>
        <source>The extra time that is gained with VCTS is distributed by increasing the line robustness or increasing the track capacity. 100% means all the gain will be used to increase track capacity.</source>
        <translation>Der Zeitgewinn des VCTS wird aufgeteilt: auf mehr Pufferzeit oder auf mehr Streckenkapazität. 100&#xa0;% bedeutet, dass der ganze Gewinn in zusätzliche Streckenkapazität geht.</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Robustness [mm:ss]</source>
        <translation>Pufferzeit [mm:ss]</translation>
    </message>
    <message>
        <source>Track Density [services/hour]</source>
        <translation>Zugdichte [Züge/Stunde]</translation>
    </message>
</context>
<context>
    <name>ReturnToOverviewButton</name>
    <message>
        <source>Return to Map</source>
        <translation>Zurück zur Karte</translation>
    </message>
</context>
<context>
    <name>ScenarioDescription</name>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
</context>
<context>
    <name>ScenarioPage</name>
    <message>
        <source>Show Info</source>
        <translation>Info anzeigen</translation>
    </message>
</context>
<context>
    <name>TimeRow</name>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulationsgeschwindigkeit</translation>
    </message>
</context>
<context>
    <name>TrainProperties</name>
    <message>
        <source>Train Length</source>
        <translation>Zuglänge</translation>
    </message>
    <message>
        <source>Here you can adjust the train length of each train unit.</source>
        <translation>Hier stellen Sie die Länge jeder einzelnen Einheit ein.</translation>
    </message>
    <message>
        <source>Number of Trains</source>
        <translation>Anzahl der Einheiten</translation>
    </message>
    <message>
        <source>Here you can adjust the number of train units per train set.</source>
        <translation>Hier stellen Sie ein, aus wie vielen Einheiten ein Zugverband besteht.</translation>
    </message>
</context>
<context>
    <name>brake-curves</name>
    <message>
        <source>Brake Curves</source>
        <translation>Bremskurven</translation>
    </message>
    <message>
        <source>Reaction Delay</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>The worst case reaction delay the second train may need to react to a brake from the first train.</source>
        <translation>Die längste Zeit, die der Folgezug braucht, um auf das Bremsen des vorausfahrenden Zuges zu reagieren.</translation>
    </message>
    <message>
        <source>Initial Speed</source>
        <translation>Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Speed of both trains before the braking procedures.</source>
        <translation>Geschwindigkeit beider Züge vor dem Bremsen.</translation>
    </message>
    <message>
        <source>Speed Inaccuracy</source>
        <translation>Ungenauigkeit der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Inaccuracy of the onboard speed sensors.</source>
        <translation>Ungenauigkeit der Geschwindigkeitsmessung an Bord.</translation>
    </message>
    <message>
        <source>Position Inaccuracy</source>
        <translation>Ungenauigkeit der Ortung</translation>
    </message>
    <message>
        <source>Inaccuracy of the onboard position sensors.</source>
        <translation>Ungenauigkeit der Ortung an Bord.</translation>
    </message>
    <message>
        <source>Max Brake Power</source>
        <translation>Max. Bremsleistung</translation>
    </message>
    <message>
        <source>The maximal brake power of both trains.</source>
        <translation>Die größte Bremsleistung beider Züge.</translation>
    </message>
    <message>
        <source>Train Length</source>
        <translation>Zuglänge</translation>
    </message>
    <message>
        <source>Both trains are considered to have the same length.</source>
        <translation>Beide Züge werden als gleich lang angenommen.</translation>
    </message>
    <message>
        <source>Relative Braking Distance: %1 m</source>
        <translation>Relativer Bremswegabstand: %1 m</translation>
    </message>
    <message>
        <source>Absolute Braking Distance: %1 m</source>
        <translation>Absoluter Bremswegabstand: %1 m</translation>
    </message>
    <message>
        <source>X - Position [m]</source>
        <translation>X - Position [m]</translation>
    </message>
    <message>
        <source>Y - Speed [km/h]</source>
        <translation>Y - Geschwindigkeit [km/h]</translation>
    </message>
    <message>
        <source>Second Train Reaction Delay Phase&#xa0;&#xa0;&#xa0;</source>
        <translation>Folgezug: Reaktionszeit&#xa0;&#xa0;&#xa0;</translation>
    </message>
    <message>
        <source>Second Train Braking Phase&#xa0;&#xa0;&#xa0;</source>
        <translation>Folgezug: Bremsphase&#xa0;&#xa0;&#xa0;</translation>
    </message>
    <message>
        <source>First Train Braking Phase</source>
        <translation>Vorausfahrender Zug: Bremsphase</translation>
    </message>
</context>
<context>
    <name>coupling</name>
    <message>
        <source>Coupling</source>
        <translation>Kuppeln</translation>
    </message>
</context>
<context>
    <name>double-slip-coaching</name>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>Double Slip Coaching</source>
        <translation>Doppeltes Abhängen</translation>
    </message>
    <message>
        <source>the virtually coupled train</source>
        <translation>der virtuell gekuppelte Zug</translation>
    </message>
    <message>
        <source>the long section U1</source>
        <translation>der lange Zugteil U1</translation>
    </message>
    <message>
        <source>the long section U1 behind unit 4</source>
        <translation>der lange Zugteil U1 hinter Einheit 4</translation>
    </message>
    <message>
        <source>the long section U1 and the separating switch</source>
        <translation>der lange Zugteil U1 und die trennende Weiche</translation>
    </message>
    <message>
        <source>the front sections 2 to 4 at the station</source>
        <translation>die vorderen Zugteile 2 bis 4 am Bahnhof</translation>
    </message>
    <message>
        <source>unit 2 at the station</source>
        <translation>Einheit 2 am Bahnhof</translation>
    </message>
    <message>
        <source>unit 2</source>
        <translation>Einheit 2</translation>
    </message>
    <message>
        <source>the long section U1 at the station</source>
        <translation>der lange Zugteil U1 am Bahnhof</translation>
    </message>
    <message>
        <source>the long section U1 leaving first</source>
        <translation>der lange Zugteil U1 fährt zuerst ab</translation>
    </message>
    <message>
        <source>the merging switch and the sections 2 to 4</source>
        <translation>die zusammenführende Weiche und die Zugteile 2 bis 4</translation>
    </message>
    <message>
        <source>the merging switch and unit 2</source>
        <translation>die zusammenführende Weiche und Einheit 2</translation>
    </message>
    <message>
        <source>unit 2 closing up to the long section U1</source>
        <translation>Einheit 2 schließt zum langen Zugteil U1 auf</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ferrowline (FRW) - Slip Coaching and Virtual Coupling Demonstrator</source>
        <translation>Ferrowline (FRW) - Demonstrator für Abhängen während der Fahrt und virtuelle Kupplung</translation>
    </message>
    <message>
        <source>© 2026 Tavik · Ferrowline demonstrator, licensed under the GNU GPL 3.0 · Licenses</source>
        <translation>© 2026 Tavik · Ferrowline-Demonstrator, lizenziert unter der GNU GPL 3.0 · Lizenzen</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>overview</name>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Zoom: %1x</source>
        <translation>Zoom: %1x</translation>
    </message>
    <message>
        <source>Slip Coaching,
powered by Virtual Coupling</source>
        <translation>Zugteile abhängen,
dank virtueller Kupplung</translation>
    </message>
    <message>
        <source>In Detail</source>
        <translation>Im Detail</translation>
    </message>
    <message>
        <source>Reference Line</source>
        <translation>Referenzstrecke</translation>
    </message>
    <message>
        <source>Further Scenarios</source>
        <translation>Weitere Szenarien</translation>
    </message>
    <message>
        <source>Slip Coaching</source>
        <translation>Abhängen</translation>
    </message>
    <message>
        <source>Speed Limits</source>
        <translation>Tempolimits</translation>
    </message>
    <message>
        <source>Brake Curves</source>
        <translation>Bremskurven</translation>
    </message>
    <message>
        <source>Coupling</source>
        <translation>Kuppeln</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>Weichen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Train Wagon</source>
        <translation>Wagen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Weiche</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Map of Germany</source>
        <translation>Deutschlandkarte</translation>
    </message>
    <message>
        <source>Conventional Trains</source>
        <translation>Konventionelle Züge</translation>
    </message>
    <message>
        <source>Single Slip Coaching</source>
        <translation>Einfaches Abhängen</translation>
    </message>
    <message>
        <source>Double Slip Coaching</source>
        <translation>Doppeltes Abhängen</translation>
    </message>
</context>
<context>
    <name>single-slip-coaching</name>
    <message>
        <source>Unit 2</source>
        <translation>Einheit 2</translation>
    </message>
    <message>
        <source>Unit 3</source>
        <translation>Einheit 3</translation>
    </message>
    <message>
        <source>Unit 1</source>
        <translation>Einheit 1</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>U3</source>
        <translation>E3</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>E2</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>E1</translation>
    </message>
    <message>
        <source>Single Slip Coaching</source>
        <translation>Einfaches Abhängen</translation>
    </message>
</context>
<context>
    <name>slip-coaching</name>
    <message>
        <source>Slip Coaching</source>
        <translation>Abhängen während der Fahrt</translation>
    </message>
    <message>
        <source>Single Slip Coaching</source>
        <translation>Einfaches Abhängen</translation>
    </message>
    <message>
        <source>Double Slip Coaching</source>
        <translation>Doppeltes Abhängen</translation>
    </message>
</context>
<context>
    <name>speed-limits</name>
    <message>
        <source>Speed Limits</source>
        <translation>Tempolimits</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Bhf.</translation>
    </message>
    <message>
        <source>Time to the station (mm:ss):</source>
        <translation>Fahrzeit bis zum Bahnhof (mm:ss):</translation>
    </message>
</context>
<context>
    <name>switches</name>
    <message>
        <source>Switches</source>
        <translation>Weichen</translation>
    </message>
    <message>
        <source>Traditional</source>
        <translation>Herkömmlich</translation>
    </message>
    <message>
        <source>Traditional Switches. They require some time to change position and during the change the track section gets blocked.</source>
        <translation>Herkömmliche Weichen. Sie brauchen Zeit zum Umstellen, und während des Umstellens ist der Gleisabschnitt gesperrt.</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>The switches can communicate with the train directly. Therefore trains know the exact time when the switch will be released and can approach the switch according to its own braking capability. (The train must always be sure that in case the switch fail to change, it will be able to brake before the switch).</source>
        <translation>Die Weichen verständigen sich direkt mit dem Zug. So weiß der Zug genau, wann die Weiche frei wird, und kann sich ihr nach seinem eigenen Bremsvermögen nähern. (Der Zug muss dabei stets sicher sein, vor der Weiche anhalten zu können, falls sie nicht umstellt.)</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>The merging switch does not require any switching time and is safe by design: it does not need to confirm that it managed to change positions. The separating switch works like a smart switch.</source>
        <translation>Die zusammenführende Weiche braucht keine Umstellzeit und ist durch ihre Bauart sicher: Sie muss nicht bestätigen, dass sie umgestellt hat. Die verzweigende Weiche arbeitet wie eine intelligente Weiche.</translation>
    </message>
    <message>
        <source>Failsafe</source>
        <translation>Fehlersicher</translation>
    </message>
    <message>
        <source>Both switches have some switching time, but they assume that they always succeed in changing the position: trains can target its front end to pass over the switch directly after the switch changed its position.</source>
        <translation>Beide Weichen brauchen eine Umstellzeit, gehen aber davon aus, dass das Umstellen immer gelingt: Ein Zug kann seine Spitze so planen, dass er die Weiche unmittelbar nach dem Umstellen überfährt.</translation>
    </message>
    <message>
        <source>Train Initial Speed</source>
        <translation>Anfangsgeschwindigkeit der Züge</translation>
    </message>
    <message>
        <source>Initial speed that the trains will approach the station.</source>
        <translation>Geschwindigkeit, mit der sich die Züge dem Bahnhof nähern.</translation>
    </message>
    <message>
        <source>Switch Time</source>
        <translation>Umstellzeit</translation>
    </message>
    <message>
        <source>The time the switch requires to change its position. In the Passive mode, the switch time only applies for the first (separating) switch.</source>
        <translation>Die Zeit, die die Weiche zum Umstellen braucht. Bei „Passiv“ gilt die Umstellzeit nur für die erste (verzweigende) Weiche.</translation>
    </message>
    <message>
        <source>Maximal Track Density: %1 services/hour</source>
        <translation>Maximale Zugdichte: %1 Züge/Stunde</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
    <message>
        <source>unit 2</source>
        <translation>Einheit 2</translation>
    </message>
    <message>
        <source>unit 1</source>
        <translation>Einheit 1</translation>
    </message>
    <message>
        <source>units 1 and 2 at the station</source>
        <translation>die Einheiten 1 und 2 am Bahnhof</translation>
    </message>
    <message>
        <source>unit 1 and the separating switch</source>
        <translation>Einheit 1 und die trennende Weiche</translation>
    </message>
    <message>
        <source>the red signal, unit 1 past it, unit 2 held back</source>
        <translation>das rote Signal, Einheit 1 dahinter, Einheit 2 wartet davor</translation>
    </message>
    <message>
        <source>the red signal and unit 1 past it</source>
        <translation>das rote Signal und Einheit 1 dahinter</translation>
    </message>
    <message>
        <source>units 1 and 2</source>
        <translation>die Einheiten 1 und 2</translation>
    </message>
    <message>
        <source>the red signal, unit 1 past it, unit 2 at the platform</source>
        <translation>das rote Signal, Einheit 1 dahinter, Einheit 2 am Bahnsteig</translation>
    </message>
    <message>
        <source>unit 2 at the platform and the red signal</source>
        <translation>Einheit 2 am Bahnsteig und das rote Signal</translation>
    </message>
    <message>
        <source>unit 2 at the platform and the merging switch</source>
        <translation>Einheit 2 am Bahnsteig und die zusammenführende Weiche</translation>
    </message>
</context>
</TS>
