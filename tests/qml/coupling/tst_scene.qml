import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/coupling/simulation.js" as FRW
import "qrc:/gui/top-down/unit-placeholders.js" as Placeholders
import "qrc:/gui/theme"

ProgramTestCase {
    id: testCase

    function openPage(width, height) {
        openWindow(width, height);
        return loadPage("qrc:/gui/coupling.qml");
    }

    function positions(page) {
        return ["mctsFollowerTrain", "vctsFollowerTrain", "mctsLeaderTrain", "vctsLeaderTrain"].map((name) => {
            return part(page, name).trackPositionMeter;
        });
    }

    // Placeholders stand until the 12th firing, which shows the run's start also at speed 0.
    function test_placeholdersUntilFirstUpdate() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        compare(part(page, "timeRow").speed, 0);
        const [follower, leader] = [Placeholders.FOLLOWER_METERS, Placeholders.LEADER_METERS];
        compare(positions(page), [follower, follower, leader, leader]);
        tryVerify(() => {
            return loop.tick >= 12;
        });
        compare(positions(page), [82, 82, 664, 664]);
    }

    function test_followersHiddenAtTheStart() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        tryVerify(() => {
            return loop.tick >= 12;
        });
        for (const name of ["mctsFollowerTrain", "vctsFollowerTrain"]) {
            verify(part(page, name).back < 0, name + " starts before the line");
            verify(!part(page, name).visible, name);
        }
        part(page, "timeRow").speed = 100;
        const start = loop.tick;
        tryVerify(() => {
            return loop.tick >= start + 24;
        });
        verify(part(page, "mctsFollowerTrain").visible);
        verify(part(page, "vctsFollowerTrain").visible);
    }

    function test_table_data() {
        return [{
            "tag": "initial values",
            "sliders": {
            },
            "cells": ["05:00", "05:58", "19.47%", "7.09", "8.01", "12.99%"]
        }, {
            "tag": "gain 100 %",
            "sliders": {
                "gainDistribution": 100
            },
            "cells": ["05:00", "06:56", "38.95%", "7.09", "7.09", "0.00%"]
        }, {
            "tag": "no initial robustness: the gained buffer",
            "sliders": {
                "robustness": 0
            },
            "cells": ["00:00", "00:58", "+00:58", "17.30", "24.05", "39.02%"]
        }, {
            "tag": "no robustness and no gain for it",
            "sliders": {
                "robustness": 0,
                "gainDistribution": 0
            },
            "cells": ["00:00", "00:00", "+00:00", "17.30", "39.44", "128.00%"]
        }];
    }

    function test_table(data) {
        const page = openPage(1600, 900);
        for (const name in data.sliders) {
            part(page, name).current = data.sliders[name];
        }
        const names = ["mctsRobustnessCell", "vctsRobustnessCell", "robustnessChangeCell", "mctsDensityCell", "vctsDensityCell", "densityChangeCell"];
        compare(names.map((name) => {
            return part(page, name).text;
        }), data.cells);
    }

    // Slider changes reach the table at once and the animation only through a restart.
    function test_switchTimeWaitsForRestart() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        const mctsDensity = part(page, "mctsDensityCell").text;
        part(page, "switchTime").current = 20;
        verify(part(page, "mctsDensityCell").text !== mctsDensity);
        tryVerify(() => {
            return loop.tick >= 12;
        });
        compare(part(page, "mctsLeaderTrain").trackPositionMeter, 664);
        part(page, "timeRow").restartClicked();
        compare(loop.tick, 0);
        tryVerify(() => {
            return loop.tick >= 12;
        });
        compare(part(page, "mctsLeaderTrain").trackPositionMeter, 20 * 50 + 164);
        compare(part(page, "vctsLeaderTrain").trackPositionMeter, 20 * 50 + 164);
    }

    function test_descriptionHoldsTheRun() {
        const page = openPage(1600, 900);
        const description = part(page, "description");
        const timeRow = part(page, "timeRow");
        verify(description.visible);
        compare(timeRow.speed, 0);
        description.close();
        compare(timeRow.speed, 1);
        timeRow.speed = 40;
        mouseClick(part(page, "showInfoButton"));
        verify(description.visible);
        compare(timeRow.speed, 0);
        description.close();
        compare(timeRow.speed, 1, "resumes at 1 whatever the speed was");
    }

    // The follower's marker runs on its own line up to the switch and on the leader's from
    // 114 m beyond it; a marker's right end is the unit's front.
    function test_minimapPaths_data() {
        return [{
            "tag": "MCTS before the switch",
            "leader": "mctsLeaderPath",
            "follower": "mctsFollowerPath",
            "meters": 2000,
            "offset": 6
        }, {
            "tag": "MCTS beyond the switch",
            "leader": "mctsLeaderPath",
            "follower": "mctsFollowerPath",
            "meters": 3500,
            "offset": 0
        }, {
            "tag": "VCTS before the switch",
            "leader": "vctsLeaderPath",
            "follower": "vctsFollowerPath",
            "meters": 2000,
            "offset": 6
        }, {
            "tag": "VCTS beyond the switch",
            "leader": "vctsLeaderPath",
            "follower": "vctsFollowerPath",
            "meters": 3500,
            "offset": 0
        }];
    }

    function test_minimapPaths(data) {
        const page = openPage(1600, 900);
        const p = FRW.relativePosition(data.meters);
        const onLeader = part(page, data.leader).pointAtPercent(p);
        const onFollower = part(page, data.follower).pointAtPercent(p);
        fuzzyCompare(onFollower.y - onLeader.y, data.offset, 1e-09);
        fuzzyCompare(onLeader.x, p * part(page, "trackShape").width, 1e-09);
    }

    function test_minimapMarkersAfterUpdate() {
        const page = openPage(1600, 900);
        const loop = part(page, "simLoop");
        tryVerify(() => {
            return loop.tick >= 12;
        });
        const shape = part(page, "trackShape");
        const checks = [["minimapMCTSLeader", "mctsLeaderPath", 664], ["minimapMCTSFollower", "mctsFollowerPath", 82], ["minimapVCTSLeader", "vctsLeaderPath", 664], ["minimapVCTSFollower", "vctsFollowerPath", 82]];
        for (const [markerName, pathName, meters] of checks) {
            const marker = part(page, markerName);
            const p = part(page, pathName).pointAtPercent(FRW.relativePosition(meters));
            fuzzyCompare(marker.x + marker.width, shape.x + p.x, 1e-09);
            fuzzyCompare(marker.y + marker.height / 2, p.y, 1e-09);
            fuzzyCompare(marker.width, 82 / 10032 * shape.width, 1e-09);
        }
        const station = part(page, "minimapMCTSStation");
        const p = part(page, "mctsLeaderPath").pointAtPercent(FRW.relativePosition(3990));
        fuzzyCompare(station.x + station.width, shape.x + p.x, 1e-09);
        fuzzyCompare(station.width, 200 / 10032 * shape.width, 1e-09);
    }

    function images(item, into) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.sourceSize !== undefined && child.source !== undefined)
                into.push(child);

            images(child, into);
        }
        return into;
    }

    // Each lane is 238 tiles of nine pictures; every tile of a picture that has asked for it (each
    // picture's first at least, once the page is up) asks for one decoded size, so the image cache
    // decodes it once, and no larger than the map can ever draw it. Of the track pictures only the
    // band that holds the track is decoded.
    function test_pictures_data() {
        return test_layout_data();
    }

    function test_pictures(data) {
        const page = openPage(data.width, data.height);
        tryVerify(() => {
            return part(page, "trackMap").picturesAhead;
        });
        const pictures = {
        };
        for (const lane of ["mctsTrack", "vctsTrack"]) {
            const tiles = images(part(page, lane), []).filter((image) => {
                return image.tileHeight !== undefined;
            });
            compare(tiles.length, 238, lane);
            for (const tile of tiles.filter((tile) => {
                return tile.picture.toString() !== "";
            })) {
                const name = tile.picture.toString();
                compare(tile.width + " x " + tile.tileHeight, data.width + " x " + data.height, name);
                const size = tile.sourceSize.width + " x " + tile.sourceSize.height;
                if (pictures[name] === undefined)
                    pictures[name] = size;

                compare(size, pictures[name], name);
                const rows = tile.band ? (tile.band.bottom - tile.band.top) / tile.band.height : 1;
                verify(tile.sourceSize.width <= Math.ceil(0.15 * data.width), size);
                verify(tile.sourceSize.height <= Math.ceil(0.15 * data.height * rows), size);
                verify(tile.asynchronous && tile.mipmap, name);
            }
        }
        compare(Object.keys(pictures).length, 9);
    }

    function test_layout_data() {
        return [{
            "tag": "1600 x 900",
            "width": 1600,
            "height": 900
        }, {
            "tag": "1920 x 1080",
            "width": 1920,
            "height": 1080
        }];
    }

    // The map spans both lanes around a point one sixth of the height below the centre, the
    // camera never draws it at more than 0.15, and the overlays stay above it.
    function test_layout(data) {
        const page = openPage(data.width, data.height);
        const map = part(page, "trackMap");
        compare(map.width, 88 * data.width);
        compare(map.height, 2 * data.height);
        fuzzyCompare(map.mapToItem(page, 0, map.height / 2).y, data.height * 2 / 3, 1e-06);
        verify(map.scale <= 0.15);
        // Where the strip at its closest reaches under the time row, the row has its light ground.
        const largestTop = data.height * 2 / 3 - map.maxScale * map.height / 2;
        const timeRow = part(page, "timeRow");
        if (timeRow.mapToItem(page, 0, timeRow.height).y > largestTop)
            part(timeRow, "lightGround");

        compare(part(page, "mctsTrack").width, map.width);
        for (const name of ["timeRow", "miniMap", "showInfoButton", "description"]) {
            verify(part(page, name).z > map.z, name);
        }
        const frame = part(page, "miniMap");
        const bottom = frame.mapToItem(page, 0, frame.height).y;
        fuzzyCompare(bottom, data.height - Metrics.verticalMargin, 1e-06);
    }

    // Over the whole run the units' numbers stay clear of each other, the stations' names and the
    // case labels.
    function test_minimapLabelsApart() {
        const page = openPage(1600, 900);
        part(page, "timeRow").speed = 0;
        const run = part(page, "simLoop").simulation;
        for (let step = 0; step < 2000 && !run.finished; ++step) {
            run.simulate(0.5);
            page.update();
            verifyMinimapLabelsApart(page, step / 2 + " s");
        }
    }

    name: "CouplingScene"
}
