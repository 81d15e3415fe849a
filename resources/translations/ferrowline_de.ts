<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AttractScreen</name>
    <message>
        <source>Touch to start</source>
        <translation>Zum Starten berühren</translation>
    </message>
</context>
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
    <name>CouplingResultCard</name>
    <message>
        <source>Buffer between trains: %1 instead of %2 (mm:ss).</source>
        <translation>Pufferzeit zwischen den Zügen: %1 statt %2 (mm:ss).</translation>
    </message>
    <message>
        <source>Track density: %1 instead of %2 services per hour.</source>
        <translation>Zugdichte: %1 statt %2 Züge pro Stunde.</translation>
    </message>
    <message>
        <source>The virtually coupled pair was ready to leave %1 sooner than the mechanically coupled pair.</source>
        <translation>Das virtuell gekuppelte Paar war %1 früher abfahrbereit als das mechanisch gekuppelte.</translation>
    </message>
</context>
<context>
    <name>DensityChart</name>
    <message>
        <source>Maximal track density (services/hour)</source>
        <translation>Maximale Zugdichte (Züge/Stunde)</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>Conventional Trains</source>
        <translation>Konventionelle Züge</translation>
    </message>
    <message>
        <source>Conventional operation with long trains, stopping at every long-distance station</source>
        <translation>Heutiger Betrieb mit langen Zügen, die an jedem Fernverkehrsbahnhof halten</translation>
    </message>
    <message>
        <source>Train composition is not changed during the trip</source>
        <translation>Die Zugbildung bleibt während der ganzen Fahrt gleich</translation>
    </message>
    <message>
        <source>Trains are not virtually coupled (standard mechanical coupling)</source>
        <translation>Keine virtuelle Kupplung, die Einheiten sind wie üblich mechanisch gekuppelt</translation>
    </message>
    <message>
        <source>Single Slip Coaching</source>
        <translation>Einfaches Abhängen</translation>
    </message>
    <message>
        <source>Shorter trains can both fall behind to stop at smaller stations on the route and accelerate again to be picked up at the front by a following train</source>
        <translation>Kürzere Zugteile bleiben zurück, um an kleineren Bahnhöfen der Strecke zu halten, beschleunigen danach wieder und werden von einem folgenden Zug an dessen Spitze aufgenommen</translation>
    </message>
    <message>
        <source>Double Slip Coaching</source>
        <translation>Doppeltes Abhängen</translation>
    </message>
    <message>
        <source>Like Single Slip Coaching, but for maximum capacity</source>
        <translation>Wie einfaches Abhängen, für größte Kapazität</translation>
    </message>
    <message>
        <source>A 700&#xa0;m train set divides into two sections under 400&#xa0;m that stop side by side in larger stations</source>
        <translation>Zugverband von 700&#xa0;m in zwei Zugteilen unter 400&#xa0;m, die in größeren Bahnhöfen nebeneinander halten</translation>
    </message>
    <message>
        <source>After the station, both couple virtually again into one 700&#xa0;m train set</source>
        <translation>Danach wieder virtuell gekuppelt zu 700&#xa0;m Länge</translation>
    </message>
</context>
<context>
    <name>DoubleResultCard</name>
    <message>
        <source>The %1 train divided before the station: the short units (%2) and the long section (%3) each fit a %4 platform.</source>
        <translation>Der %1 lange Zug teilte sich vor dem Bahnhof: Die kurzen Einheiten (%2) und der lange Zugteil (%3) passen je an einen %4 langen Bahnsteig.</translation>
    </message>
    <message>
        <source>The long section stopped %1 and left first, so it leads the train on the next leg.</source>
        <translation>Der lange Zugteil hielt %1 und fuhr als Erster ab, so führt er den Zug auf dem nächsten Abschnitt.</translation>
    </message>
    <message>
        <source>The short units closed up behind it to %1 at %2.</source>
        <translation>Die kurzen Einheiten schlossen hinter ihm bei %2 bis auf %1 auf.</translation>
    </message>
</context>
<context>
    <name>DoubleSlipCoachingMinimap</name>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Returning to the map in %1</source>
        <translation>Zurück zur Karte in %1</translation>
    </message>
