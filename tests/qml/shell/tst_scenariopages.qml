import QtQuick 2.15
import QtTest 1.15
import "../support"

// What every scenario page shares: the description on entry, the hold of its simulation while the
// description is open, and the way back to the map above the description.
ProgramTestCase {
    id: testCase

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

    // The scenario page itself; a slip-coaching demonstration is a page inside its selector.
    function openPage(data) {
        openWindow(1600, 900);
        const selector = loadPage("qrc:/gui/" + data.file);
        if (!data.demonstration)
            return selector;
        mouseClick(part(selector, data.demonstration));
        return part(selector, "slipCoachingLoader").item;
    }

    name: "ScenarioPages"

    function pages() {
        return [
            { tag: "switches", file: "switches.qml", timeRow: "timeRow", running: 1, info: "showInfoButton" },
            { tag: "coupling", file: "coupling.qml", timeRow: "timeRow", running: 1, info: "showInfoButton" },
            { tag: "speed limits", file: "speed-limits.qml", timeRow: "timeControl", running: 10,
              info: "infoButton" },
            { tag: "brake curves", file: "brake-curves.qml", timeRow: "", info: "infoButton" },
            { tag: "single slip coaching", file: "slip-coaching.qml", demonstration: "singleSlipCoachingButton",
              timeRow: "timeRow", running: 1, info: "showInfoButton" },
            { tag: "double slip coaching", file: "slip-coaching.qml", demonstration: "doubleSlipCoachingButton",
              timeRow: "timeRow", running: 1, info: "showInfoButton" }
        ];
    }

    function test_descriptionHoldsTheRun_data() {
        return pages();
    }

    // Held on entry, resumed at the page's running speed by "Go!", held again by "Show Info" and
    // resumed at the running speed, not at the one chosen in between, by a click beside the panel.
    function test_descriptionHoldsTheRun(data) {
        const page = openPage(data);
        const description = part(page, "description");
        const timeRow = data.timeRow ? part(page, data.timeRow) : null;
        verify(description.visible);
        if (timeRow)
            compare(timeRow.speed, 0);

        mouseClick(description.startButton);
        verify(!description.visible);
        if (timeRow) {
            compare(timeRow.speed, data.running);
            timeRow.speed = 7;
        }

        mouseClick(part(page, data.info));
        verify(description.visible);
        if (timeRow)
            compare(timeRow.speed, 0);

        mouseClick(description, 20, description.height / 2);
        verify(!description.visible);
        if (timeRow)
            compare(timeRow.speed, data.running);
    }

    function test_returnAboveTheDescription_data() {
        return pages();
    }

    function test_returnAboveTheDescription(data) {
        const page = openPage(data);
        const description = part(page, "description");
        const returnButton = part(page, "returnButton");
        verify(description.visible);
        for (let i = 0; i < page.children.length; ++i) {
            const child = page.children[i];
            if (child !== description && child !== returnButton)
                verify(child.z < description.z, "below the description: " + child);
        }
        verify(returnButton.z > description.z);
        mouseClick(returnButton);
        const pageLoader = part(window.contentItem, "pageLoader");
        tryVerify(() => pageLoader.source.toString() === "qrc:/gui/overview.qml");
    }
}
