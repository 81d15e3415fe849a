import QtQuick 2.15
import "../scenario"

// A top-down line at a glance, in the frame at the bottom of the page: the page's MinimapShape and
// markers, laid out in the frame's middle nine tenths, and the labels of the moving markers laid out
// together so that they stay readable.
MinimapFrame {
    id: minimapRoot

    // The moving markers, which hide labels of their own, and what their labels keep clear of.
    property alias markers: labels.markers
    property alias obstacles: labels.obstacles
    default property alias content: layer.data

    Item {
        id: layer

        anchors.centerIn: parent
        width: parent.width
        height: 0.9 * parent.height

        MinimapLabels {
            id: labels

            objectName: "minimapLabels"
            // Over the markers, which the page adds after it.
            z: 1
        }

    }

}
