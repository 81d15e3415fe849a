import QtQuick 2.15

// A minimap's line, drawn as MinimapPaths on which the markers stand: 0.9 of its parent's width
// and its full height, centred unless moved along by `offset`.
Item {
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
}
