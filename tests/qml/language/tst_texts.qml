import QtQuick 2.15
import QtTest 1.15
import App 1.0
import IO 1.0
import "qrc:/gui/overview/descriptions.js" as Descriptions
import "qrc:/gui/overview/descriptions.de.js" as GermanDescriptions
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as Single
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as Double

// The long texts exist in both languages and match entry for entry.
TestCase {
    name: "LanguageTexts"

    FileReader {
        id: reader
    }

    function test_narrationsMatch_data() {
        return [
            { tag: "single slip coaching", narrations: Single.narrations },
            { tag: "double slip coaching", narrations: Double.narrations }
        ];
    }

    function test_narrationsMatch(data) {
        const english = data.narrations.en;
        const german = data.narrations.de;
        compare(german.length, english.length);
        for (let i = 0; i < english.length; ++i) {
            compare(german[i].time, english[i].time, "entry " + i);
            verify(german[i].text.length > 0 && german[i].text !== english[i].text, "entry " + i);
        }
    }

    function test_germanPagesBesideTheEnglish_data() {
        return [
            "data/legal.html", "gui/overview/description.html", "gui/overview/reference-line.html",
            "gui/overview/state-of-the-art.html", "gui/overview/single-slip-coaching.html",
            "gui/overview/double-slip-coaching.html", "gui/speed-limits/description.html",
            "gui/coupling/description.html", "gui/switches/description.html",
            "gui/slip-coaching/ssc-description.html", "gui/slip-coaching/dsc-description.html",
            "gui/brake-curves/description.html"
        ].map(path => ({ tag: path, path: ":/" + path }));
    }

    function test_germanPagesBesideTheEnglish(data) {
        Language.code = "de";
        const germanPath = Language.localized(data.path);
        verify(germanPath !== data.path);
        const german = reader.readFile(germanPath);
        const english = reader.readFile(data.path);
        verify(german.length > 0, germanPath);
        verify(german !== english);
        compare(german.indexOf("<img") >= 0, english.indexOf("<img") >= 0, "the same pictures");
    }

    function test_shortTextsPointAtTheGermanPages_data() {
        return [0, 1, 2].map(scenario => ({ tag: "scenario " + scenario, scenario: scenario }));
    }

    function test_shortTextsPointAtTheGermanPages(data) {
        Language.code = "de";
        const english = Descriptions.getTexts(data.scenario);
        const german = GermanDescriptions.getTexts(data.scenario);
        compare(german.url, Language.localized(english.url));
        verify(german.short !== english.short);
    }

    function cleanup() {
        Language.code = "en";
    }
}
