import QtQuick 2.15
import "qrc:/gui/components"

// A page with one badge in the middle, for the tooltip placement.
Item {
    property alias badge: badge

    // The badge centres itself vertically in its parent.
    Item {
        x: 800
        y: 450
        width: 24
        height: 24

        InfoPopup {
            id: badge

            tooltipText: "Short help"
        }

    }

}
