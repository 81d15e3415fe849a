import QtQuick 2.15
import "../theme"
import "../components"

// A framed, closer look at one stretch of a top-down line, drawn at a fixed scale with the same
// track components as the page's strip; its children are laid out in `map` pixels like the strip's.
// The page says what to follow through follow(); a new subject eases the view over instead of
// jumping, and the view then keeps to the subject however fast it moves.
Rectangle {
    id: closeUpRoot

    // The page's strip, whose tile size and line the close-up takes, so that tiles and lane paths
    // match it pixel for pixel.
    property TrackMap strip
    readonly property real lineLengthMeters: strip.lineLengthMeters
    // Map y that stays in the middle of the view: between the two tracks.
    property real centreY: (closeUpMap.upperTrackCenter + closeUpMap.lowerTrackCenter) / 2
    // One tile is drawn at this fraction of the reference width: a car is then about 60 px long.
    readonly property real tileFraction: 0.21
    readonly property int easeDuration: 1500
    readonly property int frameWidth: 2
    readonly property int ringWidth: 4
    readonly property color ringColour: TavikTheme.backgroundWhite

    readonly property string subject: d.subject
    readonly property string caption: d.caption
    readonly property real targetMeter: d.targetMeter
    // The middle of the stretch shown now, easing from fromMeter towards targetMeter.
    readonly property real shownMeter: d.fromMeter + (d.targetMeter - d.fromMeter) * d.blend
    // Map scale inside the panel, which itself is scaled by Metrics.widgetScale.
    readonly property real mapScale: tileFraction * Metrics.referenceWidth / closeUpMap.imageWidth
    // Screen pixels per map pixel.
    readonly property real screenScale: mapScale * scale
    readonly property real spanMeters: view.width / mapScale * imageLengthMeters / closeUpMap.imageWidth
    readonly property real firstMeter: shownMeter - spanMeters / 2
    // The rows of map pixels the view shows.
    readonly property real firstRow: centreY - rows / 2
    readonly property real rows: view.height / mapScale
    readonly property real imageLengthMeters: closeUpMap.imageLengthMeters
    readonly property alias map: closeUpMap
    default property alias content: closeUpMap.data

    // Aims the view at `meter` on the line. A subject other than the last one eases the view over
    // from where it is now; the caption may change without moving the view.
    function follow(subject, caption, meter) {
        if (subject !== d.subject) {
            const now = shownMeter;
            d.fromMeter = now;
            d.blend = d.subject === "" ? 1 : 0;
            d.subject = subject;
            if (d.blend < 1)
                ease.restart();
        }
        d.caption = caption;
        d.targetMeter = meter;
    }

    width: 1000
    height: 136
    transformOrigin: Item.Bottom
    scale: Metrics.widgetScale
    z: Layer.closeUp
    radius: 8
    border.color: "black"
    border.width: frameWidth
    color: ringColour

    QtObject {
        id: d

        property string subject
        property string caption
        property real targetMeter
        property real fromMeter
        property real blend: 1
    }

    NumberAnimation {
        id: ease

        target: d
        property: "blend"
        from: 0
        to: 1
        duration: closeUpRoot.easeDuration
        easing.type: Easing.InOutCubic
    }

    Item {
        id: view

        objectName: "closeUpView"
        anchors.fill: parent
        anchors.margins: closeUpRoot.frameWidth + closeUpRoot.ringWidth
        clip: true

        TrackMap {
            id: closeUpMap

            objectName: "closeUpMap"
            imageWidth: closeUpRoot.strip.imageWidth
            imageHeight: closeUpRoot.strip.imageHeight
            imageLengthMeters: closeUpRoot.strip.imageLengthMeters
            lineLengthMeters: closeUpRoot.lineLengthMeters
            height: imageHeight
            // The camera spans exactly the view at the fixed scale, centred on shownMeter.
            cameraMargin: 0
            viewFraction: view.width / imageWidth
            viewWidth: view.width
            rearmost: meterToPixel(closeUpRoot.firstMeter)
            foremost: meterToPixel(closeUpRoot.firstMeter + closeUpRoot.spanMeters)
            y: view.height / 2 - height / 2 - (closeUpRoot.centreY - height / 2) * scale
            // Pictures decoded at the size the close-up draws them are sampled about one to one,
            // which costs far less drawing than shrinking the strip's larger copies.
            decodeScale: closeUpRoot.screenScale
        }
    }

    Rectangle {
        objectName: "closeUpCaption"
        x: view.x
        y: view.y
        width: captionText.width + 12
        height: captionText.height + 4
        color: closeUpRoot.ringColour
        opacity: 0.85

        TavikLabel {
            id: captionText

            anchors.centerIn: parent
            text: qsTr("Close-up: %1").arg(closeUpRoot.caption)
            font.pointSize: 11
            font.bold: true
        }
    }
}
