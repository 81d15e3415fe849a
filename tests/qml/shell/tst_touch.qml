import QtQuick 2.15
import QtTest 1.15
import "../support"

// Touch input on the shared controls, as a finger on the exhibit's screen gives it.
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
        page.description.close();
    }

    function test_tapAndHoldClickButton_data() {
        return [{
            "tag": "tap",
            "hold": 0
        }, {
            "tag": "press and hold",
            "hold": 1500
        }];
    }

    function test_tapAndHoldClickButton(data) {
        const button = page.checkedButton;
        button.checkable = false;
        clickSpy.target = button;
        clickSpy.clear();
        const finger = touchEvent(button);
        finger.press(0, button, button.width / 2, button.height / 2).commit();
        verify(button.pressed, "pressed at once, without a delay");
        if (data.hold > 0)
            wait(data.hold);

        finger.release(0, button, button.width / 2, button.height / 2).commit();
        compare(clickSpy.count, 1);
    }

    function test_dragSliderWithAFinger() {
        const slider = page.speedSlider;
        slider.current = 0;
        const control = findChild(slider, "valueSlider");
        const handle = control.handle;
        const y = handle.y + handle.height / 2;
        let x = handle.x + handle.width / 2;
        const finger = touchEvent(control);
        finger.press(0, control, x, y).commit();
        for (let step = 0; step < 10; ++step) {
            x += 0.05 * (control.availableWidth - handle.width);
            finger.move(0, control, x, y).commit();
        }
        finger.release(0, control, x, y).commit();
        verify(slider.current > 140 && slider.current < 160, "dragged to " + slider.current);
    }

    function tap(item) {
        const finger = touchEvent(item);
        finger.press(0, item, item.width / 2, item.height / 2).commit();
        finger.release(0, item, item.width / 2, item.height / 2).commit();
        wait(0);
    }

    // A finger has no hover: the help text has to open on a tap, stay once the finger is gone and
    // close on the next tap.
    function test_tapOpensAndClosesTheHelpText() {
        page = loadPage(Qt.resolvedUrl("InfoPopupPage.qml"));
        const tooltip = findChild(window.contentItem, "tooltip") || window.tooltip;
        verify(tooltip);
        verify(!tooltip.visible);
        tap(page.badge);
        verify(tooltip.visible, "open after a tap");
        compare(tooltip.text, "Short help");
        wait(100);
        verify(tooltip.visible, "still open after the finger left");
        tap(page.badge);
        verify(!tooltip.visible, "closed by the second tap");
        tap(page.badge);
        verify(tooltip.visible, "open again by a third tap");
    }

    name: "Touch"

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

}
