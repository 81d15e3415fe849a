import QtQuick 2.15
import QtQuick.Shapes 1.14
import App 1.0
import "../theme"

// A minimap's line, drawn as MinimapPaths on which the markers stand: 0.9 of its layer's width
// and its full height, centred unless moved along by `offset`.
Shape {
    id: minimapShapeRoot

    property real lineLengthMeters
    property real offset: 0

    function fractionAt(meters) {
        return meters / lineLengthMeters;
    }

    function xAt(meters) {
        return fractionAt(meters) * width;
    }

    x: (parent.width - width) / 2 + offset
    width: 0.9 * parent.width
    height: parent.height
    // Without window multisampling its slanted lines get a multisampled layer of their own, drawn
    // again only when the lines change.
    layer.enabled: Rendering.itemSamples > 0
    layer.samples: Rendering.itemSamples
    layer.textureSize: Qt.size(width * Metrics.widgetScale, height * Metrics.widgetScale)
}
