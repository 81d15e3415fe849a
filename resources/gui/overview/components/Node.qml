import QtQuick 2.15
import "../../theme"

// A junction or station of the network; only its position follows the map's zoom, not its size.
Item {
    id: nodeRoot

    // The map that projects the position; not owned.
    property Item map
    property real latitude
    property real longitude
    property string uid

    z: 15

    Rectangle {
        objectName: "symbol"
        x: nodeRoot.map.xFromLong(nodeRoot.longitude) - radius
        y: nodeRoot.map.yFromLat(nodeRoot.latitude) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 5
        scale: Metrics.widgetScale
        // Round without window multisampling too.
        antialiasing: true
        color: TavikTheme.highlightYellow
        border.color: "black"
    }

}
