import QtQuick 2.15

Column {
    id: valueSliderRoot

    property string title
    property string unit
    property real start
    property real current
    property real end
    property real step
    property real precision: Number.isInteger(step) ? 0 : 1
    property string tooltipText: ""
    // While a finger or the pointer holds the handle.
    readonly property alias pressed: valueSlider.pressed

    // The visitor moved the handle.
    signal moved()

    // Both ways without a binding loop: the slider clamps what it is given and reports it back.
    onCurrentChanged: valueSlider.value = current

    Row {
        x: 10
        spacing: 10

        InfoPopup {
            tooltipText: valueSliderRoot.tooltipText
        }

        TavikLabel {
            id: titleText

            anchors.verticalCenter: parent.verticalCenter
            text: valueSliderRoot.title
            font.pointSize: 12
        }

    }

    Row {
        width: parent.width

        TavikSlider {
            id: valueSlider

            // The control counts a held key as pressed too, but a key steps by the step.
            property bool keyHeld: false

            objectName: "valueSlider"
            width: parent.width
            from: valueSliderRoot.start
            to: valueSliderRoot.end
            // The control rounds a dragged value to its step; the step is for keyboard steps only.
            stepSize: pressed && !keyHeld ? 0 : valueSliderRoot.step
            precision: valueSliderRoot.precision
            postfix: valueSliderRoot.unit
            value: valueSliderRoot.current
            onValueChanged: valueSliderRoot.current = value
            onMoved: valueSliderRoot.moved()
            Keys.onPressed: keyHeld = true
            Keys.onReleased: keyHeld = false
        }

    }

}
