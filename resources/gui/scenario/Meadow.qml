import QtQuick 2.15
import "../theme"

// The ground under a top-down scene, lighter above the horizon. The lighter part is the window's
// own clear colour while the meadow is shown: drawn over the clear, it would fill most of the
// window a second time on every frame.
Item {
    id: meadowRoot

    property real horizon: height * 2 / 3

    anchors.fill: parent
    Component.onCompleted: ++WindowGround.meadows
    Component.onDestruction: --WindowGround.meadows

    Rectangle {
        y: meadowRoot.horizon
        width: parent.width
        height: parent.height - y
        color: TavikTheme.groundLowerGreen
    }

}
