import QtQuick 2.15
import "../../theme"
import "../../components"

// A station with its name beside it on the side that keeps clear of the neighbouring lines.
Item {
    id: stationRoot

    // The map that projects the position; not owned.
    property Item map
    property real latitude
    property real longitude
    property string name
    property bool displayName
    property bool showLeft

    z: 20

    Rectangle {
        id: circle

        objectName: "symbol"
        x: stationRoot.map.xFromLong(stationRoot.longitude) - radius
        y: stationRoot.map.yFromLat(stationRoot.latitude) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 5
        scale: Metrics.widgetScale
        // Round without window multisampling too.
        antialiasing: true
        color: TavikTheme.teaserYellow
        border.color: "black"
    }

    TavikLabel {
        readonly property real centreX: circle.x + circle.radius
        // The gap is measured from the circle as drawn, that is after its scaling.
        readonly property real gap: (circle.radius + 10) * Metrics.widgetScale

        objectName: "stationLabel"
        visible: stationRoot.displayName
        x: stationRoot.showLeft ? centreX - gap - width : centreX + gap
        y: circle.y + circle.radius - height / 2
        transformOrigin: stationRoot.showLeft ? Item.Right : Item.Left
        scale: Metrics.widgetScale
        text: stationRoot.name
    }

}
