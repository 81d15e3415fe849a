import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "qrc:/gui/navigation"

// A test on the program's own main window: opened as the program opens it, maximised, then made a
// normal window of the size under test, with a page loaded into it as the map's buttons do.
TestCase {
    id: programTestCaseRoot

    // The window of the running test; each openWindow() makes a new one.
    property var window

    function openWindow(width, height) {
        // The visitor's round lives in the engine, beyond one window: each window starts it anew.
        Navigator.reset();
        const component = Qt.createComponent("qrc:/gui/main.qml");
        compare(component.status, Component.Ready, component.errorString());
        window = createTemporaryObject(component, programTestCaseRoot);
        verify(window);
        tryCompare(window, "visibility", Window.Maximized);
        window.showNormal();
        window.width = width;
        window.height = height;
        tryCompare(window.contentItem, "width", width);
        tryCompare(window.contentItem, "height", height);
        return window;
    }

    // The page at url, loaded in place of the one shown: opened by the navigator when it is one
    // of the program's pages.
    function loadPage(url) {
        const pageLoader = part(window.contentItem, "pageLoader");
        const page = Navigator.pages.find((page) => {
            return Qt.resolvedUrl("qrc:/gui/" + page.file) === Qt.resolvedUrl(url);
        });
        if (page)
            Navigator.open(page.id);
        else
            pageLoader.source = url;
        tryCompare(pageLoader, "status", Loader.Ready);
        return pageLoader.item;
    }

    // The descendant of item with that object name; fails the test when there is none.
    function part(item, name) {
        const found = findChild(item, name);
        verify(found, name);
        return found;
    }

    // Fails when one of the page's minimap labels covers another or what it keeps clear of.
    function verifyMinimapLabelsApart(page, when) {
        const layer = part(page, "minimapLabels");
        const labels = layer.placements;
        const others = labels.concat(layer.obstacleBoxes);
        const overlap = (a, b) => {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        };
        for (let i = 0; i < labels.length; ++i) {
            for (let j = i + 1; j < others.length; ++j) {
                const why = when + ": " + JSON.stringify(labels[i]) + " over " + JSON.stringify(others[j]);
                verify(!overlap(labels[i], others[j]), why);
            }
        }
    }

    when: windowShown
}
