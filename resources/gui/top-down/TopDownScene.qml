import QtQuick 2.15

// A page's line seen from above (tracks, landscape, units, signals), declared once and drawn by
// each of the page's views: the strip and the close-up each load a copy onto a map of their own. A
// copy is laid out in its map's pixels and keeps its signs and badges to that map's screen scale.
Item {
    id: topDownSceneRoot

    // The map of the view that loaded this copy: each view loads it straight onto its map.
    readonly property TrackMap map: parent.parent
    // Map x of the rearmost and the foremost end of the units, which the strip's camera keeps in
    // view, and the span they always take between them.
    property real rearmost
    property real foremost
    property real minimumSpan

    width: map.width
    height: map.height
}