</context>
<context>
    <name>Narration</name>
    <message>
        <source>The train sections are virtually coupled and run as one train more than 400&#xa0;m long. The long through section has “collected” the short sections that stopped earlier at intermediate stations and now runs at the rear.</source>
        <translation>Die Zugteile sind virtuell gekuppelt und fahren als ein Zug von über 400&#xa0;m Länge. Der lange, durchgehende Zugteil hat die kurzen Zugteile, die zuvor an Unterwegsbahnhöfen hielten, „eingesammelt“ und fährt jetzt am Schluss des Zuges.</translation>
    </message>
    <message>
        <source>For the whole train to stop at a station whose platforms are only 400&#xa0;m long, it has to be divided into two sections.</source>
        <translation>Die Bahnsteige des nächsten Bahnhofs sind nur 400&#xa0;m lang. Damit der ganze Zug dort halten kann, wird er in zwei Zugteile getrennt.</translation>
    </message>
    <message>
        <source>Before the station, the rear section begins to slow down; it stays virtually coupled as long as the sections are within braking distance of each other.</source>
        <translation>Vor dem Bahnhof beginnt der hintere Zugteil zu bremsen. Virtuell gekuppelt bleibt er, solange die Zugteile innerhalb des Bremswegs zueinander fahren.</translation>
    </message>
    <message>
        <source>The rear section brakes as if the switch in front of the station were a red signal: the switch can only be changed once the front section has passed it.</source>
        <translation>Der hintere Zugteil bremst, als stünde an der Weiche vor dem Bahnhof ein rotes Signal: Umgestellt werden kann sie erst, wenn der vordere Zugteil sie befahren hat.</translation>
    </message>
    <message>
        <source>The front section stops at the station.</source>
        <translation>Der vordere Zugteil hält im Bahnhof.</translation>
    </message>
    <message>
        <source>The switch has already been changed, so the rear section runs to its stopping point on the second track, on the other side of the platform.</source>
        <translation>Die Weiche ist schon umgestellt. Der hintere Zugteil fährt deshalb ins zweite Gleis auf der anderen Seite des Bahnsteigs und hält dort an seinem Halteplatz.</translation>
    </message>
    <message>
        <source>The long section, until now at the rear, departs first and now runs at the front. This way it is the through train again on the next leg of the journey.</source>
        <translation>Der lange, bisher hintere Zugteil fährt zuerst ab und läuft nun an der Spitze. So ist er auf dem nächsten Abschnitt der Reise wieder der durchgehende Zug.</translation>
    </message>
    <message>
        <source>Once the long section has passed the switch beyond the station, the switch is changed and the other section may depart as well.</source>
        <translation>Sobald der lange Zugteil die Weiche hinter dem Bahnhof befahren hat, wird sie umgestellt, und auch der andere Zugteil darf abfahren.</translation>
    </message>
    <message>
        <source>The front section keeps to a lower speed until the rear section comes within braking distance. Then virtual coupling begins, and both sections accelerate to maximum speed.</source>
        <translation>Der vordere Zugteil fährt langsamer, bis der hintere auf Bremswegabstand herangekommen ist. Dann beginnt das virtuelle Kuppeln, und beide Zugteile beschleunigen auf Höchstgeschwindigkeit.</translation>
    </message>
    <message>
        <source>From here on, the sections run as one virtually coupled train again.</source>
        <translation>Von hier an fahren die Zugteile wieder als ein virtuell gekuppelter Zug.</translation>
    </message>
    <message>
        <source>End of the simulation.</source>
        <translation>Ende der Simulation.</translation>
    </message>
    <message>
        <source>Units 1 and 2 are virtually coupled and run together as one virtually coupled train set at maximum speed.</source>
        <translation>Die Einheiten 1 und 2 sind virtuell gekuppelt und fahren als ein Zugverband mit Höchstgeschwindigkeit.</translation>
    </message>
    <message>
        <source>The virtual coupling of units 1 and 2 is released; unit 2 reduces its speed.</source>
        <translation>Die virtuelle Kupplung zwischen den Einheiten 1 und 2 wird gelöst, Einheit 2 wird langsamer.</translation>
    </message>
    <message>
        <source>Unit 2 is braking.</source>
        <translation>Einheit 2 bremst.</translation>
    </message>
    <message>
        <source>Unit 2 is approaching the station.</source>
        <translation>Einheit 2 fährt in den Bahnhof ein.</translation>
    </message>
    <message>
        <source>Unit 2 stops at the station: passengers get off and on.</source>
        <translation>Einheit 2 hält im Bahnhof: Die Fahrgäste steigen aus und ein.</translation>
    </message>
    <message>
        <source>Unit 2 departs from the station.</source>
        <translation>Einheit 2 fährt ab.</translation>
    </message>
    <message>
        <source>Unit 2 is accelerating to maximum speed.</source>
        <translation>Einheit 2 beschleunigt auf Höchstgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Unit 3 approaches from behind; virtual coupling with unit 2 is initiated.</source>
        <translation>Einheit 3 kommt von hinten heran, das virtuelle Kuppeln mit Einheit 2 beginnt.</translation>
    </message>
    <message>
        <source>Unit 3 has closed up to the set distance behind unit 2; the virtual coupling of units 2 and 3 is active.</source>
        <translation>Einheit 3 ist bis auf den vorgegebenen Abstand an Einheit 2 herangefahren, die Einheiten 2 und 3 sind jetzt virtuell gekuppelt.</translation>
    </message>
    <message>
        <source>Units 2 and 3 run together as one virtually coupled train set at maximum speed.</source>
        <translation>Die Einheiten 2 und 3 fahren als ein virtuell gekuppelter Zugverband mit Höchstgeschwindigkeit.</translation>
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
        <translation>Hier stellen Sie ein, wie schnell auf diesem Abschnitt der Strecke gefahren werden darf.</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Mechanical Coupling Time</source>
        <translation>Zeit für mechanisches Kuppeln</translation>
    </message>
    <message>
        <source>The time trains require to mechanically couple.</source>
        <translation>Die Zeit, die zwei Einheiten zum mechanischen Kuppeln brauchen.</translation>
    </message>
    <message>
        <source>VCTS Headway</source>
        <translation>Zugfolgezeit im VCTS</translation>
    </message>
    <message>
        <source>The headway that trains inside the VCTS will keep from each other.</source>
        <translation>Die Zugfolgezeit, die die Einheiten im VCTS untereinander einhalten.</translation>
    </message>
    <message>
        <source>VCTS Fixed Distance</source>
        <translation>Mindestabstand im VCTS</translation>
    </message>
    <message>
        <source>Switch Time</source>
        <translation>Umstellzeit</translation>
    </message>
    <message>
        <source>The time required by the switch to change position safely.</source>
        <translation>Die Zeit, die die Weiche braucht, um sicher umgestellt zu werden.</translation>
    </message>
    <message>
        <source>Stop Time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Initial Line Robustness</source>
        <translation>Pufferzeit zu Beginn</translation>
    </message>
    <message>
        <source>Gain Distribution</source>
        <translation>Verteilung des Zeitgewinns</translation>
    </message>
    <message>
        <source>The distance that trains inside the VCTS will keep from each other at standstill.</source>
        <translation>Der Abstand, den die Einheiten im VCTS im Stillstand untereinander halten.</translation>
    </message>
    <message>
        <source>Time the trains will provide for passengers to disembark and embark.</source>
        <translation>Die Zeit, die ein Zug im Bahnhof hält, damit die Fahrgäste aus- und einsteigen können.</translation>
    </message>
    <message>
        <source>Buffer between trains, to mitigate unpredictable delays. A delay smaller than the line robustness will not impact the next train on the line.</source>
        <translation>Zeitpuffer zwischen zwei Zügen, der unvorhersehbare Verspätungen auffängt. Eine Verspätung, die kürzer als die Pufferzeit ist, überträgt sich nicht auf den nächsten Zug der Strecke.</translation>
    </message>
    <message>
        <source>The extra time that is gained with VCTS is distributed by increasing the line robustness or increasing the track capacity. 100&#xa0;% means all of the gain will be used to increase the line robustness, 0&#xa0;% all of it to increase the track capacity.</source>
        <translation>Die Zeit, die der VCTS gewinnt, wird auf mehr Pufferzeit oder auf mehr Streckenkapazität verteilt. Bei 100&#xa0;% geht der ganze Gewinn in die Pufferzeit, bei 0&#xa0;% ganz in die Streckenkapazität.</translation>
    </message>
