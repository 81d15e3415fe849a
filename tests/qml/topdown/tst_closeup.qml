import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/theme"

// The close-up panel of the top-down pages, in the real program window: where it sits, how its
// frame on the strip matches it, and how it moves from one subject to the next.
ProgramTestCase {
    id: testCase

    // What each caption names, by the close-up's items; the switches stand for their signals.
    readonly property var namedItems: ({
        "unit1": ["leaderTrain"],
        "unit2": ["followerTrain"],
        "unit1EntrySwitch": ["leaderTrain", "entrySignal"],
        "entrySignalUnits": ["entrySignal", "leaderTrain", "followerTrain"],
        "entrySignalUnit1": ["entrySignal", "leaderTrain"],
        "units12": ["leaderTrain", "followerTrain"],
        "units12AtStation": ["leaderTrain", "followerTrain"],
        "exitSignalUnits": ["exitSignal", "leaderTrain", "followerTrain"],
        "exitSignalUnit2": ["exitSignal", "followerTrain"],
        "unit2ExitSwitch": ["exitSignal", "followerTrain"],
        "coupledTrain": ["trackTrainA", "trackTrainB", "trackTrainC", "trackTrainD"],
        "longSection": ["trackTrainA"],
        "longSectionUnit4": ["trackTrainA", "trackTrainB"],
        "longSectionSwitch": ["trackTrainA"],
        "frontSectionStation": ["trackTrainB", "trackTrainC", "trackTrainD"],
        "unit2Station": ["trackTrainD"],
        "longSectionStation": ["trackTrainA"],
        "longSectionLeaving": ["trackTrainA", "trackTrainB"],
        "mergingSwitchSections": ["trackTrainB", "trackTrainC", "trackTrainD"],
        "mergingSwitchUnit2": ["trackTrainD"],
        "unit2": ["followerTrain"]
    })

    // Switches, or the double slip coaching demonstration inside its selector; the description
    // closed and the run held, so that only the test moves it.
    function openPage(page, width, height) {
        openWindow(width, height);
        let scene = loadPage(page === "switches" ? "qrc:/gui/switches.qml" : "qrc:/gui/slip-coaching.qml");
        if (page === "double") {
            mouseClick(part(scene, "doubleSlipCoachingButton"));
            scene = part(scene, "slipCoachingLoader").item;
        }
        part(scene, "description").close();
        part(scene, "timeRow").speed = 0;
        return scene;
    }

    // Steps the page's run as its loop does at speed 1 up to a simulated time, then one picture.
    function advance(scene, until) {
        const run = part(scene, "simLoop").simulation;
        const interval = part(scene, "simLoop").interval;
        while (!run.finished && run.elapsedTime < until)run.simulate(0.001 * interval)
        if (scene.render)
            scene.render();
        else
            scene.update();
        return run;
    }

    // Waits until the view has arrived and the panel has faded in.
    function settle(closeUp) {
        tryVerify(() => {
            return Math.abs(closeUp.shownMeter - closeUp.targetMeter) < 1e-06 && closeUp.opacity === 1;
        }, 3 * closeUp.easeDuration);
    }

    function screenRect(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    function overlaps(a, b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    function pagesAndSizes() {
        const rows = [];
        for (const page of ["switches", "double"]) {
            for (const [width, height] of [[1280, 720], [1600, 900], [1920, 1080]]) {
                rows.push({
                    "tag": page + " " + width + "x" + height,
                    "page": page,
                    "width": width,
                    "height": height
                });
            }
        }
        return rows;
    }

    function test_placement_data() {
        return pagesAndSizes();
    }

    // The panel keeps clear of every control, label and frame of the page and the window; only
    // full-width ground and the strip lie under it, and the description is drawn above it.
    function test_placement(data) {
        const scene = openPage(data.page, data.width, data.height);
        const closeUp = part(scene, "closeUp");
        const panel = screenRect(closeUp);
        const others = [];
        const collect = (parent, below) => {
            for (let i = 0; i < parent.children.length; ++i) {
                const item = parent.children[i];
                if (item === below || item === closeUp || !item.visible || item.width <= 0)
                    continue;

                if (item.objectName === "slipCoachingLoader") {
                    collect(item.item, null);
                    continue;
                }
                if (item.objectName === "topDownView") {
                    collect(item, null);
                    continue;
                }
                const r = screenRect(item);
                // Ground rectangles and the strip span the whole width.
                if (r.width >= data.width - 1)
                    continue;

                others.push([item, r]);
            }
        };
        collect(window.contentItem, part(window, "pageLoader"));
        collect(part(window, "pageLoader").item, null);
        verify(others.length >= 5, others.length);
        for (const [item, r] of others) {
            const why = item + " " + item.objectName + " " + JSON.stringify(r) + " under " + JSON.stringify(panel);
            verify(!overlaps(panel, r), why);
        }
        verify(panel.x >= 0 && panel.x + panel.width <= data.width);
        verify(part(scene, "description").z > closeUp.z);
        verify(part(scene, "miniMap").z > closeUp.z || !overlaps(panel, screenRect(part(scene, "miniMap"))));
    }

    // A unit's extent is that of its cars (a path-following unit fills its whole lane); anything
    // else is its own rectangle.
    function extent(item) {
        const cars = [];
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].bodyWidthPixels !== undefined)
                cars.push(screenRect(item.children[i]));

        }
        if (cars.length === 0)
            return screenRect(item);

        const left = Math.min.apply(Math, cars.map((r) => {
            return r.x;
        }));
        const top = Math.min.apply(Math, cars.map((r) => {
            return r.y;
        }));
        return {
            "x": left,
            "y": top,
            "width": Math.max.apply(Math, cars.map((r) => {
                return r.x + r.width;
            })) - left,
            "height": Math.max.apply(Math, cars.map((r) => {
                return r.y + r.height;
            })) - top
        };
    }

    function namedIn(closeUp, caption, page) {
        if (page === "double" && caption === "unit2")
            return ["trackTrainD"];

        return namedItems[caption];
    }

    function inside(r, view) {
        const insideAcross = r.x >= view.x - 0.5 && r.x + r.width <= view.x + view.width + 0.5;
        return insideAcross && r.y >= view.y - 0.5 && r.y + r.height <= view.y + view.height + 0.5;
    }

    // What the caption names lies inside the view, and the caption covers none of it.
    function verifyCaptionTrue(closeUp, page, when) {
        const view = screenRect(part(closeUp, "closeUpView"));
        const caption = screenRect(part(closeUp, "closeUpCaption"));
        for (const name of namedIn(closeUp, closeUp.captionKey, page)) {
            const r = extent(part(closeUp, name));
            const why = when + ": " + closeUp.captionKey + " names " + name + " " + JSON.stringify(r);
            verify(inside(r, view), why + " outside " + JSON.stringify(view));
            verify(!overlaps(caption, r), when + ": the caption " + JSON.stringify(caption) + " over " + name);
        }
    }

    // "Never arriving": every change of stretch still easing while the run goes on.
    function test_story_data() {
        return [{
            "tag": "switches 1x",
            "page": "switches",
            "speed": 1,
            "picture": 0.5
        }, {
            "tag": "switches 100x",
            "page": "switches",
            "speed": 100,
            "picture": 1.2
        }, {
            "tag": "double 1x",
            "page": "double",
            "speed": 1,
            "picture": 0.48
        }, {
            "tag": "double 10x",
            "page": "double",
            "speed": 10,
            "picture": 0.12
        }, {
            "tag": "switches 1x, never arriving",
            "page": "switches",
            "speed": 1,
            "picture": 0.5,
            "easing": true
        }, {
            "tag": "double 10x, never arriving",
            "page": "double",
            "speed": 10,
            "picture": 0.12,
            "easing": true
        }];
    }

    // Through a whole run the close-up takes up each event the run tells: while its caption shows,
    // what the caption names lies inside the view, drawn at least twice as close as in the strip;
    // once the view has arrived at an event's subject, it shows it, or it has faded out where the
    // strip is as close.
    function test_story(data) {
        const scene = openPage(data.page, 1600, 900);
        const closeUp = part(scene, "closeUp");
        closeUp.easeDuration = data.easing ? 60000 : 150;
        const loop = part(scene, "simLoop");
        const run = loop.simulation;
        const step = 0.001 * loop.interval * data.speed;
        let event = "";
        const events = [];
        while (!run.finished) {
            for (let t = 0; t < data.picture && !run.finished; t += step) {
                run.simulate(step);
            }
            if (scene.render)
                scene.render();
            else
                scene.update();
            const when = closeUp.event + " at " + run.elapsedTime.toFixed(1) + " s";
            // The loop does not yield, so a shown panel fades in only while the test waits.
            if (data.easing && closeUp.shown && closeUp.opacity < 1)
                tryCompare(closeUp, "opacity", 1);

            if (closeUp.shown)
                verify(closeUp.scaleRatio >= closeUp.minimumRatio - 1e-09, when + ": " + closeUp.scaleRatio);

            if (closeUp.caption !== "")
                verifyCaptionTrue(closeUp, data.page, when);

            if (closeUp.event !== event && !data.easing) {
                event = closeUp.event;
                events.push(event);
                tryVerify(() => {
                    return closeUp.shown ? closeUp.caption !== "" : !closeUp.visible;
                }, 2000, when);
                if (closeUp.shown)
                    verifyCaptionTrue(closeUp, data.page, when + ", arrived");

            }
        }
        verify(events.length >= 6 || data.easing, events);
    }

    // The red signal the page is about is in the close-up, with unit 1 past it.
    function test_redSignalInView() {
        const scene = openPage("switches", 1600, 900);
        const closeUp = part(scene, "closeUp");
        advance(scene, 130);
        settle(closeUp);
        const run = advance(scene, 137);
        verify(run.entrySwitchBlocked);
        tryCompare(closeUp, "captionKey", "entrySignalUnit1", 3 * closeUp.easeDuration);
        verifyCaptionTrue(closeUp, "switches", "red");
        verify(!part(closeUp, "entrySignal").open);
    }

    function badgeOf(train) {
        const found = [];
        const search = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i].number !== undefined && item.children[i].carLength !== undefined)
                    found.push(item.children[i]);
                else
                    search(item.children[i]);
            }
        };
        search(train);
        compare(found.length, 1, train.objectName);
        return found[0];
    }

    function test_unitNumbers_data() {
        return [{
            "tag": "switches: the strip far out",
            "page": "switches",
            "time": 50,
            "closeUp": {
                "leaderTrain": "1"
            },
            "strip": {
                "followerTrain": false,
                "leaderTrain": false
            }
        }, {
            "tag": "switches: the strip close by the station",
            "page": "switches",
            "time": 258,
            "closeUp": {
            },
            "strip": {
                "followerTrain": true,
                "leaderTrain": true
            }
        }, {
            "tag": "double: the front sections stop",
            "page": "double",
            "time": 70,
            "closeUp": {
                "trackTrainD": "2"
            },
            "strip": {
                "trackTrainA": true,
                "trackTrainD": true
            }
        }, {
            "tag": "double: side by side at the station",
            "page": "double",
            "time": 120,
            "closeUp": {
            },
            "strip": {
                "trackTrainA": true,
                "trackTrainB": true,
                "trackTrainC": true,
                "trackTrainD": true
            }
        }];
    }

    // Units carry their minimap numbers in the close-up, and in the strip where their cars are long
    // enough on screen; a badge keeps one size on screen.
    function test_unitNumbers(data) {
        const scene = openPage(data.page, 1600, 900);
        advance(scene, data.time);
        const closeUp = part(scene, "closeUp");
        if (Object.keys(data.closeUp).length > 0)
            settle(closeUp);

        for (const name in data.closeUp) {
            const badge = badgeOf(part(closeUp, name));
            verify(badge.visible, name);
            compare(badge.number, data.closeUp[name]);
            fuzzyCompare(screenRect(badge).height, badge.height * Metrics.widgetScale, 1e-06);
        }
        const strip = part(scene, "trackMap");
        for (const name in data.strip) {
            const train = part(strip, name);
            compare(badgeOf(train).visible, data.strip[name], name);
            const marker = part(scene, "minimap" + name.replace("trackTrain", "Train").replace("followerTrain", "Follower").replace("leaderTrain", "Leader"));
            compare(marker.label, train.number);
        }
    }

    function test_carLength_data() {
        return [{
            "tag": "switches",
            "page": "switches",
            "train": "leaderTrain",
            "time": 50
        }, {
            "tag": "double",
            "page": "double",
            "train": "trackTrainD",
            "time": 66
        }];
    }

    // At the reference size a middle car of a unit the close-up follows alone is drawn at its
    // closest, at least about 120 px long, and its pictures are decoded at the size it draws them.
    function test_carLength(data) {
        const scene = openPage(data.page, 1600, 900);
        advance(scene, data.time);
        const closeUp = part(scene, "closeUp");
        settle(closeUp);
        compare(closeUp.captionKey, data.page === "switches" ? "unit1" : "unit2");
        const train = part(closeUp, data.train);
        const wagon = train.children[1];
        verify(wagon.bodyWidthPixels === 691, "a middle car");
        const length = screenRect(wagon).width;
        verify(length >= 120 && length < 130, length);
        const background = part(closeUp.map, "landscape");
        const tile = background.children[0];
        compare(tile.sourceSize.width, Math.ceil(screenRect(tile).width - 1e-09));
        compare(wagon.children[0].sourceSize.width, Math.ceil(screenRect(wagon.children[0]).width - 1e-09));
    }

    function test_stretch_data() {
        return [{
            "tag": "switches 1600x900, unit 1 on its way",
            "page": "switches",
            "width": 1600,
            "height": 900,
            "time": 100
        }, {
            "tag": "switches 1920x1080, the entry signal red",
            "page": "switches",
            "width": 1920,
            "height": 1080,
            "time": 140
        }, {
            "tag": "double 1600x900, braking for the switch",
            "page": "double",
            "width": 1600,
            "height": 900,
            "time": 45
        }, {
            "tag": "double 1920x1080, the merging switch",
            "page": "double",
            "width": 1920,
            "height": 1080,
            "time": 190
        }];
    }

    // The frame on the strip spans the metres and rows the close-up shows, whatever the zoom.
    function test_stretch(data) {
        const scene = openPage(data.page, data.width, data.height);
        advance(scene, data.time);
        const closeUp = part(scene, "closeUp");
        settle(closeUp);
        const strip = part(scene, "trackMap");
        const frame = part(strip, "closeUpStretch");
        const view = part(closeUp, "closeUpView");
        const inCloseUp = view.mapToItem(closeUp.map, 0, 0, view.width, view.height);
        const meters = (x) => {
            return x / closeUp.map.width * closeUp.lineLengthMeters;
        };
        const stripMeters = (x) => {
            return x / strip.width * closeUp.lineLengthMeters;
        };
        fuzzyCompare(stripMeters(frame.x), meters(inCloseUp.x), 0.001);
        fuzzyCompare(stripMeters(frame.x + frame.width), meters(inCloseUp.x + inCloseUp.width), 0.001);
        fuzzyCompare(frame.y, inCloseUp.y, 0.001);
        fuzzyCompare(frame.height, inCloseUp.height, 0.001);
        fuzzyCompare(meters(inCloseUp.x + inCloseUp.width / 2), closeUp.shownMeter, 0.001);
        fuzzyCompare(frame.border.width * strip.scale, closeUp.frameWidth * Metrics.widgetScale, 1e-06);
        // Each map draws just the landscape tiles its view shows, without a gap.
        for (const [map, shown] of [[closeUp.map, inCloseUp], [strip, strip.mapFromItem(null, 0, 0, data.width, 1)]]) {
            const background = part(map, "landscape");
            verify(background.variants === strip.landscape, "both maps show one landscape");
            const drawn = [];
            for (let i = 0; i < background.children.length; ++i) {
                const tile = background.children[i];
                if (tile.source !== undefined && tile.visible)
                    drawn.push(tile.x);

            }
            drawn.sort((a, b) => {
                return a - b;
            });
            verify(drawn.length >= 1 && drawn.length < background.children.length / 4, drawn.length);
            fuzzyCompare(drawn[drawn.length - 1] - drawn[0], (drawn.length - 1) * map.imageWidth, 0.001);
            verify(drawn[0] <= Math.max(shown.x, 0), "from the view's left edge");
            verify(drawn[drawn.length - 1] + map.imageWidth >= Math.min(shown.x + shown.width, map.width), "to its right edge");
        }
    }

    // The tiles of a map's lanes.
    function mapTiles(item, into) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (child.columnPicture !== undefined)
                into.push(child);
            else
                mapTiles(child, into);
        }
        return into;
    }

    function test_picturesAsked_data() {
        return [{
            "tag": "switches",
            "page": "switches",
            "time": 100
        }, {
            "tag": "double",
            "page": "double",
            "time": 45
        }];
    }

    // The strip asks for the pictures of the columns near its view, and once the page is up for one
    // tile of each picture of its lanes too, so that the view finds every picture decoded as it moves
    // on; a tile in view has asked. The close-up, whose view jumps, asks for all of its pictures, and
    // its copy of the scene is there as soon as it shows.
    function test_picturesAsked(data) {
        const scene = openPage(data.page, 1920, 1080);
        const strip = part(scene, "trackMap");
        const names = (tiles) => {
            return tiles.map((tile) => {
                return tile.columnPicture.toString();
            }).filter((name, i, all) => {
                return all.indexOf(name) === i;
            }).sort();
        };
        const asked = (tiles) => {
            return tiles.filter((tile) => {
                return tile.picture.toString() !== "";
            });
        };
        const tiles = mapTiles(strip, []);
        verify(asked(tiles).length < tiles.length / 4, asked(tiles).length + " of " + tiles.length);
        tryVerify(() => {
            return strip.picturesAhead;
        });
        compare(names(asked(tiles)), names(tiles));
        const run = advance(scene, data.time);
        const closeUp = part(scene, "closeUp");
        verify(closeUp.shown, "the panel shows at " + run.elapsedTime + " s");
        compare(part(scene, "closeUpCopy").status, Loader.Ready);
        // Once the view has settled after the run's step.
        tryVerify(() => {
            return tiles.every((tile) => {
                return !tile.visible || tile.picture === tile.columnPicture;
            });
        }, 1000, "every tile in view has its picture");
        const closeUpTiles = mapTiles(closeUp.map, []);
        verify(closeUpTiles.length > 0);
        compare(asked(closeUpTiles).length, closeUpTiles.length);
    }

    // A new subject moves the view over from where it was, without a jump, and the view then
    // stays on the subject.
    function test_easesToANewSubject() {
        const scene = openPage("switches", 1600, 900);
        const closeUp = part(scene, "closeUp");
        advance(scene, 185);
        compare(closeUp.event, "unit1ToStation");
        settle(closeUp);
        const before = closeUp.shownMeter;
        advance(scene, 192);
        compare(closeUp.captionKey, "", "no caption while the view moves");
        compare(closeUp.event, "unit2ToStation");
        const target = closeUp.targetMeter;
        verify(before - target > 1000, "the follower is far behind");
        verify(Math.abs(closeUp.shownMeter - before) < 1, "no jump: " + (closeUp.shownMeter - before));
        const seen = [closeUp.shownMeter];
        tryVerify(() => {
            seen.push(closeUp.shownMeter);
            return closeUp.shownMeter === target;
        }, 3 * closeUp.easeDuration);
        for (let i = 1; i < seen.length; ++i) {
            verify(seen[i] <= seen[i - 1], "towards the follower only");
        }
        verify(seen.length > 5, "in several frames: " + seen.length);
        compare(closeUp.caption, "unit 2");
        // The view follows the unit's next picture at once.
        advance(scene, 194);
        compare(closeUp.shownMeter, closeUp.targetMeter);
        compare(closeUp.caption, "unit 2");
    }

    name: "CloseUp"
}
