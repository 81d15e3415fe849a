import QtQuick 2.15
import "../../theme"

// One wagon of a replayed train.
Item {
    id: trainRoot

    // The map that projects the position; not owned.
    property Item map
    property real latitude
    property real longitude
    property string trainId

    z: 20

    Rectangle {
        objectName: "symbol"

        x: trainRoot.map.xFromLong(trainRoot.longitude) - radius
        y: trainRoot.map.yFromLat(trainRoot.latitude) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 3
        scale: Metrics.widgetScale
        color: TavikTheme.teaserGreen
        border.color: "black"
    }
}
