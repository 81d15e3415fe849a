import QtQuick 2.15
import "../theme"

// The light ground of controls that stand over a changing scene, keeping them legible on any of it.
Rectangle {
    readonly property color ground: TavikTheme.backgroundLightGrey

    objectName: "lightGround"
    radius: 4
    color: Qt.rgba(ground.r, ground.g, ground.b, 0.9)
}