</context>
<context>
    <name>PausedMark</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
</context>
<context>
    <name>ResultCard</name>
    <message>
        <source>Result of this run</source>
        <translation>Ergebnis dieses Durchlaufs</translation>
    </message>
    <message>
        <source>The settings have changed since this run began: the next run takes them.</source>
        <translation>Die Einstellungen wurden seit Beginn dieses Durchlaufs geändert: Der nächste Durchlauf übernimmt sie.</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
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
    <name>SingleResultCard</name>
    <message>
        <source>Unit 1 ran on without stopping: its passengers saved the %1 that the stop cost unit 2.</source>
        <translation>Einheit 1 fuhr ohne Halt weiter: Ihre Fahrgäste sparten die %1, die der Halt Einheit 2 kostete.</translation>
    </message>
    <message>
        <source>Unit 2 alone served the station, with a passenger exchange of %1.</source>
        <translation>Einheit 2 bediente den Bahnhof allein, mit einem Fahrgastwechsel von %1.</translation>
    </message>
    <message>
        <source>Unit 3 then took it up again, %1 behind it.</source>
        <translation>Einheit 3 nahm sie danach wieder auf, %1 hinter ihr.</translation>
    </message>
</context>
<context>
    <name>SpeedLimitsResultCard</name>
    <message>
        <source>Both train sets arrived at the same time.</source>
        <translation>Beide Zugverbände kamen gleichzeitig an.</translation>
    </message>
    <message numerus="yes">
        <source>The VCTS arrived first, %n second(s) before the MCTS.</source>
        <translation>
            <numerusform>Der VCTS kam zuerst an, %n Sekunde vor dem MCTS.</numerusform>
            <numerusform>Der VCTS kam zuerst an, %n Sekunden vor dem MCTS.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The MCTS arrived first, %n second(s) before the VCTS.</source>
        <translation>
            <numerusform>Der MCTS kam zuerst an, %n Sekunde vor dem VCTS.</numerusform>
            <numerusform>Der MCTS kam zuerst an, %n Sekunden vor dem VCTS.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units of %2: the MCTS took %3, the VCTS %4 (mm:ss).</source>
        <translation>%1 Einheiten zu %2: Der MCTS brauchte %3, der VCTS %4 (mm:ss).</translation>
    </message>
