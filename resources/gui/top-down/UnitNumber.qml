import QtQuick 2.15
import "../theme"
import "../components"

// A unit's number, as the minimap labels it, on a small light badge centred on (centreX, centreY)
// of a map: one size on screen whatever the zoom, shown while the unit's cars are long enough on
// screen to carry it.
Rectangle {
    id: unitNumberRoot

    property TrackMap map
    property string number
    property real centreX
    property real centreY
    // Length of one of the unit's cars in map pixels.
    property real carLength
    readonly property real shortestCar: 16 * Metrics.widgetScale

    objectName: "unitNumber"
    x: centreX - width / 2
    y: centreY - height / 2
    width: Math.max(numberText.implicitWidth + 6, height)
    height: numberText.implicitHeight + 2
    radius: 3
    color: "white"
    opacity: 0.9
    border.color: "black"
    scale: Metrics.widgetScale / map.screenScale
    visible: number !== "" && carLength * map.screenScale >= shortestCar

    TavikLabel {
        id: numberText

        anchors.centerIn: parent
        text: unitNumberRoot.number
        font.pointSize: 9
        font.bold: true
    }

}
