import QtQuick 2.15
import "../theme"

// The ground under a top-down scene, lighter above the horizon.
Item {
    id: meadowRoot

    property real horizon: height * 2 / 3

    anchors.fill: parent

    Rectangle {
        width: parent.width
        height: meadowRoot.horizon
        color: TavikTheme.groundUpperGreen
    }

    Rectangle {
        y: meadowRoot.horizon
        width: parent.width
        height: parent.height - y
        color: TavikTheme.groundLowerGreen
    }
}
