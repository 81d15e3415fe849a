pragma Singleton
import QtQuick 2.15

// What the badge under the pointer asks the window's one tooltip to show, and where: its text, the
// badge's box in window coordinates and the side of the badge it opens to (an InfoPopup.Position).
// The last badge entered owns it.
QtObject {
    property bool shown: false
    property string text
    property rect badge
    property int position

    function show(text, badge, position) {
        this.text = text;
        this.badge = badge;
        this.position = position;
        shown = true;
    }

    function hide() {
        shown = false;
        text = "";
    }

}
