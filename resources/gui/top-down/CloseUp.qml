import QtQuick 2.15
import "../theme"
import "../components"

// A framed, closer look at one stretch of a top-down line, drawing its own copy of the strip's
// scene; its children are laid out in `map` pixels like the strip's. The page hands
// it the subject of the moment through follow(): stretches of line, the fullest first, of which the
// panel shows the first that it can draw at least minimumRatio times as close as the strip. Where
// none fits, the strip is as close as the panel could be and the panel fades out. A new stretch
// eases the view over; its caption shows once the view has arrived.
Rectangle {
    id: closeUpRoot

    // The page's strip, whose tile size and line the close-up takes, so that tiles and lane paths
    // match it pixel for pixel.
    property TrackMap strip
    // Caption texts by the keys the subjects name.
    property var captions: ({
    })
    readonly property real lineLengthMeters: strip.lineLengthMeters
    // Map y that stays in the middle of the view: between the two tracks.
    property real centreY: (closeUpMap.upperTrackCenter + closeUpMap.lowerTrackCenter) / 2
    // At its closest one tile is drawn at this fraction of the reference width: a car is then about
    // 120 px long, one unit half the view. It zooms out no further than an eighth of that.
    readonly property real tileFraction: 0.42
    readonly property real closestMapScale: tileFraction * Metrics.referenceWidth / closeUpMap.imageWidth
    readonly property real farthestMapScale: closestMapScale / 8
    readonly property real minimumRatio: 2
    // A fuller stretch than the one shown must fit a little closer, so that the view does not
    // flicker between two stretches at the limit.
    readonly property real switchRatio: 2.2
    // Line kept in view on either side of a stretch.
    readonly property real marginMeters: 15
    property int easeDuration: 1500
    readonly property int fadeDuration: 400
    readonly property int frameWidth: 2
    readonly property int ringWidth: 4
    readonly property color ringColour: TavikTheme.backgroundWhite
    readonly property bool shown: d.shown
    readonly property bool arrived: d.blend === 1
    readonly property string event: d.event
    readonly property string captionKey: !d.shown ? "" : d.blend < 1 ? d.easeCaptionKey : d.captionKey
    readonly property string caption: captionKey === "" ? "" : (captions[captionKey] || captionKey)
    readonly property real targetMeter: d.targetMeter
    // The middle and the length of the stretch shown now, easing towards the target; the offset
    // from the target moves with it and shrinks as the view eases.
    readonly property real shownMeter: d.targetMeter + d.meterOffset * (1 - d.blend)
    readonly property real spanMeters: Math.min(d.targetSpan + d.spanOffset * (1 - d.blend), widestSpan)
    // The widest the view may be: minimumRatio times as close as the strip.
    readonly property real widestSpan: spanAt(minimumRatio * strip.scale / scale)
    // Map scale inside the panel, which itself is scaled by Metrics.widgetScale.
    readonly property real mapScale: view.width / closeUpMap.meterToPixel(spanMeters)
    // Screen pixels per map pixel.
    readonly property real screenScale: mapScale * scale
    // How much closer than the strip the panel draws the line.
    readonly property real scaleRatio: screenScale / strip.scale
    readonly property real firstMeter: shownMeter - spanMeters / 2
    // The rows of map pixels the view shows.
    readonly property real firstRow: centreY - rows / 2
    readonly property real rows: view.height / mapScale
    readonly property real imageLengthMeters: closeUpMap.imageLengthMeters
    readonly property alias map: closeUpMap
    default property alias content: closeUpMap.data

    // Metres of line the view spans at a map scale.
    function spanAt(mapScale) {
        return view.width / mapScale / closeUpMap.width * lineLengthMeters;
    }

    // The closest map scale at which a stretch fits the view with its margins.
    function fittingScale(stretch) {
        const meters = stretch.to - stretch.from + 2 * marginMeters;
        return Math.min(closestMapScale, view.width / closeUpMap.meterToPixel(meters));
    }

    // The first stretch of a subject that fits closely enough, or null.
    function chosenIndex(stretches) {
        for (let i = 0; i < stretches.length; ++i) {
            const mapScale = fittingScale(stretches[i]);
            const needed = stretches[i].caption === d.captionKey && d.shown ? minimumRatio : switchRatio;
            if (mapScale >= farthestMapScale && mapScale * scale >= needed * strip.scale)
                return i;

        }
        return -1;
    }

    // The middle and the length of the view that shows a stretch.
    function windowOf(stretch) {
        return {
            "meter": (stretch.from + stretch.to) / 2,
            "span": spanAt(fittingScale(stretch))
        };
    }

    // Aims the view at the subject `{ event, stretches }`. Another stretch than the last one eases
    // the view over from where it is now; a panel that was hidden comes back at its new place.
    // Within one event a later stretch lies inside an earlier one: the view eases between where
    // each of the two would be shown now, so that the inner one stays in view all the way and its
    // caption can stay up while the view zooms.
    function follow(subject) {
        const index = chosenIndex(subject.stretches);
        d.event = subject.event;
        d.shown = index >= 0;
        if (!d.shown)
            return ;

        const sameEvent = subject.event === d.stretchEvent;
        d.stretchEvent = subject.event;
        const stretch = subject.stretches[index];
        const target = windowOf(stretch);
        if (stretch.caption !== d.captionKey) {
            d.meterOffset = shownMeter - target.meter;
            d.spanOffset = spanMeters - target.span;
            d.blend = d.captionKey === "" || opacity === 0 ? 1 : 0;
            d.fromIndex = sameEvent ? d.stretchIndex : -1;
            d.easeCaptionKey = !sameEvent ? "" : index > d.stretchIndex ? stretch.caption : d.captionKey;
            d.captionKey = stretch.caption;
            if (d.blend < 1)
                ease.restart();

        }
        if (d.blend < 1 && d.fromIndex >= 0 && d.fromIndex < subject.stretches.length) {
            const from = windowOf(subject.stretches[d.fromIndex]);
            if (index > d.fromIndex) {
                // The outer stretch has outgrown the panel: the view starts no wider than the
                // panel may be, around the inner stretch.
                const half = Math.min(from.span, widestSpan) / 2;
                from.span = 2 * half;
                const lowestCentre = stretch.to + marginMeters - half;
                const highestCentre = stretch.from - marginMeters + half;
                from.meter = Math.max(lowestCentre, Math.min(from.meter, highestCentre));
            }
            d.meterOffset = from.meter - target.meter;
            d.spanOffset = from.span - target.span;
        }
        d.stretchIndex = index;
        d.targetMeter = target.meter;
        d.targetSpan = target.span;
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
    opacity: d.shown ? 1 : 0
    visible: opacity > 0

    QtObject {
        id: d

        property bool shown: false
        property string event
        property string captionKey
        property int stretchIndex: -1
        // The event of the stretch shown last.
        property string stretchEvent
        // The stretch of the same event the view eases from, or -1.
        property int fromIndex: -1
        // What the caption names while the view eases from one stretch to another.
        property string easeCaptionKey
        property real targetMeter
        property real targetSpan: closeUpRoot.spanAt(closeUpRoot.closestMapScale)
        property real meterOffset
        property real spanOffset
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
            // The camera spans exactly the view, centred on shownMeter.
            cameraMargin: 0
            viewFraction: view.width / imageWidth
            viewWidth: view.width
            rearmost: meterToPixel(closeUpRoot.firstMeter)
            foremost: meterToPixel(closeUpRoot.firstMeter + closeUpRoot.spanMeters)
            y: view.height / 2 - height / 2 - (closeUpRoot.centreY - height / 2) * scale
            // Pictures decoded at the size the close-up draws them at its closest are sampled about
            // one to one there, which costs far less drawing than shrinking the strip's larger
            // copies; a fixed size keeps them from being decoded again as the view zooms.
            decodeScale: closeUpRoot.closestMapScale * closeUpRoot.scale
            screenScale: closeUpRoot.screenScale
            landscape: closeUpRoot.strip.landscape
            unitMarkers: false
            // The view jumps to each new subject it is shown at.
            allPictures: true
        }

    }

    // Bottom left, under the lower track's cars at every zoom: the subject lies on the tracks
    // and the signals above them, and the view is centred between the tracks.
    Rectangle {
        objectName: "closeUpCaption"
        x: view.x
        y: view.y + view.height - height
        width: captionText.width + 12
        height: captionText.height + 4
        color: closeUpRoot.ringColour
        opacity: closeUpRoot.caption === "" ? 0 : 0.85

        TavikLabel {
            id: captionText

            anchors.centerIn: parent
            text: qsTr("Close-up: %1").arg(closeUpRoot.caption)
            font.pointSize: 11
            font.bold: true
        }

        Behavior on opacity {
            NumberAnimation {
                duration: closeUpRoot.fadeDuration / 2
            }

        }

    }

    Behavior on opacity {
        NumberAnimation {
            duration: closeUpRoot.fadeDuration
        }

    }

}
