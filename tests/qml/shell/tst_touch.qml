import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15

// Touch input on the shared controls, as a finger on the exhibit's screen gives it.
TestCase {
    id: testCase

    property var window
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
        window = createTemporaryObject(Qt.createComponent("qrc:/gui/main.qml"), testCase);
        tryCompare(window, "visibility", Window.Maximized);
        window.showNormal();
        window.width = 1600;
        window.height = 900;
        tryCompare(window.contentItem, "width", 1600);
        const loader = findChild(window.contentItem, "pageLoader");
        loader.source = Qt.resolvedUrl("ComponentsPage.qml");
        page = loader.item;
        page.description.close();
    }

    name: "Touch"
    when: windowShown

    SignalSpy {
        id: clickSpy

        signalName: "clicked"
    }

    function test_tapAndHoldClickButton_data() {
        return [
            { tag: "tap", hold: 0 },
            { tag: "press and hold", hold: 1500 }
        ];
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
}
