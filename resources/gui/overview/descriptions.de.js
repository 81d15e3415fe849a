.pragma library

// The German short texts of the three operating scenarios, with the page that explains each of
// them in full; the same records as descriptions.js.

var StateOfTheArt = {
    short: "<h2 style=\"text-align: center\">Konventionelle Züge</h2>"
           + "<ul style=\"margin-left:-25px\">"
           + "<li>Heutiger Betrieb mit langen Zügen, die an jedem Fernverkehrsbahnhof halten</li>"
           + "<li>Die Zugbildung bleibt während der Fahrt unverändert</li>"
           + "<li>Die Züge sind nicht virtuell gekuppelt (herkömmliche mechanische Kupplung)</li>"
           + "</ul>",
    url: ":/gui/overview/state-of-the-art.de.html"
};

var SingleSlipCoaching = {
    short: "<h2 style=\"text-align: center\">Einfaches Abhängen</h2>"
           + "<ul style=\"margin-left:-25px\">"
           + "<li>Kürzere Zugteile fallen zurück, um an kleineren Bahnhöfen der Strecke zu halten, "
           + "beschleunigen wieder und werden von einem folgenden Zug vorn aufgenommen</li>"
           + "</ul>",
    url: ":/gui/overview/single-slip-coaching.de.html"
};

var DoubleSlipCoaching = {
    short: "<h2 style=\"text-align: center\">Doppeltes Abhängen</h2>"
           + "<ul style=\"margin-left:-25px\">"
           + "<li>Wie einfaches Abhängen, für größte Kapazität</li>"
           + "<li>700 m langer Zugverband, geteilt in zwei Zugteile unter 400 m, die in größeren "
           + "Bahnhöfen nebeneinander halten</li>"
           + "<li>Danach wieder virtuell gekuppelt zu einem 700 m langen Zugverband</li>"
           + "</ul>",
    url: ":/gui/overview/double-slip-coaching.de.html"
};

// The record of scenario 0, 1 or 2; nothing for any other value.
function getTexts(scenario) {
    return [StateOfTheArt, SingleSlipCoaching, DoubleSlipCoaching][scenario];
}
