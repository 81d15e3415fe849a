import QtQuick 2.15
import QtTest 1.15
import "../support"

// "Auto" on a page's time row, with real clicks and drags: it hands the pace to the story at the
// page's running speed, and taking the slider takes it back.
ProgramTestCase {
    id: testCase

    function test_autoAndTheSlider_data() {
        return [{
            "tag": "Coupling",
            "page": "qrc:/gui/coupling.qml",
            "row": "timeRow",
            "runningSpeed": 1
        }, {
            "tag": "Speed Limits",
            "page": "qrc:/gui/speed-limits.qml",
            "row": "timeControl",
            "runningSpeed": 10
        }];
    }

    function test_autoAndTheSlider(data) {
        openWindow(1600, 900);
        const page = loadPage(data.page);
        part(page, "description").close();
        const row = part(page, data.row);
        row.speed = 5;
        mouseClick(part(row, "autoButton"));
        verify(row.storyPaced, "Auto is on");
        compare(row.speed, data.runningSpeed, "Auto plays the steps of the running speed");
        tryVerify(() => {
            return row.speedSlider.title.indexOf("Auto · ") === 0;
        }, 2000, "the label shows the factor");
        const control = part(row.speedSlider, "valueSlider");
        const handle = control.handle;
        const y = handle.y + handle.height / 2;
        mouseDrag(control, handle.x + handle.width / 2, y, 0.3 * control.availableWidth, 0);
        verify(!row.storyPaced, "the slider takes the speed back");
        compare(row.speedSlider.title, "Simulation Speed");
        verify(row.speed > data.runningSpeed, "the dragged speed holds: " + row.speed);
    }

    name: "AutoButton"
}
