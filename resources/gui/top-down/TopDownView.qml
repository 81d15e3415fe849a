import QtQuick 2.15
import "../theme"

// What a top-down page shows of its line: the strip across the window, the close-up in the ground
// above the minimap, and the minimap itself, which the page declares as the view's child. Strip and
// close-up each draw a copy of the page's one scene, at their own camera and scale.
Item {
    id: topDownViewRoot

    // The page's TopDownScene.
    property Component scene
    // The page's minimap; the close-up stands just above it.
    property Item minimap
    readonly property real minimapHeight: minimap ? minimap.height : 0
    // Without one the page never calls the close-up's follow(), so the panel stays hidden, and it
    // draws no copy of the scene.
    property bool hasCloseUp: true
    // Whether the close-up first shows some seconds into the run; its copy of the scene then need not
    // hold up the page's first frame.
    property bool closeUpShowsLater: false
    readonly property alias strip: strip
    readonly property alias closeUp: closeUp
    // The strip's copy of the scene, whose units its camera follows. Taken as the loader's child,
    // which it is from the moment it is made: the loader's item is set only once the copy is
    // complete, after its pictures have asked for their decoded size, which the camera bounds.
    readonly property TopDownScene stripScene: stripCopy.children.length > 0 ? stripCopy.children[0] : null

    objectName: "topDownView"
    // Bound rather than anchored: anchors take hold only once the view is complete, after its maps
    // have made their copies of the scene, whose units would then be laid out one frame late.
    width: parent.width
    height: parent.height

    TrackMap {
        id: strip

        objectName: "trackMap"
        imageWidth: topDownViewRoot.width
        imageHeight: topDownViewRoot.height
        height: imageHeight
        rearmost: topDownViewRoot.stripScene ? topDownViewRoot.stripScene.rearmost : 0
        foremost: topDownViewRoot.stripScene ? topDownViewRoot.stripScene.foremost : 0
        minimumSpan: topDownViewRoot.stripScene ? topDownViewRoot.stripScene.minimumSpan : 0
        picturesAhead: pageUp.fired

        Loader {
            id: stripCopy

            sourceComponent: topDownViewRoot.scene
        }

        CloseUpStretch {
            map: strip
            closeUp: closeUp
        }

    }

    // A moment after the page has come up, when its first frames are drawn: the work its first frame
    // does not need is done from then on.
    Timer {
        id: pageUp

        property bool fired: false

        interval: 500
        running: true
        onTriggered: fired = true
    }

    // In the ground between the strip and the minimap.
    CloseUp {
        id: closeUp

        objectName: "closeUp"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin + (topDownViewRoot.minimapHeight + 8) * Metrics.widgetScale
        strip: strip

        // A copy the panel does not show at first is made between frames once the page is up;
        // should the panel show before it is complete, it is completed at once.
        Loader {
            objectName: "closeUpCopy"
            active: topDownViewRoot.hasCloseUp && (!topDownViewRoot.closeUpShowsLater || closeUp.shown || pageUp.fired)
            asynchronous: topDownViewRoot.closeUpShowsLater && !closeUp.shown
            sourceComponent: topDownViewRoot.scene
        }

    }

}
