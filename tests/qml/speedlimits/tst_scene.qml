import QtQuick 2.15
import QtTest 1.15
import "../support"

ProgramTestCase {
    id: testCase

    function openPage() {
        openWindow(1600, 900);
        return loadPage("qrc:/gui/speed-limits.qml");
    }

    function cars(train) {
        return findChild(train, "cars").count;
    }

    // Starts the trains as the visitor does: close the description.
    function go(page) {
        const description = findChild(page, "description");
        mouseClick(description.startButton);
        tryCompare(description, "visible", false);
    }

    function test_travelTimeText_data() {
        return [{
            "tag": "under a minute",
            "time": 59.9,
            "text": "MCTS:\t00:59"
        }, {
            "tag": "ten minutes",
            "time": 600,
            "text": "MCTS:\t10:00"
        }, {
            "tag": "three-digit minutes",
            "time": 6000,
            "text": "MCTS:\t100:00"
        }, {
            "tag": "default MCTS",
            "time": 1351.55,
            "text": "MCTS:\t22:31"
        }];
    }

    function test_travelTimeText(data) {
        const page = openPage();
        compare(page.travelTimeText("MCTS:", data.time), data.text);
    }

    function test_initialState() {
        const page = openPage();
        // Clocks that run with the trains, not the result before the run.
        compare(findChild(page, "mctsTime").text, "MCTS:\t00:00");
        compare(findChild(page, "vctsTime").text, "VCTS:\t00:00");
        verify(findChild(page, "description").visible);
        compare(findChild(page, "speedSlider").current, 0);
        fuzzyCompare(page.leftBound, -1.16, 1e-09);
        compare(page.rightBound, 0);
        // The description holds the trains.
        const mcts = findChild(page, "mctsTrain");
        const start = mcts.start;
        wait(100);
        compare(mcts.start, start);
        compare(mcts.speed, 40);
        // 1.16 km across 1440 px: the trains are tall enough to need no dots.
        fuzzyCompare(mcts.pHeight, 12.5 * 1440 / 1160, 1e-09);
        verify(!findChild(mcts, "dot0").visible);
        // The leading unit stands exactly on the start line: no unit marker yet.
        const markers = findChild(page, "unitMarkers");
        compare(markers.count, 4);
        for (let i = 0; i < markers.count; ++i) {
            verify(!markers.itemAt(i).visible, "unit marker " + (i + 1));
        }
        verify(findChild(page, "mctsMarker").visible);
    }

    // Settings, and the difference of the expected travel times (MCTS less VCTS, s) that the
    // arrivals follow to within a second or two.
    function test_arrivalsAndResult_data() {
        return [{
            "tag": "defaults",
            "length": 200,
            "units": 4,
            "expectedLead": 14.4
        }, {
            "tag": "2 units of 100 m",
            "length": 100,
            "units": 2,
            "expectedLead": -3
        }, {
            "tag": "6 units of 300 m",
            "length": 300,
            "units": 6,
            "expectedLead": 63
        }];
    }

    // Each set's clock runs until it arrives and then shows its arrival; once both have, the card
    // says which came first and by how much, and the pause before the next run lasts its reading.
    // A setting changed meanwhile is said to wait for the next run. The card's lines in both
    // languages are the result cards' test.
    function test_arrivalsAndResult(data) {
        const page = openPage();
        go(page);
        const model = findChild(page, "speedLimitsModel");
        findChild(page, "speedSlider").current = 100;
        findChild(page, "trainLengthSlider").current = data.length;
        findChild(page, "numTrainsSlider").current = data.units;
        const note = findChild(page, "nextRunNote");
        compare(note.visible, data.length !== 200 || data.units !== 4);
        mouseClick(findChild(page, "restartButton"));
        verify(!note.visible);
        const mctsTime = findChild(page, "mctsTime");
        const vctsTime = findChild(page, "vctsTime");
        const card = findChild(page, "resultCard");
        while (model.mctsArrival < 0 || model.vctsArrival < 0) {
            model.simulate(8);
            compare(card.visible, model.mctsArrival >= 0 && model.vctsArrival >= 0);
            if (model.mctsArrival < 0)
                compare(mctsTime.text, page.travelTimeText("MCTS:", model.simulationTime));

            if (model.vctsArrival < 0)
                compare(vctsTime.text, page.travelTimeText("VCTS:", model.simulationTime));

        }
        compare(mctsTime.text, page.travelTimeText("MCTS:", model.mctsArrival));
        compare(vctsTime.text, page.travelTimeText("VCTS:", model.vctsArrival));
        const arrivalGap = model.mctsArrival - model.vctsArrival;
        verify(Math.abs(arrivalGap - data.expectedLead) < 2, model.mctsArrival + " against " + model.vctsArrival);
        verify(card.visible);
        const lead = Math.abs(Math.trunc(model.mctsArrival) - Math.trunc(model.vctsArrival));
        const vctsFirst = data.expectedLead > 0;
        compare(card.lines[0], (vctsFirst ? "The VCTS arrived first, %1 seconds before the MCTS." : "The MCTS arrived first, %1 seconds before the VCTS.").arg(lead));
        verify(card.lines[1].indexOf(String(data.units)) === 0, card.lines[1]);
        verify(card.lines[1].indexOf(mctsTime.text.split("\t")[1]) > 0, card.lines[1]);
        fuzzyCompare(model.restartPause, card.readingTime / 1000, 1e-09);
        verify(model.restartPause > 3);
        findChild(page, "sectionSlider2").current = 250;
        verify(note.visible);
        compare(note.text, "Changed settings take effect on the next run.");
    }

    function test_descriptionSetsTheSpeed() {
        const page = openPage();
        const slider = findChild(page, "speedSlider");
        go(page);
        compare(slider.current, 10);
        const model = findChild(page, "speedLimitsModel");
        tryVerify(() => {
            return model.mcts.position > 0;
        });
        mouseClick(findChild(page, "infoButton"));
        verify(findChild(page, "description").visible);
        compare(slider.current, 0);
    }

    function test_unitMarkersAppearOneByOne() {
        const page = openPage();
        go(page);
        findChild(page, "speedSlider").current = 100;
        const markers = findChild(page, "unitMarkers");
        tryVerify(() => {
            return markers.itemAt(0).visible;
        });
        verify(!markers.itemAt(3).visible);
        tryVerify(() => {
            return markers.itemAt(3).visible;
        }, 10000);
        for (let i = 0; i < 3; ++i) {
            verify(markers.itemAt(i).x > markers.itemAt(i + 1).x);
        }
    }

    function test_carsPerUnit_data() {
        return [{
            "tag": "100 m: end cars only",
            "length": 100,
            "cars": 2
        }, {
            "tag": "200 m",
            "length": 200,
            "cars": 4
        }, {
            "tag": "300 m",
            "length": 300,
            "cars": 6
        }];
    }

    function test_carsPerUnit(data) {
        const page = openPage();
        go(page);
        findChild(page, "trainLengthSlider").current = data.length;
        mouseClick(findChild(page, "restartButton"));
        const units = findChild(page, "vctsTrains");
        tryVerify(() => {
            return units.count === 4 && units.itemAt(0).length > 0 && cars(units.itemAt(0)) === data.cars;
        });
        for (let i = 0; i < units.count; ++i) {
            compare(cars(units.itemAt(i)), data.cars);
        }
        // The MCTS is the same four units coupled together.
        const mcts = findChild(page, "mctsTrain");
        compare(mcts.numberOfTrains, 4);
        compare(cars(mcts), 4 * data.cars);
    }

    function test_limitsShowWithTheNextRun() {
        const page = openPage();
        go(page);
        const signs = findChild(page, "signs");
        compare(signs.count, 5);
        compare(signs.itemAt(0).speedLimit, 40);
        findChild(page, "sectionSlider0").current = 30;
        wait(50);
        compare(signs.itemAt(0).speedLimit, 40);
        mouseClick(findChild(page, "restartButton"));
        // The signs are made anew for the new run.
        tryVerify(() => {
            return signs.itemAt(0).speedLimit === 30;
        });
        tryCompare(findChild(page, "mctsTrain"), "speed", 30);
    }

    // The sliders do not snap: the run takes the count the handle shows.
    function test_numberOfUnitsAsShown_data() {
        return [{
            "tag": "3.4 shows 3",
            "value": 3.4,
            "units": 3
        }, {
            "tag": "3.7 shows 4",
            "value": 3.7,
            "units": 4
        }, {
            "tag": "5.5 shows 6",
            "value": 5.5,
            "units": 6
        }];
    }

    function test_numberOfUnitsAsShown(data) {
        const page = openPage();
        go(page);
        const slider = findChild(page, "numTrainsSlider");
        slider.current = data.value;
        compare(findChild(slider, "handleLabel").text, String(data.units));
        mouseClick(findChild(page, "restartButton"));
        const units = findChild(page, "vctsTrains");
        tryCompare(units, "count", data.units);
        compare(findChild(page, "mctsTrain").numberOfTrains, data.units);
    }

    // Every car is one 50 m segment, drawn largest at the narrowest view; its picture is decoded
    // at least that large, and not much larger.
    function test_carPicturesDecodedAtTheLargestDrawnSize() {
        const page = openPage();
        const widest = page.pixelLength(page.trainSegmentLength / 1000) * page.visibleBound / page.narrowestViewKM;
        const train = findChild(page, "mctsTrain");
        const pictures = findChild(train, "cars");
        verify(pictures.count >= 3);
        for (const index of [0, 1, pictures.count - 1]) {
            const car = pictures.itemAt(index);
            tryCompare(car, "status", Image.Ready);
            const size = car.implicitWidth + " x " + car.implicitHeight + " for " + widest + " x " + page.largestCarHeight;
            verify(car.implicitWidth >= widest && car.implicitHeight >= page.largestCarHeight, size);
            verify(car.implicitHeight <= page.largestCarHeight + 1, size);
        }
    }

    // Tile k covers (0.72 k - 10) km to (0.72 (k + 1) - 10) km and stands on the foreground's
    // bottom edge, however far the view has zoomed.
    function checkTiles(page) {
        const foreground = findChild(page, "foreground");
        const tiles = findChild(foreground, "tiles");
        compare(tiles.count, 138);
        const bottom = foreground.mapToItem(page, 0, foreground.height).y;
        for (const k of [0, 14, 137]) {
            const tile = tiles.itemAt(k);
            const box = tile.mapToItem(page, 0, 0, tile.width, tile.height);
            // The zoom is a transform, which maps in single precision.
            fuzzyCompare(box.x, page.pixelPosition(k * 0.72) - page.pixelLength(10), 0.01);
            fuzzyCompare(box.width, page.pixelLength(0.72), 0.01);
            fuzzyCompare(box.y + box.height, bottom, 0.01);
            verify(/Foreground-[1-4]\.webp$/.test(tile.picture), tile.picture);
        }
    }

    function test_foregroundTiles() {
        const page = openPage();
        checkTiles(page);
        go(page);
        findChild(page, "speedSlider").current = 100;
        tryVerify(() => {
            return page.visibleBound > 5;
        }, 20000);
        checkTiles(page);
    }

    // Over the whole run, up to both arrivals, the labels stay apart: "MCTS" clear of "Station".
    function test_minimapLabelsApart() {
        const page = openPage();
        go(page);
        findChild(page, "speedSlider").current = 100;
        mouseClick(findChild(page, "restartButton"));
        const model = findChild(page, "speedLimitsModel");
        while (model.mctsArrival < 0 || model.vctsArrival < 0) {
            model.simulate(8);
            verifyMinimapLabelsApart(page, Math.round(model.simulationTime) + " s");
        }
    }

    name: "SpeedLimitsScene"
}
