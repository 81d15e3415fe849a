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

    // Every scenario of the list, by what its page holds; a scenario missing here is a fault.
    function pages() {
        const held = {
            "switches": [{
                "timeRow": "timeRow",
                "running": 1,
                "info": "showInfoButton"
            }],
            "coupling": [{
                "timeRow": "timeRow",
                "running": 1,
                "info": "showInfoButton"
            }],
            "speed-limits": [{
                "timeRow": "timeControl",
                "running": 10,
                "info": "infoButton"
            }],
            "brake-curves": [{
                "timeRow": "",
                "info": "infoButton"
            }],
            "slip-coaching": [{
                "tag": "single slip coaching",
                "demonstration": "singleSlipCoachingButton",
                "timeRow": "timeRow",
                "running": 1,
                "info": "showInfoButton"
            }, {
                "tag": "double slip coaching",
                "demonstration": "doubleSlipCoachingButton",
                "timeRow": "timeRow",
                "running": 1,
                "info": "showInfoButton"
            }]
        };
        const rows = [];
        for (const page of Navigator.scenarios) {
            if (!held[page.id])
                throw new Error("no row for " + page.id);

            for (const row of held[page.id]) {
                rows.push(Object.assign({
                    "tag": page.id,
                    "file": page.file
                }, row));
            }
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

    function test_pausedAtSpeedZero_data() {
        return pages().filter((page) => {
            return page.timeRow !== "";
        });
    }

    // The page's object of that name, visual or not.
    function findObject(item, objectName) {
        if (item.objectName === objectName)
            return item;

        const members = item.data || [];
        for (let i = 0; i < members.length; ++i) {
            const found = findObject(members[i], objectName);
            if (found)
                return found;

        }
        return null;
    }

    // How far the page's run has gone.
    function progress(page) {
        const loop = findObject(page, "simLoop");
        return loop ? loop.simulation.elapsedTime : findObject(page, "speedLimitsModel").mcts.position;
    }

    // At 0, and anywhere the handle shows 0, the run stands with the mark on the scene; a click
    // further up the slider resumes it.
    function test_pausedAtSpeedZero(data) {
        const page = openPage(data);
        mouseClick(part(page, "description").startButton);
        const timeRow = part(page, data.timeRow);
        const mark = part(page, "pausedMark");
        const slider = part(timeRow, "valueSlider");
        verify(!mark.visible);
        for (const speed of [0, 0.3]) {
            timeRow.speed = speed;
            verify(mark.visible, "speed " + speed);
            verify(/^0[^0-9]*$/.test(part(slider, "handleLabel").text), part(slider, "handleLabel").text);
            const before = progress(page);
            wait(100);
            compare(progress(page), before, "the run stands at speed " + speed);
        }
        compare(part(mark, "pausedText").text, "Paused");
        mouseClick(slider, 0.4 * slider.width, slider.height / 2);
        verify(timeRow.speed >= 1, timeRow.speed);
        verify(!mark.visible);
        const resumed = progress(page);
        tryVerify(() => {
            return progress(page) > resumed;
        });
        // Under the open description the run is held, and the description says why.
        mouseClick(part(page, data.info));
        compare(timeRow.speed, 0);
        verify(!mark.visible);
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
        tryVerify(() => {
            return pageLoader.source.toString() === "qrc:/gui/overview.qml";
        });
    }

    name: "ScenarioPages"
}
