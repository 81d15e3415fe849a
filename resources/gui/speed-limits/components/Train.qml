import QtQuick 2.15
import App 1.0
import "../../theme"
import "../../components"

// A train drawn from its rear (start - length) to its front (start); its origin lies on the
// bottom edge of its cars, which are stretched to the computed size.
Item {
    id: trainRoot

    property real start
    property real length
    property real pHeight
    property color circleColor
    property int speed
    property int numberOfTrains: 1
    property int numberOfSegments: 1
    property string labelPos: "top"
    // The tallest its cars are ever drawn. Their pictures are decoded at that height: a car is
    // drawn less wide for its height than its picture is, so the height bounds the decode.
    property real largestCarHeight
    readonly property real unitWidth: numberOfTrains > 0 ? length / numberOfTrains : 0
    readonly property real carWidth: numberOfSegments > 0 ? unitWidth / numberOfSegments : 0
    readonly property real carHeight: Math.max(pHeight, 2)

    Repeater {
        objectName: "cars"
        model: trainRoot.numberOfTrains * trainRoot.numberOfSegments

        Image {
            readonly property int unit: Math.floor(index / trainRoot.numberOfSegments)
            readonly property int car: index % trainRoot.numberOfSegments

            x: trainRoot.start - trainRoot.length + unit * trainRoot.unitWidth + car * trainRoot.carWidth
            y: -height
            width: trainRoot.carWidth
            height: trainRoot.carHeight
            source: car === 0 ? "../../../images/HST_Back.png" : car === trainRoot.numberOfSegments - 1 ? "../../../images/HST_Front.png" : "../../../images/HST_Middle.png"
            sourceSize.height: Math.ceil(trainRoot.largestCarHeight)
            // Decoded beside the page's making instead of holding up the click.
            asynchronous: true
            mipmap: true
            smooth: false

            // Keeps a train visible once it has shrunk to a few pixels.
            Circle {
                objectName: "dot" + index
                centerX: parent.width / 2
                centerY: parent.height / 2
                radius: 5
                scale: Metrics.widgetScale
                color: trainRoot.circleColor
                visible: trainRoot.pHeight < 7
                opacity: 1 - (trainRoot.pHeight - 4) / 3
            }

        }

    }

    TavikLabel {
        objectName: "speedLabel"
        x: trainRoot.start - trainRoot.length / 2 - width / 2
        y: trainRoot.labelPos === "bottom" ? 1.5 * height : -3 * height
        text: Language.quantity(trainRoot.speed, 0, "km/h")
        color: TavikTheme.textBlack
        // Readable against the light sky as well as the dark meadow.
        style: Text.Outline
        styleColor: TavikTheme.textWhite
    }

}
