import QtQuick 2.15
import QtQuick.Controls 2.15
import "theme"
import "components"
import "scenario"

// Offers the single and the double slip-coaching demonstration and shows one at a time. The
// buttons and the title lie above the demonstration, its description overlay included, so that
// the visitor can switch while a description is open.
Item {
    id: slipCoachingRoot

    PageTitle {
        z: Layer.controls
        text: qsTr("Slip Coaching")
    }

    Loader {
        id: slipCoachingLoader

        objectName: "slipCoachingLoader"
        anchors.fill: parent
        clip: true
        source: !slipCoachingGroup.checkedButton || slipCoachingGroup.checkedButton.ssc ? "slip-coaching/single-slip-coaching.qml" : "slip-coaching/double-slip-coaching.qml"
    }

    ButtonGroup {
        id: slipCoachingGroup

        exclusive: true
    }

    Column {
        id: slipCoachingSwitch

        x: Metrics.horizontalMargin
        y: Metrics.titleBottom + Metrics.verticalMargin
        z: Layer.controls
        width: 250
        spacing: 5
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale

        TavikButton {
            property bool ssc: true

            objectName: "singleSlipCoachingButton"
            width: parent.width
            text: qsTr("Single Slip Coaching")
            checkable: true
            checked: true
            ButtonGroup.group: slipCoachingGroup
        }

        TavikButton {
            property bool ssc: false

            objectName: "doubleSlipCoachingButton"
            width: parent.width
            text: qsTr("Double Slip Coaching")
            checkable: true
            ButtonGroup.group: slipCoachingGroup
        }

    }

}
