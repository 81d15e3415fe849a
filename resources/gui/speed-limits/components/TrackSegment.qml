import QtQuick 2.15
import "../../components"
import "../../theme"

// The speed-limit sign at the start of a section, hanging from its parent's top edge.
Item {
    id: trackSegmentRoot

    property real start
    property real length
    property real speedLimit

    Rectangle {
        x: trackSegmentRoot.start - width / 2
        width: 40
        height: 40
        radius: 20
        transformOrigin: Item.Top
        scale: Metrics.widgetScale
        color: "red"

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            color: "white"

            TavikLabel {
                anchors.centerIn: parent
                // Rounded as the section slider's handle shows it.
                text: Math.round(trackSegmentRoot.speedLimit)
                font.bold: true
                font.pointSize: 10
            }

        }

    }

}
