import QtQuick 2.15
import "../theme"

// The thin frame on a strip around the stretch that a close-up shows, so that the visitor can tell
// where the closer look is. A child of the strip's map; its line keeps one width on screen.
Rectangle {
    id: closeUpStretchRoot

    property TrackMap map
    property CloseUp closeUp

    objectName: "closeUpStretch"
    x: map.meterToPixel(closeUp.firstMeter)
    y: closeUp.firstRow
    width: map.meterToPixel(closeUp.spanMeters)
    height: closeUp.rows
    color: "transparent"
    border.color: closeUp.ringColour
    border.width: closeUp.frameWidth * Metrics.widgetScale / map.scale
}
