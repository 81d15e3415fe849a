import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import "qrc:/gui/components"
import "qrc:/gui/theme"
import "qrc:/gui/navigation"

TestCase {
    id: testCase

    property var window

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

    function child(objectName) {
        return findChild(window.contentItem, objectName);
    }

    function init() {
        const component = Qt.createComponent("qrc:/gui/main.qml");
        compare(component.status, Component.Ready, component.errorString());
        window = createTemporaryObject(component, testCase);
        verify(window);
        tryCompare(window, "visibility", Window.Maximized);
        window.showNormal();
        tryCompare(window, "visibility", Window.Windowed);
        window.requestActivate();
        tryVerify(() => {
            return window.active;
        });
    }

    function resize(width, height) {
        window.width = width;
        window.height = height;
        tryCompare(window.contentItem, "width", width);
        tryCompare(window.contentItem, "height", height);
    }

    function test_scaleAndMargins_data() {
        return [{
            "tag": "reference size",
            "width": 1600,
            "height": 900,
            "scale": 1,
            "margin": 25
        }, {
            "tag": "double size",
            "width": 3200,
            "height": 1800,
            "scale": 2,
            "margin": 50
        }, {
            "tag": "width decides",
            "width": 1600,
            "height": 1800,
            "scale": 1,
            "margin": 25
        }, {
            "tag": "height decides",
            "width": 3200,
            "height": 450,
            "scale": 0.5,
            "margin": 12.5
        }];
    }

    function test_scaleAndMargins(data) {
        resize(data.width, data.height);
        compare(Metrics.widgetScale, data.scale);
        compare(Metrics.horizontalMargin, data.margin);
        compare(Metrics.verticalMargin, data.margin);
    }

    function test_windowDefaults() {
        compare(window.title, "Ferrowline (FRW) \u2013 Slip Coaching and Virtual Coupling Demonstrator");
        compare(Metrics.referenceWidth, 1600);
        compare(Metrics.referenceHeight, 900);
        compare(Navigator.overviewTextRead, false);
        compare(window.isFullscreen, false);
        verify(child("pageLoader").item, "the first page is loaded");
        verify(!child("tooltip").visible);
        verify(!child("legalTextRoot").visible);
    }

    function test_fullScreenShortcutToggles() {
        keyClick(Qt.Key_F);
        compare(window.isFullscreen, true);
        tryCompare(window, "visibility", Window.FullScreen);
        keyClick(Qt.Key_F);
        compare(window.isFullscreen, false);
        tryCompare(window, "visibility", Window.Windowed);
    }

    function test_licencesAreReadOnceAndKept() {
        const overlay = child("legalTextRoot");
        overlay.open();
        verify(overlay.visible && overlay.enabled);
        verify(overlay.legalText.text.indexOf("GNU General Public License") >= 0);
        // A second reading would replace this text.
        overlay.legalText.text = "kept";
        overlay.close();
        verify(!overlay.visible && !overlay.enabled);
        overlay.open();
        compare(overlay.legalText.text, "kept");
        overlay.close();
    }

    function test_licencesScrollBarOnlyForLongText() {
        resize(1600, 900);
        const overlay = child("legalTextRoot");
        overlay.open();
        const scrollBar = findChild(overlay, "scrollBar");
        verify(scrollBar);
        tryVerify(() => {
            return scrollBar.policy === ScrollBar.AlwaysOn;
        });
        overlay.legalText.text = "Short.";
        tryVerify(() => {
            return scrollBar.policy === ScrollBar.AlwaysOff;
        });
        overlay.legalText.text = "";
        overlay.close();
    }

    function test_overlayOpensAtItsTop() {
        resize(1600, 900);
        const overlay = child("legalTextRoot");
        overlay.open();
        const text = findChild(overlay, "overlayText");
        const scrollArea = text.parent.parent;
        scrollArea.contentY = 2000;
        overlay.close();
        overlay.open();
        compare(scrollArea.contentY, 0);
        scrollArea.contentY = 2000;
        overlay.legalText.text = "Another text.";
        compare(scrollArea.contentY, 0, "a new text starts at its top");
        overlay.close();
    }

    function test_clickOnDimmedAreaCloses() {
        resize(1600, 900);
        child("legalTextRoot").open();
        mouseClick(child("legalTextRoot"), 10, 10);
        verify(!child("legalTextRoot").visible);
    }

    function test_tooltipPlacement_data() {
        // Badge at (800, 450), 24 × 24; tooltip 358 wide.
        return [{
            "tag": "TopLeft",
            "position": InfoPopup.TopLeft,
            "origin": Item.BottomRight,
            "x": 800 - 358,
            "above": true
        }, {
            "tag": "Top",
            "position": InfoPopup.Top,
            "origin": Item.Bottom,
            "x": 800 + (24 - 358) / 2,
            "above": true
        }, {
            "tag": "TopRight",
            "position": InfoPopup.TopRight,
            "origin": Item.BottomLeft,
            "x": 824,
            "above": true
        }, {
            "tag": "Right",
            "position": InfoPopup.Right,
            "origin": Item.Left,
            "x": 824,
            "centred": true
        }, {
            "tag": "BottomRight",
            "position": InfoPopup.BottomRight,
            "origin": Item.TopLeft,
            "x": 824,
            "below": true
        }, {
            "tag": "Bottom",
            "position": InfoPopup.Bottom,
            "origin": Item.Top,
            "x": 800 + (24 - 358) / 2,
            "below": true
        }, {
            "tag": "BottomLeft",
            "position": InfoPopup.BottomLeft,
            "origin": Item.TopRight,
            "x": 800 - 358,
            "below": true
        }, {
            "tag": "Left",
            "position": InfoPopup.Left,
            "origin": Item.Right,
            "x": 800 - 358,
            "centred": true
        }];
    }

    function test_defaultPlacementIsRight() {
        resize(1600, 900);
        const loader = child("pageLoader");
        loader.source = Qt.resolvedUrl("InfoPopupPage.qml");
        compare(loader.item.badge.popupPosition, InfoPopup.Right);
        mouseMove(loader.item.badge, 12, 12);
        tryVerify(() => {
            return child("tooltip").visible;
        });
        compare(child("tooltip").x, 824);
        compare(child("tooltip").transformOrigin, Item.Left);
        mouseMove(loader.item, 10, 10);
    }

    function test_tooltipPlacement(data) {
        resize(1600, 900);
        child("pageLoader").source = Qt.resolvedUrl("InfoPopupPage.qml");
        const badge = child("pageLoader").item.badge;
        badge.popupPosition = data.position;
        const tooltip = child("tooltip");
        mouseMove(badge, 12, 12);
        tryVerify(() => {
            return tooltip.visible;
        });
        compare(tooltip.text, "Short help");
        compare(tooltip.width, 358);
        compare(tooltip.transformOrigin, data.origin);
        compare(tooltip.x, data.x);
        if (data.above)
            compare(tooltip.y, 450 - tooltip.height);

        if (data.below)
            compare(tooltip.y, 474);

        if (data.centred)
            compare(tooltip.y, 450 + (24 - tooltip.height) / 2);

        mouseMove(child("pageLoader").item, 10, 10);
        tryVerify(() => {
            return !tooltip.visible;
        });
        compare(tooltip.text, "");
        compare(tooltip.x, 0);
        compare(tooltip.y, 0);
    }

    function test_tooltipWrapsLongText() {
        resize(1600, 900);
        child("pageLoader").source = Qt.resolvedUrl("InfoPopupPage.qml");
        const badge = child("pageLoader").item.badge;
        const tooltip = child("tooltip");
        mouseMove(badge, 12, 12);
        tryVerify(() => {
            return tooltip.visible;
        });
        const oneLine = tooltip.height;
        mouseMove(child("pageLoader").item, 10, 10);
        badge.tooltipText = "A long explanation that needs several lines, because the tooltip is only " + "three hundred and fifty units wide before it is scaled with the window.";
        mouseMove(badge, 12, 12);
        tryVerify(() => {
            return tooltip.visible;
        });
        compare(tooltip.width, 358);
        verify(tooltip.height > 2 * oneLine - 6, "wrapped into several lines");
        mouseMove(child("pageLoader").item, 10, 10);
    }

    function test_tooltipAboveEveryPageOverlay() {
        const frame = child("frame");
        const children = frame.parent.children;
        compare(children[children.length - 1], frame, "the frame is drawn last");
        compare(child("tooltip").parent, frame);
    }

    name: "MainWindow"
    when: windowShown
}
