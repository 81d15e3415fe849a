import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/overview/map-bounds.js" as MapBounds

ProgramTestCase {
    id: testCase

    property var page
    property var map
    property var touchMap

    function findAll(item, objectName, found) {
        found = found || [];
        if (item.objectName === objectName)
            found.push(item);

        for (let i = 0; i < item.children.length; ++i) {
            findAll(item.children[i], objectName, found);
        }
        return found;
    }

    function findWhere(item, test, found) {
        found = found || [];
        if (test(item))
            found.push(item);

        for (let i = 0; i < item.children.length; ++i) {
            findWhere(item.children[i], test, found);
        }
        return found;
    }

    function findChild(item, objectName) {
        return findAll(item, objectName)[0] || null;
    }

    function openMap(width, height, dontWait) {
        openWindow(width, height);
        page = loadPage(Qt.resolvedUrl("MapPage.qml"));
        map = page.map;
        touchMap = map.touchMap;
        if (!dontWait) {
            tryCompare(touchMap, "visible", true, 20000);
            // The picture comes with the page, so nothing else waits for the resized window to draw.
            waitForRendering(touchMap);
        }
    }

    function paintedWidth() {
        return touchMap.contentWidth - 2 * map.mapHorizontalMargin;
    }

    function paintedHeight() {
        return touchMap.contentHeight - 2 * map.mapVerticalMargin;
    }

    // Centre of a drawn circle as a fraction of the painted picture, wherever the picture lies.
    function relativeCentre(circle) {
        const centre = circle.mapToItem(touchMap.contentItem, circle.width / 2, circle.height / 2);
        const x = (centre.x - map.mapHorizontalMargin) / paintedWidth();
        return Qt.point(x, (centre.y - map.mapVerticalMargin) / paintedHeight());
    }

    // The zoom-1 picture, from the map's quarter-size copy, is there as soon as the page is made:
    // the map never shows without it, so its first frame is complete.
    function test_pictureIsThereInTheFirstFrame() {
        openMap(1600, 900, true);
        const busy = findWhere(map, (item) => {
            return item.running !== undefined;
        })[0];
        const picture = findWhere(map, (item) => {
            return String(item.source).indexOf("germany-grey-quarter.webp") >= 0;
        })[0];
        compare(picture.status, Image.Ready);
        compare(busy.running, false);
        compare(touchMap.visible, true);
        // Decoded fitted into the page, not at the copy's own 1078 × 1466 pixels.
        compare(Qt.size(picture.implicitWidth, picture.implicitHeight), Qt.size(662, 900));
    }

    // Zoomed in, the detail tiles in view and only those are decoded, each at its size at the
    // zoom's level and never beyond the picture's own pixels.
    function test_detailIsDecodedForTheViewOnly_data() {
        return [{
            "tag": "whole view",
            "steps": 0,
            "level": 1
        }, {
            "tag": "zoom 2",
            "steps": 1,
            "level": 2
        }, {
            "tag": "zoom 4 off centre",
            "steps": 2,
            "level": 4,
            "x": 1300,
            "y": 700
        }, {
            "tag": "zoom 8",
            "steps": 3,
            "level": 8
        }];
    }

    function test_detailIsDecodedForTheViewOnly(data) {
        openMap(1600, 900);
        for (let i = 0; i < data.steps; ++i) {
            mouseWheel(touchMap, data.x || 800, data.y || 450, 0, 120);
        }
        const tiles = findWhere(map, (item) => {
            return item.pictureLeft !== undefined;
        });
        compare(tiles.length, data.level > 1 ? data.level * data.level : 0);
        const view = Qt.rect(touchMap.contentX, touchMap.contentY, touchMap.width, touchMap.height);
        let requested = 0;
        for (const tile of tiles) {
            const box = tile.mapToItem(touchMap.contentItem, 0, 0, tile.width, tile.height);
            const columnInView = box.x < view.x + view.width && box.x + box.width > view.x;
            const inView = columnInView && box.y < view.y + view.height && box.y + box.height > view.y;
            compare(String(tile.source) !== "", inView, tile.pictureLeft + "," + tile.pictureTop);
            if (!inView)
                continue;

            ++requested;
            fuzzyCompare(tile.sourceSize.width, tile.width * data.level / touchMap.currentZoom, 1);
            tryCompare(tile, "status", Image.Ready, 20000);
            verify(tile.implicitWidth <= tile.pictureRight - tile.pictureLeft);
            verify(tile.implicitHeight <= tile.pictureBottom - tile.pictureTop);
        }
        verify(requested <= 9, requested + " tiles in view");
    }

    function test_projection_data() {
        return [{
            "tag": "north-west corner",
            "longitude": MapBounds.WEST,
            "latitude": MapBounds.NORTH,
            "x": 0,
            "y": 0,
            "tolerance": 1e-09
        }, {
            "tag": "south-east corner",
            "longitude": MapBounds.EAST,
            "latitude": MapBounds.SOUTH,
            "x": 1,
            "y": 1,
            "tolerance": 1e-09
        }, {
            "tag": "Frankfurt",
            "longitude": 8.6639,
            "latitude": 50.1065,
            "x": 0.305,
            "y": 0.655,
            "tolerance": 0.001
        }, {
            "tag": "zero meridian on the equator",
            "longitude": 0,
            "latitude": 0,
            "x": -0.639,
            "y": 5.3,
            "tolerance": 0.05
        }];
    }

    function test_projection(data) {
        openMap(1600, 900);
        fuzzyCompare(map.xFromLong(data.longitude) / paintedWidth(), data.x, data.tolerance);
        fuzzyCompare(map.yFromLat(data.latitude) / paintedHeight(), data.y, data.tolerance);
    }

    // The picture is fitted into the page: height-bound in a wide window, width-bound in a tall one.
    function test_symbolsSitOnTheirPoints_data() {
        return [{
            "tag": "wide window, Frankfurt node",
            "width": 1600,
            "height": 900,
            "layer": "node",
            "index": 0,
            "longitude": 8.6639,
            "latitude": 50.1065
        }, {
            "tag": "wide window, Kassel station",
            "width": 1600,
            "height": 900,
            "layer": "station",
            "index": 1,
            "longitude": 9.4462,
            "latitude": 51.3132
        }, {
            "tag": "wide window, wagon",
            "width": 1600,
            "height": 900,
            "layer": "train",
            "index": 0,
            "longitude": 9.05,
            "latitude": 50.7
        }, {
            "tag": "tall window, Fulda station",
            "width": 700,
            "height": 900,
            "layer": "station",
            "index": 2,
            "longitude": 9.6841,
            "latitude": 50.5547
        }, {
            "tag": "tall window, wagon",
            "width": 700,
            "height": 900,
            "layer": "train",
            "index": 0,
            "longitude": 9.05,
            "latitude": 50.7
        }];
    }

    function test_symbolsSitOnTheirPoints(data) {
        openMap(data.width, data.height);
        const circle = symbols(data.layer)[data.index];
        const expectedX = map.xFromLong(data.longitude) / paintedWidth();
        const expected = Qt.point(expectedX, map.yFromLat(data.latitude) / paintedHeight());
        const centre = relativeCentre(circle);
        fuzzyCompare(centre.x, expected.x, 0.001);
        fuzzyCompare(centre.y, expected.y, 0.001);
        verify(centre.x > 0 && centre.x < 1 && centre.y > 0 && centre.y < 1);
        if (data.width < data.height * map.pictureSize.width / map.pictureSize.height)
            verify(map.mapVerticalMargin > 0);

    }

    function symbols(layer) {
        const all = findAll(touchMap, "symbol");
        const radius = {
            "node": 5,
            "station": 5,
            "train": 3
        }[layer];
        const colour = {
            "node": "#fffab2",
            "station": "#ffed00",
            "train": "#badf47"
        }[layer];
        return all.filter((circle) => {
            return circle.radius === radius && Qt.colorEqual(circle.color, colour);
        });
    }

    function test_wheelZoom_data() {
        return [{
            "tag": "up four times, then down",
            "angles": [120, 120, 120, 120, -120],
            "zooms": [2, 4, 8, 8, 4]
        }, {
            "tag": "down at the whole view",
            "angles": [-120],
            "zooms": [1]
        }, {
            "tag": "a small step counts as a whole one",
            "angles": [15, 15, -1],
            "zooms": [2, 4, 2]
        }, {
            "tag": "sideways only",
            "angles": [0],
            "zooms": [1]
        }];
    }

    function test_wheelZoom(data) {
        openMap(1600, 900);
        for (let i = 0; i < data.angles.length; ++i) {
            const angle = data.angles[i];
            mouseWheel(touchMap, 800, 450, angle === 0 ? 120 : 0, angle);
            compare(touchMap.currentZoom, data.zooms[i], "after step " + i);
            compare(touchMap.contentWidth, data.zooms[i] * 1600);
            compare(touchMap.contentHeight, data.zooms[i] * 900);
        }
    }

    // Zooming about the cursor keeps the place under it where it is, and stays within bounds.
    function test_wheelZoomsAboutTheCursor_data() {
        return [{
            "tag": "centre",
            "x": 800,
            "y": 450,
            "contentX": 800,
            "contentY": 450
        }, {
            "tag": "off centre",
            "x": 700,
            "y": 300,
            "contentX": 700,
            "contentY": 300
        }, {
            "tag": "top-left corner",
            "x": 0,
            "y": 0,
            "contentX": 0,
            "contentY": 0
        }];
    }

    function test_wheelZoomsAboutTheCursor(data) {
        openMap(1600, 900);
        mouseWheel(touchMap, data.x, data.y, 0, 120);
        compare(touchMap.contentX, data.contentX);
        compare(touchMap.contentY, data.contentY);
    }

    // The pinch starts with the first movement, so the scale counts from the second distance on.
    function pinch(distances) {
        const centre = Qt.point(800, 450);
        const sequence = touchEvent(touchMap);
        sequence.press(0, touchMap, centre.x - distances[0] / 2, centre.y);
        sequence.press(1, touchMap, centre.x + distances[0] / 2, centre.y).commit();
        for (let i = 1; i < distances.length; ++i) {
            sequence.move(0, touchMap, centre.x - distances[i] / 2, centre.y);
            sequence.move(1, touchMap, centre.x + distances[i] / 2, centre.y).commit();
            wait(20);
        }
        const last = distances[distances.length - 1];
        sequence.release(0, touchMap, centre.x - last / 2, centre.y);
        sequence.release(1, touchMap, centre.x + last / 2, centre.y).commit();
    }

    function test_pinchZoom_data() {
        return [{
            "tag": "apart to twice",
            "distances": [180, 200, 300, 400],
            "zoom": 2
        }, {
            "tag": "apart to twenty times stops at eight",
            "distances": [40, 60, 90, 135, 200, 300, 450, 675, 1000, 1200],
            "zoom": 8
        }, {
            "tag": "together at the whole view stays whole",
            "distances": [420, 400, 300, 200],
            "zoom": 1
        }];
    }

    function test_pinchZoom(data) {
        openMap(1600, 900);
        pinch(data.distances);
        fuzzyCompare(touchMap.currentZoom, data.zoom, 1e-06);
        fuzzyCompare(touchMap.contentWidth, data.zoom * 1600, 0.001);
        fuzzyCompare(touchMap.contentHeight, data.zoom * 900, 0.001);
        tryVerify(() => {
            return !touchMap.moving;
        });
        verify(touchMap.contentX >= 0 && touchMap.contentX <= touchMap.contentWidth - 1600);
        verify(touchMap.contentY >= 0 && touchMap.contentY <= touchMap.contentHeight - 900);
    }

    function test_doubleClickResetsTheView() {
        openMap(1600, 900);
        mouseWheel(touchMap, 1200, 700, 0, 120);
        mouseWheel(touchMap, 1200, 700, 0, 120);
        compare(touchMap.currentZoom, 4);
        verify(touchMap.contentX > 0 && touchMap.contentY > 0);
        mouseDoubleClickSequence(touchMap, 400, 300);
        compare(touchMap.currentZoom, 1);
        compare(touchMap.contentWidth, 1600);
        compare(touchMap.contentHeight, 900);
        compare(touchMap.contentX, 0);
        compare(touchMap.contentY, 0);
    }

    function test_dragPansAndSpringsBack() {
        openMap(1600, 900);
        mouseWheel(touchMap, 800, 450, 0, 120);
        compare(touchMap.contentX, 800);
        mouseDrag(touchMap, 800, 450, -300, -200);
        tryVerify(() => {
            return !touchMap.moving;
        });
        verify(touchMap.contentX > 1000, "panned to " + touchMap.contentX);
        // Far past the left edge, and let go: the map comes back to its edge.
        mouseDrag(touchMap, 200, 450, 1300, 0);
        tryVerify(() => {
            return !touchMap.moving;
        }, 5000);
        compare(touchMap.contentX, 0);
    }

    function test_symbolsKeepTheirSizeAndPlaceWhenZooming() {
        openMap(1600, 900);
        const circles = findAll(touchMap, "symbol");
        const before = circles.map((circle) => {
            return relativeCentre(circle);
        });
        const sizes = circles.map((circle) => {
            return circle.mapToItem(map, circle.width, 0).x - circle.mapToItem(map, 0, 0).x;
        });
        mouseWheel(touchMap, 700, 300, 0, 120);
        mouseWheel(touchMap, 700, 300, 0, 120);
        compare(touchMap.currentZoom, 4);
        for (let i = 0; i < circles.length; ++i) {
            const circle = circles[i];
            const after = relativeCentre(circle);
            fuzzyCompare(after.x, before[i].x, 1e-06);
            fuzzyCompare(after.y, before[i].y, 1e-06);
            fuzzyCompare(circle.mapToItem(map, circle.width, 0).x - circle.mapToItem(map, 0, 0).x, sizes[i], 1e-06);
        }
    }

    function test_stationLabels_data() {
        return [{
            "tag": "Frankfurt, on the left",
            "index": 0,
            "shown": true,
            "left": true
        }, {
            "tag": "Kassel, on the right",
            "index": 1,
            "shown": true,
            "left": false
        }, {
            "tag": "Fulda, without a name",
            "index": 2,
            "shown": false
        }];
    }

    function test_stationLabels(data) {
        openMap(1920, 1080);
        const circle = symbols("station")[data.index];
        const label = findChild(circle.parent, "stationLabel");
        compare(label.visible, data.shown);
        if (!data.shown)
            return ;

        const scale = 1.2;
        const circleBox = circle.mapToItem(map, 0, 0, circle.width, circle.height);
        const labelBox = label.mapToItem(map, 0, 0, label.width, label.height);
        fuzzyCompare(labelBox.width, label.width * scale, 1e-06);
        if (data.left)
            fuzzyCompare(circleBox.x - (labelBox.x + labelBox.width), 10 * scale, 1e-06);
        else
            fuzzyCompare(labelBox.x - (circleBox.x + circleBox.width), 10 * scale, 1e-06);
        fuzzyCompare(labelBox.y + labelBox.height / 2, circleBox.y + circleBox.height / 2, 1e-06);
    }

    function test_trackRunsBetweenItsNodes() {
        openMap(1600, 900);
        const nodes = symbols("node");
        const track = findWhere(touchMap, (item) => {
            return item.xEnd !== undefined;
        })[0];
        verify(track);
        const start = nodes[0].mapToItem(track, nodes[0].width / 2, nodes[0].height / 2);
        const end = nodes[1].mapToItem(track, nodes[1].width / 2, nodes[1].height / 2);
        fuzzyCompare(track.xStart, start.x, 1e-06);
        fuzzyCompare(track.yStart, start.y, 1e-06);
        fuzzyCompare(track.xEnd, end.x, 1e-06);
        fuzzyCompare(track.yEnd, end.y, 1e-06);
    }

    name: "OverviewMap"
}
