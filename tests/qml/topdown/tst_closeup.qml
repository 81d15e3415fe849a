import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/theme"

// The close-up panel of the top-down pages, in the real program window: where it sits, how its
// frame on the strip matches it, and how it moves from one subject to the next.
ProgramTestCase {
    id: testCase

    name: "CloseUp"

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
        while (!run.finished && run.elapsedTime < until)
            run.simulate(0.001 * interval);
        if (scene.render)
            scene.render();
        else
            scene.update();
        return run;
    }

    function settle(closeUp) {
        tryVerify(() => Math.abs(closeUp.shownMeter - closeUp.targetMeter) < 1e-6, 3 * closeUp.easeDuration);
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
            for (const [width, height] of [[1280, 720], [1600, 900], [1920, 1080]])
                rows.push({ tag: page + " " + width + "x" + height, page: page, width: width, height: height });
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
        for (const [item, r] of others)
            verify(!overlaps(panel, r), item + " " + item.objectName + " " + JSON.stringify(r) + " under " + JSON.stringify(panel));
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
        const left = Math.min(...cars.map(r => r.x));
        const top = Math.min(...cars.map(r => r.y));
        return { x: left, y: top, width: Math.max(...cars.map(r => r.x + r.width)) - left,
                 height: Math.max(...cars.map(r => r.y + r.height)) - top };
    }

    function test_focus_data() {
        return [
            { tag: "switches: unit 1 on its way to the separating switch", page: "switches", time: 100,
              subject: "leader", caption: "unit 1", shown: ["closeUpLeader"] },
            { tag: "switches: entry signal red", page: "switches", time: 140, red: "entrySwitchBlocked",
              subject: "follower", caption: "unit 2", shown: ["closeUpFollower"] },
            { tag: "switches: unit 2 turning off at the separating switch", page: "switches", time: 192,
              subject: "follower", caption: "unit 2", shown: ["closeUpFollower", "closeUpEntrySignal"] },
            { tag: "switches: side by side at the station", page: "switches", time: 258, subject: "station",
              caption: "units 1 and 2 at the station", shown: ["closeUpFollower", "closeUpLeader"] },
            { tag: "switches: exit signal red", page: "switches", time: 285, red: "exitSwitchBlocked",
              subject: "station", caption: "the station", shown: ["closeUpFollower", "closeUpExitSignal"] },
            { tag: "switches: unit 2 rejoining the through track", page: "switches", time: 330,
              subject: "follower", caption: "unit 2", shown: ["closeUpFollower"] },
            { tag: "double: long section braking for the switch", page: "double", time: 20,
              subject: "longSection", caption: "the long section", shown: ["closeUpLongSection"] },
            { tag: "double: long section braking for the station", page: "double", time: 80,
              subject: "longSection", caption: "the long section", shown: ["closeUpLongSection"] },
            { tag: "double: short sections standing, long section coming in", page: "double", time: 100,
              subject: "platform", caption: "the station", shown: ["closeUpTrainB", "closeUpTrainD"] },
            { tag: "double: side by side at the platform", page: "double", time: 120, subject: "platform",
              caption: "the sections side by side at the platform",
              shown: ["closeUpLongSection", "closeUpTrainB", "closeUpTrainC", "closeUpTrainD"] },
            { tag: "double: long section leaving first", page: "double", time: 140,
              subject: "longSection", caption: "the long section", shown: ["closeUpLongSection"] },
            { tag: "double: short sections setting off", page: "double", time: 175,
              subject: "mergingSwitch", caption: "the merging switch", shown: ["closeUpTrainD"] },
            { tag: "double: coupling virtually", page: "double", time: 250, subject: "closingUp",
              caption: "the virtually coupled train", shown: ["closeUpTrainD"] }
        ];
    }

    // Each page's close-up follows the next event of its run; once the view has eased over, what
    // it follows lies wholly inside it.
    function test_focus(data) {
        const scene = openPage(data.page, 1600, 900);
        const run = advance(scene, data.time);
        if (data.red)
            verify(run[data.red], data.red);
        const closeUp = part(scene, "closeUp");
        compare(closeUp.subject, data.subject);
        compare(closeUp.caption, data.caption);
        compare(part(closeUp, "closeUpCaption").children[0].text, "Close-up: " + data.caption);
        settle(closeUp);
        const view = screenRect(part(closeUp, "closeUpView"));
        for (const name of data.shown) {
            const r = extent(part(closeUp, name));
            verify(r.x >= view.x && r.x + r.width <= view.x + view.width, name + " across the view");
            verify(r.y >= view.y && r.y + r.height <= view.y + view.height, name + " within the view's height");
        }
    }

    function test_carLength_data() {
        return [
            { tag: "switches", page: "switches", train: "closeUpLeader" },
            { tag: "double", page: "double", train: "closeUpTrainD" }
        ];
    }

    // At the reference size a middle car of the close-up is at least about 60 px long, and its
    // pictures are decoded at the size it draws them.
    function test_carLength(data) {
        const scene = openPage(data.page, 1600, 900);
        const closeUp = part(scene, "closeUp");
        const train = part(closeUp, data.train);
        const wagon = train.children[1];
        verify(wagon.bodyWidthPixels === 691, "a middle car");
        const length = screenRect(wagon).width;
        verify(length >= 60 && length < 75, length);
        const background = closeUp.map.children[0];
        const tile = background.children[0];
        compare(tile.sourceSize.width, Math.ceil(screenRect(tile).width - 1e-9));
        compare(wagon.children[0].sourceSize.width, Math.ceil(screenRect(wagon.children[0]).width - 1e-9));
    }

    function test_stretch_data() {
        return [
            { tag: "switches 1600x900, unit 1 on its way", page: "switches", width: 1600, height: 900, time: 100 },
            { tag: "switches 1920x1080, at the station", page: "switches", width: 1920, height: 1080, time: 258 },
            { tag: "double 1600x900, braking for the switch", page: "double", width: 1600, height: 900, time: 20 },
            { tag: "double 1920x1080, at the platform", page: "double", width: 1920, height: 1080, time: 120 }
        ];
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
        const meters = x => x / closeUp.map.width * closeUp.lineLengthMeters;
        const stripMeters = x => x / strip.width * closeUp.lineLengthMeters;
        fuzzyCompare(stripMeters(frame.x), meters(inCloseUp.x), 1e-3);
        fuzzyCompare(stripMeters(frame.x + frame.width), meters(inCloseUp.x + inCloseUp.width), 1e-3);
        fuzzyCompare(frame.y, inCloseUp.y, 1e-3);
        fuzzyCompare(frame.height, inCloseUp.height, 1e-3);
        fuzzyCompare(meters(inCloseUp.x + inCloseUp.width / 2), closeUp.shownMeter, 1e-3);
        fuzzyCompare(frame.border.width * strip.scale, closeUp.frameWidth * Metrics.widgetScale, 1e-6);

        // Each map draws just the landscape tiles its view shows, without a gap.
        for (const [map, shown] of [[closeUp.map, inCloseUp], [strip, strip.mapFromItem(null, 0, 0, data.width, 1)]]) {
            const background = map.children[0];
            verify(background.variants !== undefined, "the landscape is the map's first layer");
            const drawn = [];
            for (let i = 0; i < background.children.length; ++i) {
                const tile = background.children[i];
                if (tile.source !== undefined && tile.visible)
                    drawn.push(tile.x);
            }
            drawn.sort((a, b) => a - b);
            verify(drawn.length >= 1 && drawn.length < background.children.length / 4, drawn.length);
            fuzzyCompare(drawn[drawn.length - 1] - drawn[0], (drawn.length - 1) * map.imageWidth, 1e-3);
            verify(drawn[0] <= Math.max(shown.x, 0), "from the view's left edge");
            verify(drawn[drawn.length - 1] + map.imageWidth >= Math.min(shown.x + shown.width, map.width),
                   "to its right edge");
        }
    }

    // A new subject moves the view over from where it was, without a jump, and the view then
    // stays on the subject.
    function test_easesToANewSubject() {
        const scene = openPage("switches", 1600, 900);
        const closeUp = part(scene, "closeUp");
        advance(scene, 130);
        compare(closeUp.subject, "leader");
        settle(closeUp);
        const before = closeUp.shownMeter;
        advance(scene, 137);
        compare(closeUp.subject, "follower");
        const target = closeUp.targetMeter;
        verify(before - target > 2000, "the follower is far behind");
        verify(Math.abs(closeUp.shownMeter - before) < 1, "no jump: " + (closeUp.shownMeter - before));
        const seen = [closeUp.shownMeter];
        tryVerify(() => {
            seen.push(closeUp.shownMeter);
            return closeUp.shownMeter === target;
        }, 3 * closeUp.easeDuration);
        for (let i = 1; i < seen.length; ++i)
            verify(seen[i] <= seen[i - 1], "towards the follower only");
        verify(seen.length > 5, "in several frames: " + seen.length);
        // Caption and view follow the unit's next picture at once.
        advance(scene, 140);
        compare(closeUp.shownMeter, closeUp.targetMeter);
        compare(closeUp.caption, "unit 2");
    }
}
