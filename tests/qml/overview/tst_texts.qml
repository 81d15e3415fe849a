import QtQuick 2.15
import QtTest 1.15
import IO 1.0
import "qrc:/gui/overview/descriptions.js" as Descriptions

TestCase {
    function test_getTexts_data() {
        return [{
            "tag": "0",
            "scenario": 0,
            "heading": "Conventional Trains",
            "bullets": 3,
            "url": ":/gui/overview/state-of-the-art.html"
        }, {
            "tag": "1",
            "scenario": 1,
            "heading": "Single Slip Coaching",
            "bullets": 1,
            "url": ":/gui/overview/single-slip-coaching.html"
        }, {
            "tag": "2",
            "scenario": 2,
            "heading": "Double Slip Coaching",
            "bullets": 3,
            "url": ":/gui/overview/double-slip-coaching.html"
        }, {
            "tag": "-1",
            "scenario": -1
        }, {
            "tag": "3",
            "scenario": 3
        }, {
            "tag": "1.5",
            "scenario": 1.5
        }];
    }

    function test_getTexts(data) {
        const texts = Descriptions.getTexts(data.scenario);
        if (data.heading === undefined) {
            compare(texts, undefined);
            return ;
        }
        verify(texts.short.indexOf("<h2 style=\"text-align: center\">" + data.heading + "</h2>" + "<ul style=\"margin-left:-25px\">") === 0);
        compare(texts.short.split("<li>").length - 1, data.bullets);
        compare(texts.url, data.url);
        verify(reader.readFile(texts.url).length > 0);
    }

    function test_pages_data() {
        return [{
            "tag": "description",
            "title": "Map of Germany"
        }, {
            "tag": "state-of-the-art",
            "title": "Conventional Trains",
            "headings": ["Operation", "Challenges"]
        }, {
            "tag": "single-slip-coaching",
            "title": "Single Slip Coaching",
            "headings": ["Operation", "Opportunities", "Challenges", "Case Study Results"],
            "caseStudy": true
        }, {
            "tag": "double-slip-coaching",
            "title": "Double Slip Coaching",
            "headings": ["Operation", "Opportunities", "Case Study Results"],
            "caseStudy": true
        }, {
            "tag": "reference-line",
            "title": "Conventional Trains"
        }];
    }

    function test_pages(data) {
        const page = reader.readFile(":/gui/overview/" + data.tag + ".html");
        verify(page.indexOf("<title>" + data.title + "</title>") > 0, "head title");
        verify(/\*\s*\{\s*font-family:\s*Arial,\s*sans-serif;\s*\}/.test(page), "Arial everywhere");
        const headings = (page.match(/<h2[^>]*>[^<]*<\/h2>/g) || []).map((h) => {
            return h.replace(/<[^>]*>/g, "");
        });
        compare(headings, data.headings || []);
        const image = /<p align="center"><img src="graphs.webp" width="745"><\/p>/.test(page);
        compare(image, !!data.caseStudy);
        if (data.caseStudy) {
            const heads = ["", "Conventional<br>Trains", "Single Slip<br>Coaching", "Double Slip<br>Coaching"];
            const hanover = ["<b>Hanover – Frankfurt (Main)</b>", "max. trains per hour", "2", "4", "4", "max. seats per hour", "1,660", "3,240", "6,560", "travel time (h:mm)", "2:19", "2:05", "2:07"];
            const brunswick = ["<b>Brunswick – Frankfurt (Main)</b>", "max. trains per hour", "1", "2", "2", "max. seats per hour", "830", "1,620", "3,280", "travel time (h:mm)", "2:47", "2:19", "2:21"];
            compare(caseStudyCells(page), heads.concat(hanover, brunswick));
        }
    }

    function caseStudyCells(page) {
        const table = page.substring(page.indexOf("<table"), page.indexOf("</table>"));
        const cells = [];
        const cell = /<t[hd]([^>]*)>(.*?)<\/t[hd]>/g;
        let match;
        while ((match = cell.exec(table)) !== null) {
            if (match[2].indexOf("<b>") === 0)
                verify(match[1].indexOf("colspan=\"4\"") >= 0, "route rows span the table");

            cells.push(match[2]);
        }
        return cells;
    }

    // One spelling on the page: "train set" in two words, as in its other sections.
    function test_doubleSlipWritesTrainSetAlike() {
        const page = reader.readFile(":/gui/overview/double-slip-coaching.html");
        compare(page.indexOf("trainset"), -1);
        verify(page.indexOf("<h3>Remarkable capacity increase without additional infrastructure</h3>") > 0);
    }

    name: "OverviewTexts"

    FileReader {
        id: reader
    }

}
