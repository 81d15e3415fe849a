import QtQuick 2.15
import "../components"
import "../theme"

// A box on the minimap standing for a unit or a station, with a short label above or below it or
// to its left or right. It stands on `path` at `fraction` of the path's length, with its right end there
// (a unit's front) or, if `centred`, its middle; the path's shape has its top left corner at
// `pathOrigin` in the marker's parent.
Rectangle {
    id: minimapMarkerRoot

    property alias label: labelText.text
    property alias labelPointSize: labelText.font.pointSize
    // "above", "below", "left" or "right"
    property string labelPosition: "above"
    // Off where a MinimapLabels lays the label out with its neighbours'.
    property bool labelShown: true
    readonly property alias labelItem: labelText
    property MinimapPath path: null
    property real fraction: 0
    property point pathOrigin
    property bool centred: false
    readonly property var pathPoint: path ? path.pointAtPercent(fraction) : Qt.point(0, 0)

    x: pathOrigin.x + pathPoint.x - (centred ? width / 2 : width)
    y: pathOrigin.y + pathPoint.y - height / 2
    height: 7
    border.color: "black"

    TavikLabel {
        id: labelText

        readonly property string side: minimapMarkerRoot.labelPosition

        visible: minimapMarkerRoot.labelShown
        x: side === "left" ? -width - 2 : side === "right" ? minimapMarkerRoot.width + 2 : (minimapMarkerRoot.width - width) / 2
        y: side === "above" ? -height : side === "below" ? minimapMarkerRoot.height : (minimapMarkerRoot.height - height) / 2
        font.pointSize: 9

        // On the minimap's grey, over any line the label meets.
        Rectangle {
            anchors.fill: parent
            z: -1
            color: TavikTheme.backgroundLightGrey
        }

    }

}
