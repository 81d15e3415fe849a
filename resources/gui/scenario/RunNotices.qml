import QtQuick 2.15
import "../theme"

// The middle of a scene: the mark of a paused run above the result card of a finished one, which
// a page puts in as its child.
Column {
    id: runNoticesRoot

    property alias paused: pausedMark.shown

    anchors.centerIn: parent
    spacing: 12
    transformOrigin: Item.Center
    scale: Metrics.widgetScale
    z: Layer.controls

    PausedMark {
        id: pausedMark

        anchors.horizontalCenter: parent.horizontalCenter
    }

}
