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
    // A page's title, centred at the top: the rows under it start from where it ends, in window
    // pixels, plus a gap of the page's own.
    readonly property FontMetrics
    titleFont: FontMetrics {
        font.family: "Arial"
        font.pointSize: 40
        font.bold: true
    }

    readonly property real titleHeight: titleFont.height
    readonly property real titleBottom: verticalMargin + titleHeight * widgetScale
    // The language switch in the top-right corner, above every page.
    readonly property real languageSwitchTop: 12 * widgetScale
    readonly property real languageSwitchHeight: 48
    readonly property real languageSwitchBottom: languageSwitchTop + languageSwitchHeight * widgetScale
    // The signet in the bottom-left corner: its 448-pixel picture drawn at a fifth.
    readonly property real signetScale: 0.2
    readonly property real signetWidth: 448 * signetScale
}