</context>
<context>
    <name>SwitchesMinimap</name>
    <message>
        <source>Station</source>
        <translation>Bahnhof</translation>
    </message>
</context>
<context>
    <name>SwitchesResultCard</name>
    <message>
        <source>The others at the same settings: %1.</source>
        <translation>Die anderen bei gleichen Einstellungen: %1.</translation>
    </message>
    <message>
        <source>%1 switches at %2 and %3 switch time: at most %4 services per hour.</source>
        <translation>Weichen „%1“ bei %2 und %3 Umstellzeit: höchstens %4 Züge pro Stunde.</translation>
    </message>
    <message>
        <source>Unit 2 had to run %1 behind unit 1.</source>
        <translation>Einheit 2 musste %1 hinter Einheit 1 fahren.</translation>
    </message>
</context>
<context>
    <name>TimeRow</name>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Auto · %1×</source>
        <translation>Automatisch · %1×</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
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
        <translation>Hier stellen Sie die Zuglänge jeder Einheit ein.</translation>
    </message>
    <message>
        <source>Here you can adjust the number of train units per train set.</source>
        <translation>Hier stellen Sie ein, aus wie vielen Einheiten ein Zugverband besteht.</translation>
    </message>
    <message>
        <source>Number of Units</source>
        <translation>Anzahl der Einheiten</translation>
    </message>
