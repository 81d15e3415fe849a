import QtQuick 2.15
import "../theme"

// The light ground of controls that stand over a changing scene, keeping them legible on any of it.
Rectangle {
    objectName: "lightGround"
    radius: 4
    color: Qt.rgba(TavikTheme.backgroundLightGrey.r, TavikTheme.backgroundLightGrey.g,
                   TavikTheme.backgroundLightGrey.b, 0.9)
}
