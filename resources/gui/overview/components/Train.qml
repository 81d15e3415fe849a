import QtQuick 2.15
import "../../theme"

// One wagon of a replayed train.
Item {
    id: trainRoot

    property real latitude
    property real longitude
    property string trainId

    z: 20

    Rectangle {
        objectName: "symbol"

        x: overviewMapRoot.xFromLong(trainRoot.longitude) - radius
        y: overviewMapRoot.yFromLat(trainRoot.latitude) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 3
        scale: widgetScale
        color: TavikTheme.teaserGreen
        border.color: "black"
    }
}