</context>
<context>
    <name>TrainSetLegend</name>
    <message>
        <source>MCTS: mechanically coupled train set</source>
        <translation>MCTS: mechanisch gekuppelter Zugverband</translation>
    </message>
    <message>
        <source>VCTS: virtually coupled train set</source>
        <translation>VCTS: virtuell gekuppelter Zugverband</translation>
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
        <source>Initial Speed</source>
        <translation>Anfangsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Speed of both trains before the braking procedures.</source>
        <translation>Die Geschwindigkeit beider Züge, bevor sie bremsen.</translation>
    </message>
    <message>
        <source>Speed Inaccuracy</source>
        <translation>Ungenauigkeit der Geschwindigkeitsmessung</translation>
    </message>
    <message>
        <source>Inaccuracy of the onboard speed sensors.</source>
        <translation>Wie ungenau die Fahrzeuge an Bord ihre Geschwindigkeit messen.</translation>
    </message>
    <message>
        <source>Position Inaccuracy</source>
        <translation>Ungenauigkeit der Ortung</translation>
    </message>
    <message>
        <source>Inaccuracy of the onboard position sensors.</source>
        <translation>Wie ungenau die Fahrzeuge an Bord ihren Ort bestimmen.</translation>
    </message>
    <message>
        <source>Max Brake Power</source>
        <translation>Max. Bremsleistung</translation>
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
        <source>Second Train Reaction Delay Phase&#xa0;&#xa0;&#xa0;</source>
        <translation>Folgezug: Reaktionszeit&#xa0;&#xa0;&#xa0;</translation>
    </message>
    <message>
        <source>Second Train Braking Phase&#xa0;&#xa0;&#xa0;</source>
        <translation>Folgezug: Bremsen&#xa0;&#xa0;&#xa0;</translation>
    </message>
    <message>
        <source>First Train Braking Phase</source>
        <translation>Vorausfahrender Zug: Bremsen</translation>
    </message>
    <message>
        <source>The worst-case reaction delay the second train may need to react to braking by the first train.</source>
        <translation>Die längste Zeit, die der Folgezug brauchen kann, um auf das Bremsen des vorausfahrenden Zuges zu reagieren.</translation>
    </message>
    <message>
        <source>The maximum brake power of both trains.</source>
        <translation>Die größte Bremsleistung beider Züge.</translation>
    </message>
    <message>
        <source>X – Position [m]</source>
        <translation>X – Position [m]</translation>
    </message>
    <message>
        <source>Y – Speed [km/h]</source>
        <translation>Y – Geschwindigkeit [km/h]</translation>
    </message>
    <message>
        <source>Relative Braking Distance: %1</source>
        <translation>Relativer Bremswegabstand: %1</translation>
    </message>
    <message>
        <source>Absolute Braking Distance: %1</source>
        <translation>Absoluter Bremswegabstand: %1</translation>
    </message>
    <message>
        <source>Both Trains Braking</source>
        <translation>Beide Züge bremsen</translation>
    </message>
    <message>
        <source>Previous Setting</source>
        <translation>Vorige Einstellung</translation>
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
        <source>Double Slip Coaching</source>
        <translation>Doppeltes Abhängen</translation>
    </message>
    <message>
        <source>the virtually coupled train</source>
        <translation>der virtuell gekuppelte Zug</translation>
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
        <source>the merging switch and the sections 2 to 4</source>
        <translation>die zusammenführende Weiche und die Zugteile 2 bis 4</translation>
    </message>
    <message>
        <source>the merging switch and unit 2</source>
        <translation>die zusammenführende Weiche und Einheit 2</translation>
    </message>
    <message>
        <source>the long section 1</source>
        <translation>der lange Zugteil 1</translation>
    </message>
    <message>
        <source>the long section 1 behind unit 4</source>
        <translation>der lange Zugteil 1 hinter Einheit 4</translation>
    </message>
    <message>
        <source>the long section 1 and the separating switch</source>
        <translation>der lange Zugteil 1 und die trennende Weiche</translation>
    </message>
    <message>
        <source>the long section 1 at the station</source>
        <translation>der lange Zugteil 1 am Bahnhof</translation>
    </message>
    <message>
        <source>the long section 1 leaving first</source>
        <translation>der lange Zugteil 1 fährt zuerst ab</translation>
    </message>
    <message>
        <source>unit 2 closing up to the long section 1</source>
        <translation>Einheit 2 schließt zum langen Zugteil 1 auf</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ferrowline (FRW) – Slip Coaching and Virtual Coupling Demonstrator</source>
        <translation>Ferrowline (FRW) – Demonstrator für Abhängen während der Fahrt und virtuelles Kuppeln</translation>
    </message>
    <message>
        <source>© 2026 Tavik · Ferrowline demonstrator, licensed under the GNU GPL 3.0 · Licences</source>
        <translation>© 2026 Tavik · Ferrowline-Demonstrator, lizenziert unter der GNU GPL 3.0 · Lizenzen</translation>
    </message>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
