pragma Singleton
import QtQuick 2.15

// The scale and the shared positions of every page, laid out for the reference size and scaled to
// the window. The window hands in its size; a component loaded without one sees the reference size.
QtObject {
    property real windowWidth: referenceWidth
    property real windowHeight: referenceHeight

    readonly property int referenceWidth: 1600
    readonly property int referenceHeight: 900
    readonly property real widgetScale: Math.min(windowHeight / referenceHeight, windowWidth / referenceWidth)
    readonly property real horizontalMargin: 25 * widgetScale
    readonly property real verticalMargin: 25 * widgetScale
}
