import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/navigation"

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

    // Every scenario of the list, by what its page holds; a scenario missing here is a fault.
    function pages() {
        const held = {
            "switches": [{ timeRow: "timeRow", running: 1, info: "showInfoButton" }],
            "coupling": [{ timeRow: "timeRow", running: 1, info: "showInfoButton" }],
            "speed-limits": [{ timeRow: "timeControl", running: 10, info: "infoButton" }],
            "brake-curves": [{ timeRow: "", info: "infoButton" }],
            "slip-coaching": [
                { tag: "single slip coaching", demonstration: "singleSlipCoachingButton", timeRow: "timeRow",
                  running: 1, info: "showInfoButton" },
                { tag: "double slip coaching", demonstration: "doubleSlipCoachingButton", timeRow: "timeRow",
                  running: 1, info: "showInfoButton" }
            ]
        };
        const rows = [];
        for (const page of Navigator.scenarios) {
            if (!held[page.id])
                throw new Error("no row for " + page.id);
            for (const row of held[page.id])
                rows.push(Object.assign({ tag: page.id, file: page.file }, row));
        }
        return rows;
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
