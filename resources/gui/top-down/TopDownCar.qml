import QtQuick 2.15
import "../components"
import "../theme"

// One car seen from above. The item is the car's body; its picture, drawn larger because it carries
// a drop shadow, sits at a fixed offset from the body. The marker dot keeps one size on screen and
// fades in as the map zooms far out, where the car itself becomes too small to see.
Item {
    id: topDownCarRoot

    // The unit the car belongs to: a PathTrain or a StraightTrain, which give the map, the marker
    // colour and whether markers are shown.
    property Item train
    // Body and picture offset in the pictures' native pixels.
    property real bodyWidthPixels
    readonly property real bodyHeightPixels: 108
    property point pictureOffset
    property url pictureSource
    readonly property TrackMap map: train ? train.map : null
    readonly property real imageScaleW: map ? map.imageScaleW : 1
    readonly property real imageScaleH: map ? map.imageScaleH : 1
    readonly property real markerScale: map ? Metrics.widgetScale / map.scale : 1
    readonly property bool markersWanted: (train ? train.markersShown : false) && (map ? map.unitMarkers : false)
    property alias marker: marker

    width: bodyWidthPixels * imageScaleW
    height: bodyHeightPixels * imageScaleH

    Image {
        x: topDownCarRoot.pictureOffset.x * topDownCarRoot.imageScaleW
        y: topDownCarRoot.pictureOffset.y * topDownCarRoot.imageScaleH
        width: 848 * topDownCarRoot.imageScaleW
        height: 178 * topDownCarRoot.imageScaleH
        asynchronous: true
        mipmap: true
        smooth: true
        sourceSize.width: Math.ceil(width * (topDownCarRoot.map ? topDownCarRoot.map.decodeScale : 1))
        sourceSize.height: Math.ceil(height * (topDownCarRoot.map ? topDownCarRoot.map.decodeScale : 1))
        source: topDownCarRoot.pictureSource
    }

    Circle {
        id: marker

        centerX: topDownCarRoot.width / 2
        centerY: topDownCarRoot.height / 2
        radius: 4
        color: topDownCarRoot.train ? topDownCarRoot.train.circleColor : "black"
        scale: topDownCarRoot.markerScale
        visible: topDownCarRoot.markersWanted && topDownCarRoot.markerScale > 10
        opacity: Math.min(1, 1 - (50 - topDownCarRoot.markerScale) / 40)
    }

}
