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
    // Where the symbol stands: it catches up with the wagon at the map's wagon refresh, once the
    // wagon has gone half a pixel from it, so that a wagon creeping along asks for no frame.
    property real shownLatitude
    property real shownLongitude

    function follow() {
        const dx = map.xFromLong(longitude) - map.xFromLong(shownLongitude);
        const dy = map.yFromLat(latitude) - map.yFromLat(shownLatitude);
        if (Math.abs(dx) >= 0.5 || Math.abs(dy) >= 0.5) {
            shownLatitude = latitude;
            shownLongitude = longitude;
        }
    }

    z: 20
    Component.onCompleted: {
        shownLatitude = latitude;
        shownLongitude = longitude;
    }

    Connections {
        function onWagonRefresh() {
            trainRoot.follow();
        }

        target: trainRoot.map
    }

    Rectangle {
        objectName: "symbol"
        x: trainRoot.map.xFromLong(trainRoot.shownLongitude) - radius
        y: trainRoot.map.yFromLat(trainRoot.shownLatitude) - radius
        width: 2 * radius
        height: 2 * radius
        radius: 3
        scale: Metrics.widgetScale
        // Round without window multisampling too.
        antialiasing: true
        color: TavikTheme.teaserGreen
        border.color: "black"
    }

}
