import QtQuick 2.15
import QtTest 1.15
import "../support"
import "qrc:/gui/navigation"

// A page added as the README says, by its folder and one entry in the list of pages: the map offers
// it below the others, opens it, and its "Return to Map" leads back.
ProgramTestCase {
    id: testCase

    property var shippedList

    function init() {
        shippedList = Navigator.list;
        Navigator.list = {
            "start": shippedList.start,
            "pages": shippedList.pages.concat([{
                "id": "throwaway",
                "title": "Throwaway",
                "file": Qt.resolvedUrl("throwaway/throwaway.qml"),
                "simulation": "scripted"
            }])
        };
    }

    function cleanup() {
        Navigator.list = shippedList;
    }

    function test_mapOpensTheNewPageAndItLeadsBack() {
        openWindow(1600, 900);
        const overview = part(window.contentItem, "pageLoader").item;
        mouseClick(part(overview, "scenarioDescription").startButton);
        const last = shippedList.pages[shippedList.pages.length - 1];
        const button = part(overview, "scenarioButton_throwaway");
        compare(button.text, "Throwaway");
        verify(button.y > part(overview, "scenarioButton_" + last.id).y, "below the list's last page");
        mouseClick(button);
        const pageLoader = part(window.contentItem, "pageLoader");
        tryCompare(pageLoader, "status", Loader.Ready);
        compare(Navigator.pageId, "throwaway");
        const page = pageLoader.item;
        compare(page.title, "Throwaway");
        mouseClick(part(page, "description").startButton);
        mouseClick(part(page, "returnButton"));
        tryCompare(pageLoader, "status", Loader.Ready);
        compare(Navigator.pageId, "overview");
        verify(pageLoader.item.overviewModel, "back on the map");
    }

    name: "AddingAPage"
}
