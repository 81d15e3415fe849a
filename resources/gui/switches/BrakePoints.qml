import QtQuick 2.15
import "../theme"
import "../components"
import "../top-down"

// Red dots along a unit's braking distance ahead of its front, one size on screen whatever the
// zoom, shrinking towards the far end. Without a lane path they run straight along trackCenterY.
Item {
    id: brakePointsRoot

    property TrackMap map
    property real frontMeter
    property real brakeDistanceMeter: 0
    property LanePath lanePath: null
    property real trackCenterY

    function pointAt(i) {
        const meters = frontMeter + i / 19 * brakeDistanceMeter;
        if (lanePath)
            return lanePath.pointAtPercent(map.meterToPercent(meters));

        return {
            "x": map.meterToPixel(meters),
            "y": trackCenterY
        };
    }

    Repeater {
        model: 20

        Circle {
            readonly property var centre: brakePointsRoot.pointAt(index)

            centerX: centre.x
            centerY: centre.y
            radius: (4 / (index / 16 + 1)) / brakePointsRoot.map.screenScale
            scale: Metrics.widgetScale
            color: "red"
        }

    }

}
