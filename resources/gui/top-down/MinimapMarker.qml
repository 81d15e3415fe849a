import QtQuick 2.15
import "../components"

// A box on the minimap standing for a unit or a station, with a short label above, below or to
// the left of it.
Rectangle {
    id: minimapMarkerRoot

    property alias label: labelText.text
    property alias labelPointSize: labelText.font.pointSize
    // "above", "below", "left" or "right"
    property string labelPosition: "above"

    height: 7
    border.color: "black"

    TavikLabel {
        id: labelText

        x: minimapMarkerRoot.labelPosition === "left" ? -width - 2
                                                        : minimapMarkerRoot.labelPosition === "right"
                                                          ? minimapMarkerRoot.width + 2
                                                          : (minimapMarkerRoot.width - width) / 2
        y: minimapMarkerRoot.labelPosition === "above" ? -height
                                                         : minimapMarkerRoot.labelPosition === "below"
                                                           ? minimapMarkerRoot.height
                                                           : (minimapMarkerRoot.height - height) / 2
        font.pointSize: 8
    }
}
