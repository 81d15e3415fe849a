import QtQuick 2.15
import QtTest 1.15
import "../support"
import App 1.0
import "qrc:/gui/navigation"

// Every page in German: each text fits its box and the window, and a switch of language changes
// the texts of the page on screen without building it again or losing what the visitor set.
ProgramTestCase {
    id: testCase

    // Grabs of the window so far, each written to a file of its own.
    property int pictureCount: 0

    function openInLanguage(code, width, height) {
        Language.code = code;
        openWindow(width, height);
    }

    function openPage(data) {
        const page = loadPage(data.page);
        if (data.scenario) {
            findChild(page, "scenarioDescription").close();
            mouseClick(scenarioButton(page, data.scenario));
        }
        if (data.double) {
            mouseClick(findChild(page, "doubleSlipCoachingButton"));
            tryCompare(findChild(page, "slipCoachingLoader"), "status", Loader.Ready);
        }
        return page;
    }

    function scenarioButton(overview, scenario) {
        const buttons = overview.radioGroup.buttons;
        for (let i = 0; i < buttons.length; ++i) {
            if (buttons[i].scenario === scenario)
                return buttons[i];

        }
        return null;
    }

    function isText(item) {
        const laidOut = item.contentWidth !== undefined && item.lineCount !== undefined;
        return item.text !== undefined && laidOut && item.font !== undefined;
    }

    function shows(item) {
        for (let i = item; i; i = i.parent) {
            if (!i.visible || i.opacity === 0)
                return false;

        }
        return true;
    }

    function insideFlickable(item) {
        for (let i = item.parent; i; i = i.parent) {
            if (i.contentY !== undefined && i.flicking !== undefined)
                return true;

        }
        return false;
    }

    // Texts that ride on a moving train leave the window with it.
    function onTrain(item) {
        for (let i = item; i; i = i.parent) {
            if (i.objectName === "speedLabel" || i.objectName === "unitNumber" || i.objectName.startsWith("hst"))
                return true;

        }
        return false;
    }

    function texts(item, found) {
        if (isText(item) && item.text !== "" && shows(item))
            found.push(item);

        for (let i = 0; i < item.children.length; ++i) {
            texts(item.children[i], found);
        }
        return found;
    }

    // The rectangle the letters cover, in the window's coordinates.
    function paintedRect(item) {
        const root = window.contentItem;
        const spareWidth = item.width - item.contentWidth;
        const spareHeight = item.height - item.contentHeight;
        const across = item.horizontalAlignment;
        const down = item.verticalAlignment;
        const dx = across === Text.AlignRight ? spareWidth : across === Text.AlignHCenter ? spareWidth / 2 : 0;
        const dy = down === Text.AlignBottom ? spareHeight : down === Text.AlignVCenter ? spareHeight / 2 : 0;
        // A rich text's height ends with the empty margin of its last block, about a line.
        const margin = item.textFormat === Text.RichText ? item.fontInfo.pixelSize : 0;
        const topLeft = item.mapToItem(root, dx, dy);
        const bottomRight = item.mapToItem(root, dx + item.contentWidth, dy + item.contentHeight - margin);
        return {
            "left": topLeft.x,
            "top": topLeft.y,
            "right": bottomRight.x,
            "bottom": bottomRight.y
        };
    }

    function overlaps(a, b) {
        return a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1;
    }

    // Panels, frames and buttons: rounded rectangles that are not circles.
    function isBox(item) {
        const rounded = item.radius !== undefined && item.border !== undefined && item.radius >= 3;
        return rounded && item.radius < Math.min(item.width, item.height) / 2 - 0.5;
    }

    function describe(item) {
        return "\"" + item.text.substring(0, 40) + "\"";
    }

    // What does not fit, one line each. Texts under an open overlay are covered on purpose, so
    // overlaps count only without one; with `over`, only overlaps with the texts in that item.
    function misfits(checkOverlaps, over) {
        const root = window.contentItem;
        const found = texts(root, []);
        const problems = found.length > 5 ? [] : ["only " + found.length + " texts on screen"];
        const check = (condition, problem) => {
            if (!condition)
                problems.push(problem);

        };
        for (const item of found) {
            if (item.wrapMode === Text.NoWrap && item.fontSizeMode === Text.FixedSize)
                check(item.contentWidth <= item.width + 1, describe(item) + " is " + item.contentWidth + " wide in a box of " + item.width);

            const high = describe(item) + " is " + item.contentHeight + " high in a box of " + item.height;
            check(item.contentHeight <= item.height + 1 || insideFlickable(item), high);
            check(!item.truncated, describe(item) + " is cut short");
            for (const problem of partedUnits(item)) {
                problems.push(problem);
            }
            if (insideFlickable(item) || onTrain(item))
                continue;

            const topLeft = item.mapToItem(root, 0, 0);
            const bottomRight = item.mapToItem(root, item.width, item.height);
            // Wholly outside is off screen, like a speed sign far down the line; partly is cut off.
            if (bottomRight.x < 0 || bottomRight.y < 0 || topLeft.x > root.width || topLeft.y > root.height)
                continue;

            const bottomRightIn = bottomRight.x <= root.width + 1 && bottomRight.y <= root.height + 1;
            const inWindow = topLeft.x >= -1 && topLeft.y >= -1 && bottomRightIn;
            check(inWindow, describe(item) + " leaves the window: " + topLeft + " to " + bottomRight);
            const painted = paintedRect(item);
            for (let box = item.parent; box; box = box.parent) {
                if (!isBox(box))
                    continue;

                const corner = box.mapToItem(root, 0, 0);
                const farCorner = box.mapToItem(root, box.width, box.height);
                const topLeftInside = painted.left >= corner.x - 1 && painted.top >= corner.y - 1;
                const bottomRightInside = painted.right <= farCorner.x + 1 && painted.bottom <= farCorner.y + 1;
                check(topLeftInside && bottomRightInside, describe(item) + " leaves its box " + box);
            }
        }
        if (!checkOverlaps)
            return problems;

        // The map's own labels crowd where stations do, whatever the language; they are not
        // checked against each other, only against the page's texts above the map.
        const onScreen = found.filter((item) => {
            return !onTrain(item);
        });
        for (let i = 0; i < onScreen.length; ++i) {
            for (let j = i + 1; j < onScreen.length; ++j) {
                if (insideFlickable(onScreen[i]) && insideFlickable(onScreen[j]))
                    continue;

                if (over && !within(onScreen[i], over) && !within(onScreen[j], over))
                    continue;

                const why = describe(onScreen[i]) + " overlaps " + describe(onScreen[j]);
                check(!overlaps(paintedRect(onScreen[i]), paintedRect(onScreen[j])), why);
            }
        }
        return problems;
    }

    function within(item, ancestor) {
        for (let i = item; i; i = i.parent) {
            if (i === ancestor)
                return true;

        }
        return false;
    }

    // The page places some texts from its first ticks on: each must fit once it has.
    function verifyTextsFit(checkOverlaps, over) {
        const screen = {
            get problems() {
                return misfits(checkOverlaps, over).join("\n");
            }
        };
        tryCompare(screen, "problems", "", 2000);
    }

    function windowRect(item) {
        const root = window.contentItem;
        const topLeft = item.mapToItem(root, 0, 0);
        const bottomRight = item.mapToItem(root, item.width, item.height);
        return {
            "left": topLeft.x,
            "top": topLeft.y,
            "right": bottomRight.x,
            "bottom": bottomRight.y
        };
    }

    // Controls, panels and texts of the page that the language switch would cover; pictures and
    // whatever fills a large part of the window (backgrounds, the map) lie beneath it on purpose.
    function verifySwitchCoversNothing(page) {
        const root = window.contentItem;
        const switchRect = windowRect(findChild(window, "languageSwitch"));
        const small = (item) => {
            return item.width * item.height < root.width * root.height / 8;
        };
        const coloured = (item) => {
            return item.color !== undefined && item.color.a > 0 && item.border !== undefined;
        };
        const solid = (item) => {
            return isText(item) && item.text !== "" || item.pressed !== undefined || coloured(item);
        };
        const visit = (item) => {
            if (!shows(item))
                return ;

            if (small(item) && solid(item))
                verify(!overlaps(windowRect(item), switchRect), "the language switch covers " + item);

            for (let i = 0; i < item.children.length; ++i) {
                visit(item.children[i]);
            }
        };
        visit(page);
    }

    function textOnScreen(text) {
        return texts(window.contentItem, []).some((item) => {
            return item.text === text;
        });
    }

    // A number and its unit must not part at the end of a line: only a no-break space between them.
    function partedUnits(item) {
        const parted = /\d[ \t\n\u2009](?:m|km\/h|km|s|min|h|MW|%|\u00D7)(?![A-Za-z0-9])/;
        return parted.test(item.text) ? [describe(item) + " may part a number from its unit"] : [];
    }

    // How tall a capital letter stands on screen, in window pixels.
    function capHeight(item) {
        metrics.font = item.font;
        const top = item.mapToItem(window.contentItem, 0, 0);
        const bottom = item.mapToItem(window.contentItem, 0, 100);
        return metrics.tightBoundingRect("H").height * (bottom.y - top.y) / 100;
    }

    function loadingImages(item) {
        let count = item.status === Image.Loading && item.sourceSize !== undefined ? 1 : 0;
        for (let i = 0; i < item.children.length; ++i) {
            count += loadingImages(item.children[i]);
        }
        return count;
    }

    // The window as drawn once its pictures are in, with pixel(x, y) giving the colour there.
    function windowPicture() {
        tryVerify(() => {
            return loadingImages(window.contentItem) === 0;
        }, 10000, "pictures still loading");
        wait(100);
        const backdrop = createTemporaryObject(backdropComponent, window.contentItem, {
            "color": window.color
        });
        const url = scratchUrl + "window-" + (++pictureCount) + ".png";
        let saved = false;
        window.contentItem.grabToImage((result) => {
            return saved = result.saveToFile(url.replace(/^file:\/\//, ""));
        });
        tryVerify(() => {
            return saved;
        }, 5000);
        backdrop.destroy();
        const sampler = createTemporaryObject(samplerComponent, window.contentItem, {
            "width": window.contentItem.width,
            "height": window.contentItem.height
        });
        tryVerify(() => {
            return sampler.available;
        }, 5000);
        sampler.loadImage(url);
        tryVerify(() => {
            return sampler.isImageLoaded(url);
        }, 5000);
        const context = sampler.getContext("2d");
        context.drawImage(url, 0, 0);
        const width = window.contentItem.width;
        const height = window.contentItem.height;
        const data = context.getImageData(0, 0, width, height).data;
        sampler.destroy();
        return {
            "width": width,
            "height": height,
            "pixel": (x, y) => {
                const at = 4 * (y * width + x);
                return Qt.rgba(data[at] / 255, data[at + 1] / 255, data[at + 2] / 255, 1);
            }
        };
    }

    function luminance(colour) {
        const linear = (c) => {
            return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    }

    function contrast(first, second) {
        const a = luminance(first);
        const b = luminance(second);
        return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    }

    // The contrast of a text against what lies behind its letters, with the letters taken away: the
    // tenth-lowest of a grid of samples over its painted rectangle, so that a thin line behind it
    // does not decide. An outline stands between the letters and the scene.
    function backgroundContrast(item, picture) {
        if (item.style === Text.Outline)
            return contrast(item.color, item.styleColor);

        const painted = paintedRect(item);
        const ratios = [];
        for (let i = 0; i < 8; ++i) {
            for (let j = 0; j < 4; ++j) {
                const x = Math.round(painted.left + (i + 0.5) * (painted.right - painted.left) / 8);
                const y = Math.round(painted.top + (j + 0.5) * (painted.bottom - painted.top) / 4);
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
                    ratios.push(contrast(item.color, picture.pixel(x, y)));

            }
        }
        ratios.sort((a, b) => {
            return a - b;
        });
        return ratios.length === 0 ? 21 : ratios[Math.floor(ratios.length / 10)];
    }

    // Texts at least 10 px in capital height at 1920 x 1080 and at least 4.5:1 against their
    // background, measured on the window as drawn.
    function illegible() {
        const found = texts(window.contentItem, []).filter((item) => {
            return item.color.a > 0;
        });
        const problems = [];
        for (const item of found) {
            const cap = capHeight(item);
            if (cap < 9.95)
                problems.push(describe(item) + " has capitals " + cap.toFixed(1) + " px high");

        }
        // Only the letters go: a backing is often the text's own child.
        const copy = (colour) => {
            return Qt.rgba(colour.r, colour.g, colour.b, colour.a);
        };
        const colours = found.map((item) => {
            return [copy(item.color), copy(item.styleColor)];
        });
        found.forEach((item) => {
            item.color = "transparent";
            item.styleColor = "transparent";
        });
        const picture = windowPicture();
        found.forEach((item, i) => {
            item.color = colours[i][0];
            item.styleColor = colours[i][1];
        });
        for (const item of found) {
            const ratio = backgroundContrast(item, picture);
            if (ratio < 4.5)
                problems.push(describe(item) + " has a contrast of " + ratio.toFixed(2) + ":1");

        }
        return problems;
    }

    // Every page of the list, each followed by the states of it that show texts of their own.
    function pages() {
        const states = {
            "overview": [{
                "tag": "overview single",
                "scenario": 1
            }, {
                "tag": "overview double",
                "scenario": 2
            }],
            "slip-coaching": [{
                "tag": "double slip coaching",
                "double": true
            }]
        };
        const rows = [];
        for (const page of Navigator.pages) {
            const url = "qrc:/gui/" + page.file;
            rows.push({
                "tag": page.id,
                "page": url
            });
            for (const state of states[page.id] || []) {
                rows.push(Object.assign({
                    "page": url
                }, state));
            }
        }
        return rows;
    }

    // Brings the page's run to its end, so that its result card shows; false on a page without one.
    function finishRun(page) {
        // The demonstration shown, not the one the selector has just dropped.
        const loader = findChild(page, "slipCoachingLoader");
        if (loader)
            page = loader.item;

        const card = findChild(page, "resultCard");
        if (!card)
            return false;

        const model = findChild(page, "speedLimitsModel");
        if (model) {
            findChild(page, "speedSlider").current = 100;
            while (model.mctsArrival < 0 || model.vctsArrival < 0)model.simulate(8)
        } else {
            const run = findChild(page, "simLoop").simulation;
            while (!run.finished)run.simulate(0.1)
        }
        tryVerify(() => {
            return card.visible;
        });
        return card;
    }

    function test_textsFit_data() {
        const sizes = [{
            "width": 1280,
            "height": 720
        }, {
            "width": 1600,
            "height": 900
        }, {
            "width": 1920,
            "height": 1080
        }];
        const rows = [];
        for (const code of ["de", "en"]) {
            for (const page of pages()) {
                for (const size of sizes) {
                    rows.push(Object.assign({
                    }, page, size, {
                        "code": code,
                        "tag": code + " " + page.tag + " " + size.width
                    }));
                }
            }
        }
        return rows;
    }

    function test_textsFit(data) {
        openInLanguage(data.code, data.width, data.height);
        const page = openPage(data);
        const description = findChild(page, "description") || findChild(page, "scenarioDescription");
        if (description.visible) {
            verifyTextsFit(false);
            description.close();
        }
        verifyTextsFit(true);
        verifySwitchCoversNothing(page);
        // The card of a finished run, over a scene whose labels stand where the run left them.
        const card = finishRun(page);
        if (card)
            verifyTextsFit(true, card);

    }

    function test_legibleAtAGlance_data() {
        const rows = [];
        for (const code of ["de", "en"]) {
            for (const page of pages()) {
                rows.push(Object.assign({
                }, page, {
                    "code": code,
                    "tag": code + " " + page.tag
                }));
            }
        }
        return rows;
    }

    function test_legibleAtAGlance(data) {
        openInLanguage(data.code, 1920, 1080);
        const page = openPage(data);
        const description = findChild(page, "description") || findChild(page, "scenarioDescription");
        if (description.visible)
            description.close();

        wait(200);
        // Held, so that what moves stands where it was drawn while it is measured.
        const timeRow = findChild(page, "timeRow");
        const slider = timeRow ? timeRow.speedSlider : findChild(page, "speedSlider");
        if (slider)
            slider.current = 0;

        wait(100);
        compare(illegible().join("\n"), "");
    }

    function test_switchKeepsThePage_data() {
        return pages();
    }

    function test_switchKeepsThePage(data) {
        openInLanguage("de", 1600, 900);
        const page = openPage(data);
        const description = findChild(page, "description") || findChild(page, "scenarioDescription");
        description.close();
        const slider = findChild(page, "speedSlider") || findChild(page, "valueSlider");
        const setting = slider.current !== undefined ? slider : slider.parent.parent;
        setting.current = (setting.start + setting.end) / 2 + 0.25 * setting.step;
        const value = setting.current;
        const overview = data.page.endsWith("overview.qml");
        verify(textOnScreen(overview ? "Info anzeigen" : "Zurück zur Karte"));
        mouseClick(findChild(window, "language_en"));
        compare(Language.code, "en");
        tryVerify(() => {
            return textOnScreen(overview ? "Show Info" : "Return to Map");
        });
        verify(findChild(window, "pageLoader").item === page, "the page was built again");
        compare(setting.current, value);
        verify(!textOnScreen(overview ? "Info anzeigen" : "Zurück zur Karte"));
        mouseClick(findChild(window, "language_de"));
        compare(Language.code, "de");
        tryVerify(() => {
            return textOnScreen(overview ? "Info anzeigen" : "Zurück zur Karte");
        });
        verify(findChild(window, "pageLoader").item === page, "the page was built again");
        compare(setting.current, value);
    }

    function test_overviewKeepsItsScenario() {
        openInLanguage("de", 1600, 900);
        const page = openPage({
            "page": "qrc:/gui/overview.qml"
        });
        findChild(page, "scenarioDescription").close();
        const doubleButton = scenarioButton(page, 2);
        mouseClick(doubleButton);
        compare(page.radioGroup.lastScenario, 2);
        mouseClick(findChild(window, "language_en"));
        tryCompare(doubleButton, "text", "Double Slip Coaching");
        verify(page.radioGroup.checkedButton === doubleButton);
        compare(findChild(page, "shortText").text.indexOf("Double Slip Coaching") >= 0, true);
    }

    // The language switch lies above the open licences, which follow it at once.
    function test_licencesFollowTheLanguage() {
        openInLanguage("en", 1600, 900);
        const overlay = findChild(window, "legalTextRoot");
        overlay.open();
        verify(overlay.legalText.text.indexOf("<h2>Licence of the application</h2>") >= 0);
        mouseClick(findChild(window, "language_de"));
        compare(Language.code, "de");
        verify(overlay.visible, "the licences stay open");
        tryCompare(overlay, "title", "Lizenzen");
        verify(overlay.legalText.text.indexOf("<h2>Lizenz der Anwendung</h2>") >= 0);
        verify(overlay.legalText.text.indexOf("GNU GENERAL PUBLIC LICENSE") >= 0, "the licence itself");
        mouseClick(findChild(window, "language_en"));
        tryCompare(overlay, "title", "Licences");
        verify(overlay.legalText.text.indexOf("<h2>Licence of the application</h2>") >= 0);
    }

    function test_numbersFollowTheLanguage_data() {
        return [{
            "tag": "German",
            "code": "de",
            "density": /^\d+,\d\d$/,
            "percent": /^-?\d+,\d\d\u00a0%$/
        }, {
            "tag": "English",
            "code": "en",
            "density": /^\d+\.\d\d$/,
            "percent": /^-?\d+\.\d\d%$/
        }];
    }

    function test_numbersFollowTheLanguage(data) {
        openInLanguage("de", 1600, 900);
        const page = openPage({
            "page": "qrc:/gui/coupling.qml"
        });
        Language.code = data.code;
        wait(0);
        const cells = texts(page, []).map((item) => {
            return item.text;
        });
        verify(cells.some((text) => {
            return data.density.test(text);
        }), cells.join(" | "));
        verify(cells.some((text) => {
            return data.percent.test(text);
        }), cells.join(" | "));
        verify(cells.some((text) => {
            return /^\d\d:\d\d$/.test(text);
        }), cells.join(" | "));
    }

    function cleanup() {
        Language.code = "en";
    }

    name: "LanguagePages"
    // Not bound to windowShown: a switch refreshes every binding, the running one included.
    when: true

    FontMetrics {
        id: metrics
    }

    // Holds the drawn window for reading its pixels; a canvas reads only inside a shown window,
    // so it lies in the program's window, beneath the page.
    Component {
        id: samplerComponent

        Canvas {
            z: -1
            renderStrategy: Canvas.Immediate
        }

    }

    // A grab of the window's content leaves black where no item draws; the window shows its colour.
    Component {
        id: backdropComponent

        Rectangle {
            anchors.fill: parent
            z: -1
        }

    }

}
