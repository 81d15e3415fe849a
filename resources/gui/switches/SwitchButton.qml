import QtQuick 2.15
import QtQuick.Controls 2.15
import "../components"

// One scenario button with the badge that explains its technology.
Row {
    id: switchButtonRoot

    property alias text: button.text
    property alias scenario: button.scenario
    property alias checked: button.checked
    property alias tooltipText: info.tooltipText
    // The group that keeps one technology chosen.
    property ButtonGroup group
    readonly property alias button: button

    width: parent.width
    height: button.implicitHeight
    spacing: 5

    TavikButton {
        id: button

        // The technology, which the page reads instead of the translated text.
        property int scenario

        width: switchButtonRoot.width - info.width - switchButtonRoot.spacing
        checkable: true
        ButtonGroup.group: switchButtonRoot.group
    }

    InfoPopup {
        id: info
    }

}
