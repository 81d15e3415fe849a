import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "../support"

ProgramTestCase {
    id: testCase

    function openPage() {
        openWindow(1600, 900);
        window.requestActivate();
        tryVerify(() => {
            return window.active;
        });
        return loadPage("qrc:/gui/brake-curves.qml");
    }

    function chart(page) {
        return findChild(page, "curveChart");
    }

    function positionAxis(page) {
        const chart = testCase.chart(page);
        return chart.axisX(chart.series(0));
    }

    function speedAxis(page) {
        const chart = testCase.chart(page);
        return chart.axisY(chart.series(0));
    }

    function setSliders(page, values) {
        for (const name in values) {
            findChild(page, name).current = values[name];
        }
    }

    function test_results_data() {
        return [{
            "tag": "initial settings",
            "sliders": {
            },
            "relative": "150",
            "absolute": "2048",
            "positionEnd": 2198,
            "speedEnd": 200
        }, {
            "tag": "reaction delay 2 s",
            "sliders": {
                "delaySlider": 2
            },
            "relative": "261",
            "absolute": "2159",
            "positionEnd": 2309,
            "speedEnd": 200
        }, {
            "tag": "all at the far end",
            "sliders": {
                "delaySlider": 5,
                "speedSlider": 360,
                "speedInaccuracySlider": 36,
                "positionInaccuracySlider": 500,
                "brakePowerSlider": 10,
                "trainLengthSlider": 300
            },
            "relative": "6959",
            "absolute": "16924",
            "positionEnd": 17224,
            "speedEnd": 432
        }, {
            "tag": "past every end: the ranges hold",
            "sliders": {
                "delaySlider": 50,
                "speedSlider": 1000,
                "speedInaccuracySlider": 100,
                "positionInaccuracySlider": 5000,
                "brakePowerSlider": 0,
                "trainLengthSlider": 3000
            },
            "relative": "6959",
            "absolute": "16924",
            "positionEnd": 17224,
            "speedEnd": 432
        }, {
            "tag": "lowest speed",
            "sliders": {
                "speedSlider": 30
            },
            "relative": "150",
            "absolute": "43",
            "positionEnd": 193,
            "speedEnd": 30
        }, {
            "tag": "below the lowest speed",
            "sliders": {
                "speedSlider": 0
            },
            "relative": "150",
            "absolute": "43",
            "positionEnd": 193,
            "speedEnd": 30
        }, {
            "tag": "no length, no inaccuracy, no delay",
            "sliders": {
                "trainLengthSlider": 0
            },
            "relative": "0",
            "absolute": "2048",
            "positionEnd": 2048,
            "speedEnd": 200
        }];
    }

    function test_results(data) {
        const page = openPage();
        setSliders(page, data.sliders);
        compare(findChild(page, "relativeLabel").text, "Relative Braking Distance: " + data.relative + "\u00A0m");
        compare(findChild(page, "absoluteLabel").text, "Absolute Braking Distance: " + data.absolute + "\u00A0m");
        const positionAxis = testCase.positionAxis(page);
        const speedAxis = testCase.speedAxis(page);
        compare(positionAxis.titleText, "X \u2013 Position [m]");
        verify(positionAxis.reverse);
        compare(speedAxis.titleText, "Y \u2013 Speed [km/h]");
        fuzzyCompare(page.positionEnd, data.positionEnd, 0.5);
        fuzzyCompare(page.speedEnd, data.speedEnd, 1e-09);
        // A change made without a held handle rescales the axes at once, animated.
        compare(positionAxis.min, 0);
        compare(speedAxis.min, 0);
        tryCompare(positionAxis, "max", page.positionEnd);
        tryCompare(speedAxis, "max", page.speedEnd);
        // The reaction band runs flat at the top speed from the start of the second curve.
        const band = page.drawnBand;
        compare(band.length, 2);
        compare(band[0].x, page.curveTwo.positions[0]);
        compare(band[1].x, positionAxis.max);
        fuzzyCompare(band[0].y, data.speedEnd, 1e-09);
        fuzzyCompare(band[1].y, data.speedEnd, 1e-09);
    }

    // Every curve is thinned to about fifty points, taken at whole multiples of one step.
    function test_drawnPoints_data() {
        return [{
            "tag": "initial settings",
            "sliders": {
            },
            "samples": 7180,
            "points": 51
        }, {
            "tag": "lowest speed",
            "sliders": {
                "speedSlider": 30
            },
            "samples": 1043,
            "points": 53
        }, {
            "tag": "fastest, weakest brakes",
            "sliders": {
                "speedSlider": 360,
                "brakePowerSlider": 10
            },
            "samples": 18747,
            "points": 51
        }];
    }

    function test_drawnPoints(data) {
        const page = openPage();
        setSliders(page, data.sliders);
        compare(page.curveOne.positions.length, data.samples);
        const line = page.drawnOne;
        compare(line.length, data.points);
        const step = Math.floor(data.samples / 50);
        for (let i = 0; i < line.length; ++i) {
            compare(line[i].x, page.curveOne.positions[i * step]);
            fuzzyCompare(line[i].y, page.curveOne.speeds[i * step] * 3.6, 1e-09);
        }
    }

    function test_coincidingCurves() {
        const page = openPage();
        setSliders(page, {
            "trainLengthSlider": 0
        });
        compare(page.curveTwo.positions, page.curveOne.positions);
        compare(page.curveTwo.speeds, page.curveOne.speeds);
        compare(page.drawnTwo, page.drawnOne);
        compare(page.relativeBrakingDistance, 0);
    }

    // Each slider recomputes only the curves that depend on it.
    function test_recomputation_data() {
        return [{
            "tag": "reaction delay",
            "slider": "delaySlider",
            "value": 3.3,
            "one": 0,
            "two": 0
        }, {
            "tag": "initial speed",
            "slider": "speedSlider",
            "value": 250,
            "one": 1,
            "two": 1
        }, {
            "tag": "speed inaccuracy",
            "slider": "speedInaccuracySlider",
            "value": 10,
            "one": 0,
            "two": 1
        }, {
            "tag": "position inaccuracy",
            "slider": "positionInaccuracySlider",
            "value": 120,
            "one": 0,
            "two": 1
        }, {
            "tag": "brake power",
            "slider": "brakePowerSlider",
            "value": 17,
            "one": 1,
            "two": 1
        }, {
            "tag": "train length",
            "slider": "trainLengthSlider",
            "value": 90,
            "one": 0,
            "two": 1
        }];
    }

    function test_recomputation(data) {
        const page = openPage();
        const before = {
            "relative": page.relativeBrakingDistance,
            "absolute": page.absoluteBrakingDistance,
            "end": page.positionEnd
        };
        const maxSpeed = page.curveTwo.speeds[0];
        curveOneSpy.target = page;
        curveTwoSpy.target = page;
        curveOneSpy.clear();
        curveTwoSpy.clear();
        findChild(page, data.slider).current = data.value;
        compare(curveOneSpy.count, data.one);
        compare(curveTwoSpy.count, data.two);
        if (data.slider === "delaySlider") {
            const shift = maxSpeed * data.value;
            fuzzyCompare(page.relativeBrakingDistance - before.relative, shift, 1e-06);
            fuzzyCompare(page.absoluteBrakingDistance - before.absolute, shift, 1e-06);
            fuzzyCompare(page.positionEnd - before.end, shift, 1e-06);
        }
    }

    function handleCentre(page, name) {
        const slider = findChild(findChild(page, name), "valueSlider");
        const handle = slider.handle;
        return handle.mapToItem(page, handle.width / 2, handle.height / 2);
    }

    // While a handle is held the axes keep the scale the drag began with, whether the distance
    // grows or shrinks; its release moves them to the setting's ends.
    function test_scaleHeldDuringDrag_data() {
        return [{
            "tag": "faster: the distance grows",
            "slider": "speedSlider",
            "dx": 200
        }, {
            "tag": "weaker brakes",
            "slider": "brakePowerSlider",
            "dx": -200
        }, {
            "tag": "shorter trains: it shrinks",
            "slider": "trainLengthSlider",
            "dx": -200
        }, {
            "tag": "longer reaction delay",
            "slider": "delaySlider",
            "dx": 300
        }];
    }

    function test_scaleHeldDuringDrag(data) {
        const page = openPage();
        findChild(page, "description").close();
        const positionAxis = testCase.positionAxis(page);
        const speedAxis = testCase.speedAxis(page);
        const held = {
            "position": positionAxis.max,
            "speed": speedAxis.max
        };
        const start = handleCentre(page, data.slider);
        mousePress(page, start.x, start.y);
        for (let step = 1; step <= 5; ++step) {
            mouseMove(page, start.x + data.dx * step / 5, start.y);
        }
        verify(findChild(page, data.slider).pressed);
        verify(page.positionEnd !== held.position, "the setting's end moved");
        wait(100);
        compare(positionAxis.max, held.position);
        compare(speedAxis.max, held.speed);
        mouseRelease(page, start.x + data.dx, start.y);
        tryCompare(positionAxis, "max", page.positionEnd, 2000);
        tryCompare(speedAxis, "max", page.speedEnd, 2000);
        compare(positionAxis.min, 0);
        compare(speedAxis.min, 0);
    }

    function lines(page) {
        return {
            "one": page.drawnOne,
            "two": page.drawnTwo,
            "band": page.drawnBand
        };
    }

    // The outlines show the setting before the last change, a drag or a single step, until the
    // next change; none before the first.
    function test_previousSettingOutlines() {
        const page = openPage();
        const plot = findChild(page, "curvePlot");
        compare(plot.previousFirst, []);
        const initial = lines(page);
        setSliders(page, {
            "delaySlider": 2
        });
        wait(0);
        compare(page.previous, initial);
        const afterDelay = lines(page);
        verify(afterDelay.band[1].x !== initial.band[1].x);
        setSliders(page, {
            "speedSlider": 250
        });
        wait(0);
        compare(page.previous, afterDelay);
        compare(plot.previousFirst, afterDelay.one);
        compare(plot.previousSecond, afterDelay.two);
        compare(plot.previousBand, afterDelay.band);
        // A drag is one change, however many steps it takes.
        findChild(page, "description").close();
        const beforeDrag = lines(page);
        const start = handleCentre(page, "trainLengthSlider");
        mousePress(page, start.x, start.y);
        for (let step = 1; step <= 4; ++step) {
            mouseMove(page, start.x + 40 * step, start.y);
            compare(page.previous, beforeDrag);
        }
        mouseRelease(page, start.x + 160, start.y);
        wait(0);
        compare(page.previous, beforeDrag);
        const afterDrag = lines(page);
        verify(afterDrag.two[0].x !== beforeDrag.two[0].x, "the drag changed the second curve");
        setSliders(page, {
            "brakePowerSlider": 11
        });
        wait(0);
        compare(page.previous, afterDrag);
    }

    function test_description() {
        const page = openPage();
        const description = findChild(page, "description");
        verify(description.visible);
        compare(description.title, "Brake Curves");
        verify(description.descriptionText.text.indexOf("What can you discover here?") >= 0);
        const closed = createTemporaryObject(spyComponent, testCase, {
            "target": description,
            "signalName": "closed"
        });
        const opened = createTemporaryObject(spyComponent, testCase, {
            "target": description,
            "signalName": "opened"
        });
        mouseClick(description.startButton);
        tryCompare(closed, "count", 1);
        verify(!description.visible);
        const infoButton = findChild(page, "infoButton");
        compare(infoButton.text, "Show Info");
        mouseClick(infoButton);
        compare(opened.count, 1);
        verify(description.visible);
    }

    function findBadge(item) {
        if (item.popupPosition !== undefined)
            return item;

        for (let i = 0; i < item.children.length; ++i) {
            const found = findBadge(item.children[i]);
            if (found)
                return found;

        }
        return null;
    }

    // The badges of the left column sit near the window's edge; their tooltips open to the right.
    function test_tooltipsStayInTheWindow_data() {
        return [{
            "tag": "left column",
            "slider": "delaySlider"
        }, {
            "tag": "right column",
            "slider": "speedSlider"
        }];
    }

    function test_tooltipsStayInTheWindow(data) {
        const page = openPage();
        findChild(page, "description").close();
        const window = page.Window.window;
        const tooltip = findChild(window, "tooltip");
        const slider = findChild(page, data.slider);
        const badge = findBadge(slider);
        verify(badge);
        mouseMove(badge, 12, 12);
        tryVerify(() => {
            return tooltip.visible;
        });
        compare(tooltip.text, slider.tooltipText);
        const box = tooltip.mapToItem(null, 0, 0, tooltip.width, tooltip.height);
        const badgeBox = badge.mapToItem(null, 0, 0, badge.width, badge.height);
        verify(box.x >= badgeBox.x + badgeBox.width - 1, "the tooltip opens to the right of its badge");
        verify(box.x >= 0 && box.x + box.width <= window.width, "the tooltip fits across the window");
        verify(box.y >= 0 && box.y + box.height <= window.height, "the tooltip fits down the window");
    }

    name: "BrakeCurvesScene"

    SignalSpy {
        id: curveOneSpy

        signalName: "curveOneChanged"
    }

    SignalSpy {
        id: curveTwoSpy

        signalName: "curveTwoChanged"
    }

    Component {
        id: spyComponent

        SignalSpy {
        }

    }

}