</context>
<context>
    <name>overview</name>
    <message>
        <source>Simulation Speed</source>
        <translation>Simulationsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Slip Coaching,
powered by Virtual Coupling</source>
        <translation>Zugteile abhängen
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
        <translation>Geschwindigkeiten</translation>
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
    <message>
        <source>Zoom: %1×</source>
        <translation>Zoom: %1×</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Wagen</translation>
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
        <translation>Zulässige Geschwindigkeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Bhf.</translation>
    </message>
    <message>
        <source>Time to the station (mm:ss):</source>
        <translation>Fahrzeit bis zum Bahnhof (mm:ss):</translation>
    </message>
    <message>
        <source>Changed settings take effect on the next run.</source>
        <translation>Geänderte Einstellungen gelten ab dem nächsten Durchlauf.</translation>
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
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>The merging switch does not require any switching time and is safe by design: it does not need to confirm that it managed to change positions. The separating switch works like a smart switch.</source>
        <translation>Die zusammenführende Weiche braucht keine Umstellzeit und ist durch ihre Bauart sicher: Sie muss nicht melden, dass sie ihre Endlage erreicht hat. Die verzweigende Weiche arbeitet wie eine intelligente Weiche.</translation>
    </message>
    <message>
        <source>Failsafe</source>
        <translation>Fehlersicher</translation>
    </message>
    <message>
        <source>Train Initial Speed</source>
        <translation>Anfangsgeschwindigkeit der Züge</translation>
    </message>
    <message>
        <source>Switch Time</source>
        <translation>Umstellzeit</translation>
    </message>
    <message>
        <source>The time the switch requires to change its position. In the Passive mode, the switch time only applies for the first (separating) switch.</source>
        <translation>Die Zeit, die die Weiche zum Umstellen braucht. Bei „Passiv“ gilt sie nur für die erste, verzweigende Weiche.</translation>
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
        <translation>die Einheiten 1 und 2 im Bahnhof</translation>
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
    <message>
        <source>Traditional switches. They require some time to change position, and during the change the track section is blocked.</source>
        <translation>Herkömmliche Weichen. Sie brauchen Zeit zum Umstellen, und solange sie umlaufen, ist der Gleisabschnitt gesperrt.</translation>
    </message>
    <message>
        <source>Both switches have some switching time, but they assume that they always succeed in changing the position: a train can target its front end to pass over the switch directly after the switch has changed its position.</source>
        <translation>Beide Weichen brauchen Zeit zum Umstellen; es wird aber angenommen, dass das Umstellen immer gelingt: Ein Zug kann seine Fahrt so einrichten, dass seine Spitze die Weiche unmittelbar nach dem Umstellen befährt.</translation>
    </message>
    <message>
        <source>Initial speed at which the trains approach the station.</source>
        <translation>Die Geschwindigkeit, mit der sich die Züge dem Bahnhof nähern.</translation>
    </message>
    <message>
        <source>The switches can communicate with the train directly. Therefore trains know the exact time when the switch will be released and can approach the switch according to their own braking capability. (The train must always be sure that, in case the switch fails to change, it will be able to brake before the switch.)</source>
        <translation>Die Weichen verständigen sich direkt mit dem Zug. Der Zug weiß deshalb genau, wann die Weiche frei wird, und kann sich ihr nach seinem eigenen Bremsvermögen nähern. (Er muss dabei immer sicher vor der Weiche anhalten können, falls sie ihre Endlage nicht erreicht.)</translation>
    </message>
    <message>
        <source>Maximum Track Density: %1&#xa0;services/hour</source>
        <translation>Größte Zugdichte: %1&#xa0;Züge/Stunde</translation>
    </message>
</context>
<context>
    <name>technology-names</name>
    <message>
        <source>Traditional</source>
        <translation>Herkömmlich</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Passive</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Failsafe</source>
        <translation>Fehlersicher</translation>
    </message>
</context>
</TS>
