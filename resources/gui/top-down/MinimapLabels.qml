import QtQuick 2.15
import "../components"
import "../theme"
import "label-layout.js" as LabelLayout

// The labels of a minimap's moving markers, laid out together so that they stay readable: it fills
// the markers' parent, and the markers hide labels of their own.
Item {
    id: minimapLabelsRoot

    // MinimapMarkers in this item's parent.
    property var markers: []
    // Items the labels keep clear of, such as the station's name and the signals.
    property var obstacles: []
    // What the labels keep clear of, in this item's coordinates.
    readonly property var obstacleBoxes: obstacles.map((item) => {
        // Read for the binding: the mapping alone would not follow a moving item.
        void (item.x + item.y + item.width + item.height);
        return item.mapToItem(minimapLabelsRoot, 0, 0, item.width, item.height);
    })
    readonly property var placements: LabelLayout.place(markers.filter((marker) => {
        return marker.visible;
    }).map((marker) => {
        return ({
            "x": marker.x,
            "y": marker.y,
            "width": marker.width,
            "height": marker.height,
            "text": marker.label,
            "side": marker.labelPosition
        });
    }), obstacleBoxes, (text) => {
        return metrics.advanceWidth(text);
    }, metrics.height, width)

    anchors.fill: parent

    TavikLabel {
        id: probe

        visible: false
        font.pointSize: 9
    }

    FontMetrics {
        id: metrics

        font: probe.font
    }

    // By count, so that a layout that only moves the labels moves the labels there are: a list as
    // model would build every label again on every step of the markers.
    Repeater {
        model: minimapLabelsRoot.placements.length

        TavikLabel {
            // A label about to go, while the list has shrunk before the count has, shows nothing.
            readonly property var placement: minimapLabelsRoot.placements[index] || {
                "x": 0,
                "y": 0,
                "width": 0,
                "text": ""
            }

            x: placement.x
            y: placement.y
            width: placement.width
            horizontalAlignment: Text.AlignHCenter
            text: placement.text
            font: probe.font

            // On the minimap's grey, over any line the label meets.
            Rectangle {
                anchors.fill: parent
                z: -1
                color: TavikTheme.backgroundLightGrey
            }

        }

    }

}
