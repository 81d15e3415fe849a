pragma Singleton
import QtQuick 2.15
import App 1.0
import IO 1.0

// Opens pages by their id from the one list of pages (pages.json: id, the map's button text, file
// and kind of simulation, in the map's order), and keeps what the visitor did that outlives a page.
QtObject {
    property var list: JSON.parse(reader.readFile(":/gui/navigation/pages.json"))
    readonly property var pages: list.pages
    // The pages the map offers a button for, top to bottom.
    readonly property var scenarios: pages.filter((page) => {
        return page.title !== undefined;
    })
    property string pageId: list.start
    readonly property url pageSource: pageId === "" ? "" : sourceOf(page(pageId).file)
    // The map's introduction was read: a new map page opens without it.
    property bool overviewTextRead: false
    // An unattended exhibit starts, and returns on every reset, to the map's attract screen in
    // place of its introduction.
    property bool attractScreenShown: Kiosk.idleResetSeconds > 0
    readonly property FileReader
    reader: FileReader {
    }

    function page(id) {
        const found = pages.find((page) => {
            return page.id === id;
        });
        if (!found)
            throw new Error("No page " + id);

        return found;
    }

    // A file of the list is a path under gui/ or, for a page from elsewhere, a whole URL.
    function sourceOf(file) {
        return /^[a-z]+:/.test(file) ? file : Qt.resolvedUrl("../" + file);
    }

    // Always a new page, even in place of the same one: what the visitor left there is gone.
    function open(id) {
        page(id);
        pageId = "";
        pageId = id;
    }

    // The start page anew, with its introduction, as a visitor finds the exhibit.
    function reset() {
        overviewTextRead = false;
        attractScreenShown = Kiosk.idleResetSeconds > 0;
        open(list.start);
    }

}
