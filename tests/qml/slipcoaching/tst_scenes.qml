import QtQuick 2.15
import QtTest 1.15
import "../support"

ProgramTestCase {
    id: testCase

    function openSelector(width, height) {
        openWindow(width, height);
        return loadPage("qrc:/gui/slip-coaching.qml");
    }

    function demonstration(selector) {
        return part(selector, "slipCoachingLoader").item;
    }

    function openSingle(width, height) {
        const single = demonstration(openSelector(width, height));
        verify(single);
        return single;
    }

    // Steps the demonstration's run as its loop does at the given speed, up to a simulated time.
    function advance(page, until, speed) {
        const run = part(page, "simLoop").simulation;
        const dt = 0.012 * speed;
        while (!run.finished && run.elapsedTime < until) {
            run.simulate(dt);
            page.render(dt);
        }
        return run;
    }

    function centreX(item) {
        return item.mapToItem(null, item.width / 2, 0).x;
    }

    function test_single_opensWithItsDescription() {
        const single = openSingle(1600, 900);
        const description = part(single, "description");
        verify(description.visible);
        compare(part(single, "timeRow").speed, 0);
        mouseClick(description.startButton);
        verify(!description.visible);
        compare(part(single, "timeRow").speed, 1);
        mouseClick(part(single, "showInfoButton"));
        verify(description.visible);
        compare(part(single, "timeRow").speed, 0);
    }

    // While the description is open nothing moves, yet the picture shows the run's start: unit 2
    // 500 px left of the centre, the narration box empty.
    function test_single_standsStillAtSpeedZero() {
        const single = openSingle(1600, 900);
        const loop = part(single, "simLoop");
        const start = loop.tick;
        tryVerify(() => {
            return loop.tick >= start + 20;
        });
        compare(loop.simulation.elapsedTime, 0);
        compare(part(single, "infoText").text, "");
        compare(single.pan, -500);
        compare(centreX(part(single, "hstMain")), 800 - 500);
        compare(part(single, "foreground").x, -500);
        compare(part(single, "speedGauge").value, 200);
        verify(!part(single, "minimapFollower").visible, "unit 3 starts before the line");
        verify(part(single, "minimapLeader").visible);
    }

    function test_single_stages_data() {
        return [{
            "tag": "1600x900, speed 1",
            "width": 1600,
            "height": 900,
            "speed": 1
        }, {
            "tag": "1920x1080, speed 1",
            "width": 1920,
            "height": 1080,
            "speed": 1
        }, {
            "tag": "1600x900, speed 10",
            "width": 1600,
            "height": 900,
            "speed": 10
        }];
    }

    // The camera drifts with unit 2, which comes to rest in front of the station, and the
    // minimap follows the units on and off the line.
    function test_single_stages(data) {
        const single = openSingle(data.width, data.height);
        const hstMain = part(single, "hstMain");
        const station = part(single, "station");
        const step = 0.012 * data.speed;
        let run = advance(single, 60, data.speed);
        // From 10 s on unit 2 drifts to the centre at 10 px per simulated second.
        verify(Math.abs(single.pan) <= 10 * step + 1e-09, "pan " + single.pan);
        run = advance(single, 64, data.speed);
        compare(run.phase, 2);
        compare(part(single, "speedGauge").value, 0);
        // The station moves with the near layer and stands behind the resting unit.
        const offStation = Math.abs(centreX(station) - centreX(hstMain));
        const why = "station at " + centreX(station) + ", unit 2 at " + centreX(hstMain);
        verify(offStation <= 2 * single.pixelsForDistance(0.25), why);
        const mmMain = part(single, "minimapMain");
        const mmStation = part(single, "minimapStation");
        verify(Math.abs(mmMain.x + mmMain.width - (mmStation.x + mmStation.width)) < 0.5);
        const lineY = mmMain.y + mmMain.height / 2;
        fuzzyCompare(mmStation.y + mmStation.height, lineY - 2.5, 1e-09);
        verify(!part(single, "minimapFollower").visible, "unit 3 not yet on the line");
        advance(single, 68.4 + 2 * step, data.speed);
        verify(part(single, "minimapFollower").visible, "unit 3 on the line");
        verify(part(single, "minimapLeader").visible, "unit 1 still on the line");
        advance(single, 78.2 + 2 * step, data.speed);
        verify(!part(single, "minimapLeader").visible, "unit 1 past the end");
        // From 75 s on unit 2 drifts on to 500 px right of the centre.
        run = advance(single, 130, data.speed);
        verify(Math.abs(single.pan - 500) <= 10 * step + 1e-09, "pan " + single.pan);
        fuzzyCompare(centreX(hstMain), data.width / 2 + single.pan, 0.5);
        compare(part(single, "speedGauge").value, 200);
        compare(part(single, "infoText").text, run.infoText);
    }

    // The tiles a layer draws, from left to right.
    function drawnTiles(layer) {
        const tiles = [];
        for (let i = 0; i < layer.children.length; ++i) {
            const child = layer.children[i];
            if (child.visible && child.picture !== undefined)
                tiles.push(child);

        }
        return tiles.sort((a, b) => {
            return a.x - b.x;
        });
    }

    // The backgrounds are drawn only down to where every foreground picture turns wholly opaque,
    // which hides the rest only while the foreground's tiles cover the whole width without a gap:
    // throughout a run, at every size and speed.
    function test_single_foregroundCoversTheWidth_data() {
        return [{
            "tag": "1280x720, speed 1",
            "width": 1280,
            "height": 720,
            "speed": 1
        }, {
            "tag": "1600x900, speed 10",
            "width": 1600,
            "height": 900,
            "speed": 10
        }, {
            "tag": "1920x1080, speed 10",
            "width": 1920,
            "height": 1080,
            "speed": 10
        }];
    }

    function test_single_foregroundCoversTheWidth(data) {
        const single = openSingle(data.width, data.height);
        const foreground = part(single, "foreground");
        const background = part(single, "background");
        compare(foreground.y + foreground.height, background.y + background.height);
        compare(foreground.height, background.height);
        const run = part(single, "simLoop").simulation;
        const dt = 0.012 * data.speed;
        let steps = 0;
        do {
            let covered = 0;
            for (const tile of drawnTiles(foreground)) {
                const left = tile.mapToItem(single, 0, 0).x;
                if (left > covered)
                    break;

                covered = Math.max(covered, left + tile.width);
            }
            if (covered < single.width)
                fail("foreground covers up to " + covered + " at " + run.elapsedTime + " s");

            run.simulate(dt);
            single.render(dt);
            ++steps;
        } while (!run.finished)
        verify(steps > 1000, steps);
    }

    // Each layer has tiles for the places the window shows; from its first frames on it keeps every
    // picture it uses, so that a tile made for the next place draws at once, not a gap while its
    // picture decodes.
    function test_single_tilesForNewPlacesDrawAtOnce() {
        const single = openSingle(1600, 900);
        const layers = [part(single, "foreground"), part(single, "background")];
        for (const layer of layers) {
            tryVerify(() => {
                return layer.keepsVariants && layer.variantsKept === layer.variantsInUse.length;
            }, 5000);
        }
        const run = part(single, "simLoop").simulation;
        const placesShown = layers.map(() => {
            return new Set();
        });
        while (!run.finished) {
            run.simulate(0.12);
            single.render(0.12);
            layers.forEach((layer, index) => {
                for (const tile of drawnTiles(layer)) {
                    const why = layer.objectName + " at " + tile.x + ", " + run.elapsedTime + " s";
                    compare(tile.status, Image.Ready, why);
                    placesShown[index].add(tile.x);
                }
            });
        }
        // Unit 2 travels the whole line: the near layer passes nearly all of its places, the far
        // one, moving a sixth as fast, a sixth as many.
        verify(placesShown[0].size > 0.9 * single.tileCount, placesShown[0].size);
        verify(placesShown[1].size > 0.9 * single.tileCount / 6, placesShown[1].size);
    }

    // Without the requested face the labels are set in the bundle's Arial, bold italic.
    function test_single_labelsFallBackWithoutBahnschrift() {
        const single = openSingle(1600, 900);
        verify(Qt.fontFamilies().indexOf("Bahnschrift SemiBold") === -1, "test machine lacks the face");
        const label = part(single, "hstMain").children[0];
        compare(label.text, "Unit 2");
        const arial = createTemporaryQmlObject("import QtQuick 2.15; Text { font.family: \"Arial\" }", testCase);
        compare(label.fontInfo.family, arial.fontInfo.family);
        verify(label.fontInfo.bold);
        verify(label.fontInfo.italic);
    }

    function test_single_rewindStartsAgain() {
        const single = openSingle(1600, 900);
        const loop = part(single, "simLoop");
        const old = advance(single, 90, 1);
        verify(single.pan > 0);
        // The open description covers the time row.
        mouseClick(part(single, "timeRow").rewindButton);
        verify(loop.simulation === old);
        mouseClick(part(single, "description").startButton);
        mouseClick(part(single, "timeRow").rewindButton);
        verify(loop.simulation !== old);
        compare(loop.simulation.elapsedTime, 0);
        compare(single.pan, -500);
        compare(loop.wait, 0);
    }

    // A finished run stays while its result card is read, then the next one starts from the
    // beginning.
    function test_single_finishedRunIsHeldThenReplaced() {
        const single = openSingle(1600, 900);
        const loop = part(single, "simLoop");
        const finished = advance(single, 1000, 10);
        verify(finished.finished);
        const held = {
            "x": part(single, "foreground").x
        };
        tryVerify(() => {
            return loop.wait >= 1200;
        }, 15000);
        verify(loop.simulation === finished, "still held");
        compare(part(single, "foreground").x, held.x);
        compare(loop.holdTime, part(single, "resultCard").readingTime);
        verify(loop.holdTime > 3000, "the card's reading time");
        loop.wait = loop.holdTime - 12;
        tryVerify(() => {
            return loop.simulation !== finished;
        });
        compare(loop.simulation.elapsedTime, 0);
        compare(single.pan, -500);
        verify(loop.wait < 3000);
    }

    function openDouble(width, height) {
        const selector = openSelector(width, height);
        mouseClick(part(selector, "doubleSlipCoachingButton"));
        const dsc = demonstration(selector);
        verify(dsc);
        return dsc;
    }

    function cars(train) {
        const found = [];
        for (let i = 0; i < train.children.length; ++i) {
            if (train.children[i].bodyWidthPixels !== undefined)
                found.push(train.children[i]);

        }
        return found;
    }

    // Both buttons stay usable while a description covers the demonstration; every switch
    // starts the chosen demonstration from the beginning with its own description open.
    function test_selectorSwitchesAboveTheDescription() {
        const selector = openSelector(1600, 900);
        const loader = part(selector, "slipCoachingLoader");
        const single = loader.item;
        verify(part(single, "description").visible);
        mouseClick(part(selector, "doubleSlipCoachingButton"));
        compare(loader.source.toString(), "qrc:/gui/slip-coaching/double-slip-coaching.qml");
        const dsc = loader.item;
        verify(dsc !== single);
        verify(part(dsc, "description").visible);
        compare(part(dsc, "timeRow").speed, 0);
        compare(part(dsc, "description").title, "Double Slip Coaching");
        mouseClick(part(dsc, "description").startButton);
        compare(part(dsc, "timeRow").speed, 1);
        mouseClick(part(selector, "singleSlipCoachingButton"));
        compare(loader.source.toString(), "qrc:/gui/slip-coaching/single-slip-coaching.qml");
        verify(part(loader.item, "description").visible);
        compare(part(loader.item, "simLoop").simulation.elapsedTime, 0);
        verify(part(selector, "singleSlipCoachingButton").checked);
        verify(!part(selector, "doubleSlipCoachingButton").checked);
    }

    // Steps the double demonstration's run as its loop does, up to a simulated time.
    function advanceDouble(page, until, speed) {
        const run = part(page, "simLoop").simulation;
        while (!run.finished && run.elapsedTime < until) {
            run.simulate(0.012 * speed);
            page.render();
        }
        return run;
    }

    function test_double_startPicture() {
        const dsc = openDouble(1600, 900);
        const loop = part(dsc, "simLoop");
        const start = loop.tick;
        tryVerify(() => {
            return loop.tick >= start + 20;
        });
        compare(loop.simulation.elapsedTime, 0);
        compare(part(dsc, "infoText").text, "");
        compare(["trackTrainA", "trackTrainB", "trackTrainC", "trackTrainD"].map((name) => {
            return Math.round(part(dsc, name).trackPositionMeter);
        }), [252, 436, 620, 804]);
        // The long section: two power cars and ten middle cars, 20.5 m apart.
        compare(cars(part(dsc, "trackTrainA")).length, 12);
        compare(cars(part(dsc, "trackTrainB")).length, 4);
    }

    function test_double_stages_data() {
        return [{
            "tag": "1600x900",
            "width": 1600,
            "height": 900
        }, {
            "tag": "1920x1080",
            "width": 1920,
            "height": 1080
        }];
    }

    // The camera keeps every section in the picture; the long section runs on the second track
    // between the switches, on the minimap too, and turns there.
    function test_double_stages(data) {
        const dsc = openDouble(data.width, data.height);
        const map = part(dsc, "trackMap");
        const trainA = part(dsc, "trackTrainA");
        const trainD = part(dsc, "trackTrainD");
        const mmA = part(dsc, "minimapTrainA");
        const mmD = part(dsc, "minimapTrainD");
        const upper = map.upperTrackCenter;
        const lower = map.lowerTrackCenter;
        const stages = [{
            "time": 20,
            "track": upper,
            "during": "before the separating switch"
        }, {
            "time": 100,
            "track": lower,
            "during": "braking beside the platform"
        }, {
            "time": 140,
            "track": lower,
            "during": "leaving the station"
        }, {
            "time": 200,
            "track": upper,
            "during": "holding 120 km/h behind the merging switch"
        }, {
            "time": 280,
            "track": upper,
            "during": "running out at the front"
        }];
        for (const stage of stages) {
            const run = advanceDouble(dsc, stage.time, 1);
            const when = stage.time + " s, " + stage.during;
            const rear = map.mapToItem(null, trainA.back, 0).x;
            const front = map.mapToItem(null, Math.max(trainA.front, trainD.rightEdge), 0).x;
            verify(rear > 0 && front < data.width, "all in view at " + when + ": " + rear + " to " + front);
            // The pictures are decoded for the largest scale the camera can reach, and no larger.
            verify(map.scale <= map.largestScale, map.scale + " beyond " + map.largestScale + " at " + when);
            for (const car of cars(trainA)) {
                fuzzyCompare(car.y + car.height / 2, stage.track, 1e-06);
                compare(car.rotation, 0);
            }
            const mmTrack = stage.track === lower ? 6 : -6;
            fuzzyCompare(mmA.y + mmA.height / 2, part(dsc, "trackShape").height / 2 + mmTrack, 1e-06);
            fuzzyCompare(mmD.y + mmD.height / 2, part(dsc, "trackShape").height / 2 - 6, 1e-06);
            compare(part(dsc, "infoText").text, run.infoText);
        }
    }

    // Crossing to the second track, the long section's cars turn with the path.
    function test_double_longSectionTurnsAtTheSwitch() {
        const dsc = openDouble(1600, 900);
        const trainA = part(dsc, "trackTrainA");
        const run = part(dsc, "simLoop").simulation;
        while (run.trainA.position < 2110) {
            run.simulate(0.012);
            dsc.render();
        }
        const turning = cars(trainA).filter((car) => {
            return Math.abs(car.rotation) > 1;
        });
        verify(turning.length > 0, "cars turning");
        for (const car of turning) {
            verify(car.rotation > 0 && car.rotation < 90, "turning down to the second track: " + car.rotation);
        }
    }

    // Over the whole run the minimap's numbers stay apart, from each other and the station's name.
    function test_double_minimapLabelsApart_data() {
        return test_double_stages_data();
    }

    function test_double_minimapLabelsApart(data) {
        const dsc = openDouble(data.width, data.height);
        const run = part(dsc, "simLoop").simulation;
        for (let time = 1; !run.finished; ++time) {
            advanceDouble(dsc, time, 10);
            verifyMinimapLabelsApart(dsc, Math.round(run.elapsedTime) + " s");
        }
    }

    name: "SlipCoachingScenes"
}
