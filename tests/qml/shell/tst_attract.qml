import QtQuick 2.15
import QtTest 1.15
import App 1.0
import "qrc:/gui/navigation"
import "../support"

// The attract screen on the map, as after an idle reset: its call in both languages at three
// window sizes, clear of every other control, moving at once, and the first touch or click
// anywhere opening the introduction without reaching what lies under it.
ProgramTestCase {
    id: testCase

    readonly property var overviewControls: ["titleLabel", "descriptionBox", "navigation", "showInfoButton", "legend", "timeCol", "scenarioButtons", "languageSwitch"]

    function findChild(item, objectName) {
        if (item.objectName === objectName)
            return item;

        for (let i = 0; i < item.children.length; ++i) {
            const found = findChild(item.children[i], objectName);
            if (found)
                return found;

        }
        return null;
    }

    function windowRect(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    function overlap(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    function cleanup() {
        Language.code = Language.startCode;
    }

    function test_callAndFirstTouch_data() {
        const rows = [];
        for (const size of [[1280, 720], [1600, 900], [1920, 1080]]) {
            for (const language of ["en", "de"]) {
                rows.push({
                    "tag": language + " " + size[0] + "x" + size[1],
                    "width": size[0],
                    "height": size[1],
                    "language": language,
                    "touch": language === "de",
                    "text": language === "de" ? "Zum Starten berühren" : "Touch to start"
                });
            }
        }
        return rows;
    }

    function test_callAndFirstTouch(data) {
        Language.code = data.language;
        openWindow(data.width, data.height);
        Navigator.attractScreenShown = true;
        const page = part(window.contentItem, "pageLoader").item;
        const introduction = part(page, "scenarioDescription");
        verify(!introduction.visible, "the introduction waits for the first touch");
        const call = part(window.contentItem, "touchToStart");
        const text = part(call, "touchToStartText");
        compare(text.text, data.text);
        verify(text.contentWidth <= text.width, "the call fits its panel");
        const callRect = windowRect(call);
        const callInside = callRect.x >= 0 && callRect.y >= 0 && callRect.x + callRect.width <= data.width;
        verify(callInside && callRect.y + callRect.height <= data.height, "the call lies in the window");
        for (const name of overviewControls) {
            const control = part(window.contentItem, name);
            verify(!overlap(callRect, windowRect(control)), name + " is clear of the call");
        }
        const ring = part(call, "tapHint").children[0];
        const scaleBefore = ring.scale;
        wait(250);
        verify(ring.scale !== scaleBefore, "the hint moves within the first second");
        // Over the "Double Slip Coaching" button, which the touch must not reach.
        const scenarios = part(page, "scenarioButtons");
        const target = scenarios.mapToItem(window.contentItem, scenarios.width / 2, scenarios.height - 10);
        if (data.touch) {
            const touch = touchEvent(window.contentItem);
            touch.press(0, window.contentItem, target.x, target.y).commit();
            touch.release(0, window.contentItem, target.x, target.y).commit();
        } else {
            mouseClick(window.contentItem, target.x, target.y);
        }
        tryCompare(Navigator, "attractScreenShown", false);
        verify(introduction.visible, "the introduction opens");
        compare(page.radioGroup.lastScenario, 0, "the touch was taken by the attract screen");
    }

    name: "AttractScreen"
    // Not bound to windowShown: a switch of language refreshes every binding, the running one
    // included.
    when: true
}
