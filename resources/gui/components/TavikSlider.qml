import QtQuick 2.15
import QtQuick.Controls 2.15
import App 1.0
import "../theme"

Slider {
    id: control

    // The unit shown after the value, joined to it as the language sets units.
    property var postfix: ""
    property var precision: 1

    // Below the handle, whose own cursor area wins where the two overlap.
    MouseArea {
        z: -1
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
        visible: !Platform.isWeb
    }

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 200
        implicitHeight: 8
        width: control.availableWidth
        height: implicitHeight
        radius: 4
        color: TavikTheme.backgroundLightGrey
        border.color: TavikTheme.backgroundWhite

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 4
            color: TavikTheme.backgroundBlue
        }

    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        // As wide as the value with its unit on one line, at a size read from afar.
        implicitWidth: Math.max(36, handleLabel.implicitWidth + 14)
        implicitHeight: 36
        radius: 18
        color: control.pressed ? TavikTheme.teaserBlue : TavikTheme.highlightBlue
        border.color: TavikTheme.backgroundLightGrey

        TavikLabel {
            id: handleLabel

            objectName: "handleLabel"
            anchors.centerIn: parent
            text: Language.quantity(control.value, control.precision, control.postfix)
            font.pointSize: 11
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: control.pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            visible: !Platform.isWeb
        }

    }

}
