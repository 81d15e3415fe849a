import QtQuick 2.15
import QtTest 1.15
import "../support"
import IO 1.0
import "qrc:/gui/overview/descriptions.js" as Descriptions
import "qrc:/gui/navigation"

ProgramTestCase {
    id: testCase

    property var loader
    property var page

    function findAll(item, test, found) {
        found = found || [];
        if (test(item))
            found.push(item);

        for (let i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], test, found);
        }
        return found;
    }

    function child(objectName, root) {
        return findAll(root || page, (item) => {
            return item.objectName === objectName;
        })[0] || null;
    }

    function button(text) {
        const found = findAll(page, (item) => {
            return item.text === text && item.checkable !== undefined;
        });
        verify(found.length === 1, "one button " + text);
        return found[0];
    }

    function openOverview(width, height) {
        openWindow(width || 1600, height || 900);
        loader = child("pageLoader", window.contentItem);
        page = loader.item;
        verify(page.overviewModel, "the overview is the first page");
        tryCompare(child("scenarioDescription"), "visible", true);
    }

    function closeIntroduction() {
        mouseClick(child("scenarioDescription").startButton);
        tryCompare(child("scenarioDescription"), "visible", false);
    }

    function reloadOverview() {
        Navigator.open("brake-curves");
        tryCompare(loader, "status", Loader.Ready);
        Navigator.open("overview");
        tryCompare(loader, "status", Loader.Ready);
        page = loader.item;
    }

    // Lets the replay run at full speed until the model's clock has passed a number of seconds.
    function runUntil(seconds) {
        tryVerify(() => {
            return page.overviewModel.simulationTime >= seconds;
        }, 10000, "replay reached " + seconds + " s");
    }

    function test_initialState() {
        openOverview();
        compare(child("speedSlider").current, 5);
        compare(page.overviewModel.simulationSpeed, 5);
        compare(page.radioGroup.lastScenario, 0);
        compare(page.radioGroup.checkedButton.text, "Conventional Trains");
        compare(child("zoomLabel").text, "Zoom: 1\u00D7");
        compare(button("In Detail").checked, false);
        compare(button("Reference Line").checked, false);
        const time = page.overviewModel.simulationTime;
        tryVerify(() => {
            return page.overviewModel.simulationTime > time;
        }, 5000, "the replay runs behind the introduction");
        compare(page.overviewModel.trains.rowCount(), 168);
    }

    function test_scenarioButtons_data() {
        return [{
            "tag": "Single Slip Coaching",
            "scenario": 1,
            "heading": "Single Slip Coaching"
        }, {
            "tag": "Double Slip Coaching",
            "scenario": 2,
            "heading": "Double Slip Coaching"
        }, {
            "tag": "Conventional Trains",
            "scenario": 0,
            "heading": "Conventional Trains"
        }];
    }

    // A second click on the active button must not start the replay again from the beginning.
    function test_scenarioButtons(data) {
        openOverview();
        closeIntroduction();
        child("speedSlider").current = 100;
        if (data.scenario === 0)
            mouseClick(button("Double Slip Coaching"));

        runUntil(30);
        mouseClick(button(data.tag));
        compare(page.radioGroup.lastScenario, data.scenario);
        compare(page.radioGroup.checkedButton.text, data.tag);
        tryVerify(() => {
            return page.overviewModel.simulationTime < 30;
        }, 2000, "replay restarted");
        runUntil(30);
        const before = page.overviewModel.simulationTime;
        mouseClick(button(data.tag));
        wait(50);
        verify(page.overviewModel.simulationTime >= before, "the same scenario again does not restart");
        compare(button(data.tag).checked, true);
        compare(child("speedSlider").current, 100, "the speed stays");
        verify(child("shortText").text.indexOf("<h2 style=\"text-align: center\">" + data.heading + "</h2>") === 0);
    }

    function test_detailsFollowTheScenario_data() {
        return [{
            "tag": "conventional",
            "button": "Conventional Trains",
            "url": ":/gui/overview/state-of-the-art.html"
        }, {
            "tag": "single",
            "button": "Single Slip Coaching",
            "url": ":/gui/overview/single-slip-coaching.html"
        }, {
            "tag": "double",
            "button": "Double Slip Coaching",
            "url": ":/gui/overview/double-slip-coaching.html"
        }];
    }

    function test_detailsFollowTheScenario(data) {
        openOverview();
        closeIntroduction();
        mouseClick(button("In Detail"));
        const overlay = child("detailsOverlay");
        verify(overlay.visible);
        // The scenario buttons lie above the open overlay.
        mouseClick(button(data.button));
        compare(child("overlayTitle", overlay).text, data.button);
        compare(child("overlayText", overlay).text, reader.readFile(data.url));
        compare(overlay.visible, true);
        mouseClick(overlay, 10, 10);
        compare(overlay.visible, false);
        compare(button("In Detail").checked, false);
    }

    function test_overlaysNeverOpenTogether_data() {
        return [{
            "tag": "details open, click on Reference Line",
            "open": "In Detail",
            "overlay": "detailsOverlay",
            "other": "Reference Line"
        }, {
            "tag": "reference line open, click on In Detail",
            "open": "Reference Line",
            "overlay": "referenceLineOverlay",
            "other": "In Detail"
        }];
    }

    function test_overlaysNeverOpenTogether(data) {
        openOverview();
        closeIntroduction();
        mouseClick(button(data.open));
        verify(child(data.overlay).visible);
        const other = button(data.other);
        mouseClick(other);
        compare(child(data.overlay).visible, false);
        compare(button(data.open).checked, false);
        compare(other.checked, false);
        compare(child("detailsOverlay").visible || child("referenceLineOverlay").visible, false);
    }

    function test_referenceLineOverlayCoversTheScenarioButtons() {
        openOverview();
        closeIntroduction();
        mouseClick(button("Reference Line"));
        compare(child("overlayTitle", child("referenceLineOverlay")).text, "Reference Line");
        mouseClick(button("Double Slip Coaching"));
        compare(page.radioGroup.lastScenario, 0);
        compare(child("referenceLineOverlay").visible, false);
    }

    function test_showInfoPausesAndGoResumesAtFive_data() {
        return [{
            "tag": "from 40",
            "speed": 40
        }, {
            "tag": "from 100",
            "speed": 100
        }, {
            "tag": "from 0",
            "speed": 0
        }];
    }

    function test_showInfoPausesAndGoResumesAtFive(data) {
        openOverview();
        closeIntroduction();
        child("speedSlider").current = data.speed;
        compare(page.overviewModel.simulationSpeed, data.speed);
        mouseClick(child("showInfoButton"));
        const description = child("scenarioDescription");
        verify(description.visible);
        compare(child("speedSlider").current, 0);
        compare(page.overviewModel.simulationSpeed, 0);
        const time = page.overviewModel.simulationTime;
        wait(300);
        compare(page.overviewModel.simulationTime, time, "paused");
        mouseClick(description.startButton);
        compare(description.visible, false);
        compare(child("speedSlider").current, 5);
        compare(page.overviewModel.simulationSpeed, 5);
    }

    // At 0, and wherever the handle shows 0, the replay stands with the mark beside the slider;
    // moving up resumes it. The open introduction says why it stands and needs no mark.
    function test_pausedAtSpeedZero() {
        openOverview();
        const mark = child("pausedMark");
        verify(!mark.visible, "under the introduction");
        closeIntroduction();
        verify(!mark.visible);
        for (const speed of [0, 0.3]) {
            child("speedSlider").current = speed;
            verify(mark.visible, "speed " + speed);
            verify(/^0[^0-9]*$/.test(child("handleLabel", child("speedSlider")).text), child("handleLabel", child("speedSlider")).text);
            const time = page.overviewModel.simulationTime;
            wait(300);
            compare(page.overviewModel.simulationTime, time, "stands at speed " + speed);
        }
        child("speedSlider").current = 100;
        verify(!mark.visible);
        const time = page.overviewModel.simulationTime;
        tryVerify(() => {
            return page.overviewModel.simulationTime > time;
        });
    }

    function test_introductionOnlyOnTheFirstVisit_data() {
        return [{
            "tag": "closed with Go!",
            "byButton": true
        }, {
            "tag": "closed by a click beside the panel",
            "byButton": false
        }];
    }

    function test_introductionOnlyOnTheFirstVisit(data) {
        openOverview();
        compare(Navigator.overviewTextRead, false);
        const description = child("scenarioDescription");
        if (data.byButton)
            mouseClick(description.startButton);
        else
            mouseClick(description, 10, 10);
        compare(description.visible, false);
        compare(Navigator.overviewTextRead, true);
        reloadOverview();
        compare(child("scenarioDescription").visible, false);
        compare(child("speedSlider").current, 5);
        compare(page.radioGroup.lastScenario, 0);
        compare(child("zoomLabel").text, "Zoom: 1\u00D7");
        // Show Info still brings it back.
        mouseClick(child("showInfoButton"));
        compare(child("scenarioDescription").visible, true);
    }

    function test_zoomLabel_data() {
        return [{
            "tag": "two steps in",
            "steps": [120, 120],
            "label": "Zoom: 4\u00D7"
        }, {
            "tag": "in past the limit",
            "steps": [120, 120, 120, 120],
            "label": "Zoom: 8\u00D7"
        }, {
            "tag": "in, in, out",
            "steps": [120, 120, -120],
            "label": "Zoom: 2\u00D7"
        }, {
            "tag": "in, then a double click",
            "steps": [120, 120],
            "reset": true,
            "label": "Zoom: 1\u00D7"
        }];
    }

    function test_zoomLabel(data) {
        openOverview();
        closeIntroduction();
        const map = findAll(page, (item) => {
            return item.touchMap !== undefined;
        })[0];
        tryCompare(map.touchMap, "visible", true, 20000);
        for (const angle of data.steps) {
            mouseWheel(page, 800, 450, 0, angle);
        }
        if (data.reset)
            mouseDoubleClickSequence(page, 800, 450);

        compare(child("zoomLabel").text, data.label);
    }

    function test_overlaysTakeTheWheelAndPinches_data() {
        // Without an overlay the same gestures zoom, which shows that they reach the map at all.
        const overlays = [{
            "name": "no overlay",
            "overlay": ""
        }, {
            "name": "introduction",
            "overlay": "scenarioDescription"
        }, {
            "name": "In Detail",
            "overlay": "detailsOverlay",
            "button": "In Detail"
        }, {
            "name": "Reference Line",
            "overlay": "referenceLineOverlay",
            "button": "Reference Line"
        }];
        const gestures = [{
            "gesture": "wheel",
            "x": 200,
            "y": 450
        }, {
            "gesture": "wheel",
            "x": 800,
            "y": 450
        }, {
            "gesture": "pinch",
            "x": 200,
            "y": 450
        }, {
            "gesture": "pinch",
            "x": 800,
            "y": 450
        }];
        const rows = [];
        for (const overlay of overlays) {
            for (const gesture of gestures) {
                rows.push(Object.assign({
                    "tag": overlay.name + ", " + gesture.gesture + " at " + gesture.x + ", " + gesture.y
                }, overlay, gesture));
            }
        }
        return rows;
    }

    function test_overlaysTakeTheWheelAndPinches(data) {
        openOverview();
        const touchMap = findAll(page, (item) => {
            return item.touchMap !== undefined;
        })[0].touchMap;
        tryCompare(touchMap, "visible", true, 20000);
        if (data.overlay !== "scenarioDescription")
            closeIntroduction();

        if (data.button)
            mouseClick(button(data.button));

        if (data.overlay !== "")
            verify(child(data.overlay).visible);

        if (data.gesture === "wheel") {
            mouseWheel(page, data.x, data.y, 0, 120);
            mouseWheel(page, data.x, data.y, 0, 120);
        } else {
            const sequence = touchEvent(page);
            sequence.press(0, page, data.x - 50, data.y).press(1, page, data.x + 50, data.y).commit();
            for (const half of [60, 100, 150, 200]) {
                sequence.move(0, page, data.x - half, data.y).move(1, page, data.x + half, data.y).commit();
                wait(20);
            }
            sequence.release(0, page, data.x - 200, data.y).release(1, page, data.x + 200, data.y).commit();
        }
        if (data.overlay === "") {
            verify(touchMap.currentZoom > 1, "zoomed to " + touchMap.currentZoom);
            return ;
        }
        compare(touchMap.currentZoom, 1);
        compare(child("zoomLabel").text, "Zoom: 1\u00D7");
        compare(touchMap.contentX, 0);
        compare(touchMap.contentY, 0);
    }

    // Panels, in reference units before scaling, must stay apart at every window shape.
    function test_panelsDoNotOverlap_data() {
        return [{
            "tag": "1600x900",
            "width": 1600,
            "height": 900
        }, {
            "tag": "1920x1080",
            "width": 1920,
            "height": 1080
        }, {
            "tag": "1280x720",
            "width": 1280,
            "height": 720
        }, {
            "tag": "1280x1024",
            "width": 1280,
            "height": 1024
        }, {
            "tag": "2560x1080",
            "width": 2560,
            "height": 1080
        }];
    }

    function test_panelsDoNotOverlap(data) {
        openOverview(data.width, data.height);
        closeIntroduction();
        const names = ["timeCol", "titleLabel", "descriptionBox", "navigation", "legend", "showInfoButton", "scenarioButtons"];
        const boxes = names.map((name) => {
            const item = child(name);
            return item.mapToItem(window.contentItem, 0, 0, item.width, item.height);
        });
        const signet = findAll(window.contentItem, (item) => {
            return item.source !== undefined && String(item.source).indexOf("TavikSignet") >= 0;
        })[0];
        names.push("signet");
        boxes.push(signet.mapToItem(window.contentItem, 0, 0, signet.width, signet.height));
        for (let i = 0; i < boxes.length; ++i) {
            const a = boxes[i];
            verify(a.x >= 0 && a.y >= 0 && a.x + a.width <= data.width && a.y + a.height <= data.height, names[i] + " inside the window");
            for (let j = i + 1; j < boxes.length; ++j) {
                const b = boxes[j];
                const apartSideways = a.x + a.width <= b.x || b.x + b.width <= a.x;
                const apart = apartSideways || a.y + a.height <= b.y || b.y + b.height <= a.y;
                verify(apart, names[i] + " and " + names[j] + " overlap");
            }
        }
    }

    // Every page of the list but the map, top to bottom in the list's order.
    function test_furtherScenarioButtons_data() {
        return Navigator.scenarios.map((scenario, index) => {
            return ({
                "tag": scenario.title,
                "id": scenario.id,
                "index": index,
                "page": "qrc:/gui/" + scenario.file
            });
        });
    }

    function test_furtherScenarioButtons(data) {
        openOverview();
        closeIntroduction();
        const target = child("scenarioButton_" + data.id);
        compare(target.text, data.tag);
        const next = Navigator.scenarios[data.index + 1];
        if (next)
            verify(target.y < child("scenarioButton_" + next.id).y, "in the list's order");

        verify(target);
        mouseClick(target);
        compare(loader.source, data.page);
        tryCompare(loader, "status", Loader.Ready);
        verify(!loader.item.overviewModel, "the overview page is gone");
    }

    name: "OverviewPage"

    FileReader {
        id: reader
    }

}
