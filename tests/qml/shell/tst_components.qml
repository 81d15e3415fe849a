import QtQuick 2.15
import QtTest 1.15
import "../support"

ProgramTestCase {
    id: testCase

    property var page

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

    function init() {
        openWindow(1600, 900);
        page = loadPage(Qt.resolvedUrl("ComponentsPage.qml"));
    }

    function test_sliderLabel_data() {
        return [{
            "tag": "step 0.5",
            "step": 0.5,
            "unit": "",
            "current": 2,
            "label": "2.0"
        }, {
            "tag": "step 10",
            "step": 10,
            "unit": "",
            "current": 200,
            "label": "200"
        }, {
            "tag": "step 0.1",
            "step": 0.1,
            "unit": "",
            "current": 1.25,
            "label": "1.3"
        }, {
            "tag": "unit behind a no-break space",
            "step": 10,
            "unit": "km/h",
            "current": 200,
            "label": "200\u00A0km/h"
        }];
    }

    function test_sliderLabel(data) {
        const slider = page.speedSlider;
        slider.unit = data.unit;
        slider.step = data.step;
        slider.current = data.current;
        compare(slider.precision, Number.isInteger(data.step) ? 0 : 1);
        compare(findChild(slider, "handleLabel").text, data.label);
    }

    function test_sliderCurrentIsClampedAndWrittenBack_data() {
        return [{
            "tag": "inside",
            "set": 120,
            "expected": 120
        }, {
            "tag": "above the end",
            "set": 400,
            "expected": 300
        }, {
            "tag": "below the start",
            "set": -5,
            "expected": 0
        }];
    }

    function test_sliderCurrentIsClampedAndWrittenBack(data) {
        page.speedSlider.current = data.set;
        compare(page.speedSlider.current, data.expected);
    }

    function test_sliderDragChangesCurrentWithoutSnapping() {
        page.description.close();
        const slider = page.speedSlider;
        slider.current = 0;
        const control = findChild(slider, "valueSlider");
        const handle = control.handle;
        const y = handle.y + handle.height / 2;
        const target = handle.x + handle.width / 2 + 0.37 * (control.availableWidth - handle.width);
        mousePress(control, handle.x + handle.width / 2, y);
        mouseMove(control, target, y, -1, Qt.LeftButton);
        mouseRelease(control, target, y);
        verify(slider.current > 100 && slider.current < 120, "dragged to " + slider.current);
        verify(slider.current % 10 !== 0, "not snapped to the step: " + slider.current);
    }

    function test_sliderArrowKeysStepByTheStep_data() {
        return [{
            "tag": "step 10 right",
            "step": 10,
            "current": 200,
            "key": Qt.Key_Right,
            "presses": 5,
            "expected": 250
        }, {
            "tag": "step 10 left",
            "step": 10,
            "current": 200,
            "key": Qt.Key_Left,
            "presses": 3,
            "expected": 170
        }, {
            "tag": "step 20 off the grid",
            "step": 20,
            "current": 162,
            "key": Qt.Key_Right,
            "presses": 3,
            "expected": 222
        }, {
            "tag": "step 0.5",
            "step": 0.5,
            "current": 2,
            "key": Qt.Key_Right,
            "presses": 4,
            "expected": 4
        }, {
            "tag": "stops at the end",
            "step": 20,
            "current": 280,
            "key": Qt.Key_Right,
            "presses": 3,
            "expected": 300
        }];
    }

    function test_sliderArrowKeysStepByTheStep(data) {
        page.description.close();
        const slider = page.speedSlider;
        slider.step = data.step;
        slider.current = data.current;
        const control = findChild(slider, "valueSlider");
        control.forceActiveFocus();
        for (let i = 0; i < data.presses; ++i) {
            keyClick(data.key);
        }
        fuzzyCompare(slider.current, data.expected, 1e-09);
    }

    function test_titleStandsAloneWithoutTooltip() {
        const slider = page.speedSlider;
        const badge = slider.children[0].children[0];
        verify(!badge.visible);
        compare(slider.children[0].children[1].x, 0);
        compare(slider.children[0].x, 10);
        slider.tooltipText = "Help";
        verify(badge.visible);
        tryVerify(() => {
            return slider.children[0].children[1].x === 34;
        });
    }

    function test_checkedButtonLooks() {
        const button = page.checkedButton;
        button.hoverEnabled = true;
        compare(button.background.color, "#43c4ef");
        compare(button.background.border.width, 2);
        mouseMove(button, 10, 10);
        tryVerify(() => {
            return button.hovered;
        });
        compare(button.background.color, "#43c4ef");
        button.checked = false;
        compare(button.background.color, "#c6edfa");
        compare(button.background.border.width, 1);
        mouseMove(page, 1, 1);
        tryVerify(() => {
            return !button.hovered;
        });
        compare(button.background.color, "#8edcf5");
    }

    function test_descriptionShowsOnEntryAndSignals() {
        const description = page.description;
        openedSpy.target = description;
        closedSpy.target = description;
        openedSpy.clear();
        closedSpy.clear();
        verify(description.visible);
        verify(description.descriptionText.text.length > 0);
        mouseClick(description.startButton);
        verify(!description.visible);
        compare(closedSpy.count, 1);
        compare(openedSpy.count, 0);
        description.open();
        verify(description.visible);
        compare(openedSpy.count, 1);
        mouseClick(description, 5, 5);
        verify(!description.visible);
        compare(closedSpy.count, 2);
    }

    function test_descriptionRereadsOnNewPage() {
        const description = page.description;
        const legal = description.descriptionText.text;
        description.descriptionURL = Qt.resolvedUrl("short-description.html").toString().replace("file://", "");
        verify(description.descriptionText.text !== legal);
        verify(description.descriptionText.text.indexOf("Short page") >= 0);
    }

    function test_returnButtonLoadsTheOverview() {
        const loader = findChild(window.contentItem, "pageLoader");
        mouseClick(page.returnButton);
        compare(loader.source.toString(), "qrc:/gui/overview.qml");
    }

    name: "Components"

    SignalSpy {
        id: openedSpy

        signalName: "opened"
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

}
