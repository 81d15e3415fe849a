import QtQuick 2.15
import QtTest 1.15
import App 1.0
import IO 1.0
import "qrc:/gui/overview/descriptions.js" as Descriptions
import "qrc:/gui/slip-coaching/simulation-ssc.mjs" as Single
import "qrc:/gui/slip-coaching/simulation-dsc.mjs" as Double

// The long texts exist in both languages, the short ones are all translated, and the German pages
// show the German pictures.
TestCase {
    function test_narrationsTranslated_data() {
        return [{
            "tag": "single slip coaching",
            "narration": Single.narration
        }, {
            "tag": "double slip coaching",
            "narration": Double.narration
        }];
    }

    function test_narrationsTranslated(data) {
        Language.code = "de";
        for (let i = 0; i < data.narration.length; ++i) {
            const german = qsTranslate("Narration", data.narration[i].text);
            verify(german.length > 0 && german !== data.narration[i].text, "entry " + i + " untranslated");
        }
    }

    function test_germanPagesBesideTheEnglish_data() {
        return ["data/legal.html", "gui/overview/description.html", "gui/overview/reference-line.html", "gui/overview/state-of-the-art.html", "gui/overview/single-slip-coaching.html", "gui/overview/double-slip-coaching.html", "gui/speed-limits/description.html", "gui/coupling/description.html", "gui/switches/description.html", "gui/slip-coaching/ssc-description.html", "gui/slip-coaching/dsc-description.html", "gui/brake-curves/description.html"].map((path) => {
            return ({
                "tag": path,
                "path": ":/" + path
            });
        });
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

    // No number parts from its unit at a line's end: only a no-break space between them. The
    // licence texts stand as their authors wrote them and are left out.
    function test_numbersKeepTheirUnits_data() {
        const rows = [];
        for (const code of ["en", "de"]) {
            for (const row of test_germanPagesBesideTheEnglish_data().filter((row) => {
                return row.tag !== "data/legal.html";
            })) {
                rows.push({
                    "tag": code + " " + row.tag,
                    "code": code,
                    "path": row.path
                });
            }
        }
        return rows;
    }

    function test_numbersKeepTheirUnits(data) {
        Language.code = data.code;
        const page = reader.readFile(Language.localized(data.path)).replace(/<[^>]*>/g, "");
        const parted = page.match(/\d[ \t\n\u2009](?:m|km\/h|km|s|min|h|MW|%)(?![A-Za-z0-9])/g);
        compare(parted, null);
    }

    function test_shortTextsFollowTheLanguage_data() {
        return [0, 1, 2].map((scenario) => {
            return ({
                "tag": "scenario " + scenario,
                "scenario": scenario
            });
        });
    }

    function test_shortTextsFollowTheLanguage(data) {
        const english = Descriptions.getTexts(data.scenario).short;
        Language.code = "de";
        const german = Descriptions.getTexts(data.scenario).short;
        verify(german !== english);
        compare(german.split("<li>").length, english.split("<li>").length, "the same bullets");
    }

    // Every picture of a German page is the German one where there is one, and is in the bundle.
    function test_germanPagesShowGermanPictures_data() {
        return ["single-slip-coaching", "double-slip-coaching"].map((page) => {
            return ({
                "tag": page,
                "path": ":/gui/overview/" + page + ".html"
            });
        });
    }

    function test_germanPagesShowGermanPictures(data) {
        Language.code = "de";
        const english = reader.readFile(data.path).match(/<img src="([^"]+)"/g);
        const german = reader.readFile(Language.localized(data.path)).match(/<img src="([^"]+)"/g);
        verify(english && german);
        compare(german.length, english.length);
        for (let i = 0; i < english.length; ++i) {
            const picture = english[i].replace(/<img src="|"/g, "");
            compare(german[i].replace(/<img src="|"/g, ""), Language.localized(picture));
            verify(reader.readFile(":/gui/overview/" + Language.localized(picture)).length > 0);
        }
    }

    function cleanup() {
        Language.code = "en";
    }

    name: "LanguageTexts"

    FileReader {
        id: reader
    }

}
