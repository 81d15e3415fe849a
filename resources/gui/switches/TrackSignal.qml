import QtQuick 2.15
import "../theme"
import "../top-down"

// A switch's signal on a map, standing just above the through track at `x`: one size on screen
// whatever the zoom.
Signal {
    property TrackMap map
    readonly property real sizeScale: Metrics.widgetScale / map.screenScale

    y: map.upperTrackCenter - 0.2 * height * sizeScale
    transformOrigin: Item.Bottom
    scale: sizeScale
}
