import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

Button {
    id: tavikButtonRoot

    property var fontSizeMode: Text.FixedSize
    property var wrapMode: Text.NoWrap
    property var horizontalAlignment: Text.AlignHCenter

    implicitWidth: 250
    font.family: "Arial"
    font.pointSize: 16

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
        visible: !Platform.isWeb
    }

    background: Rectangle {
        function shade() {
            if (tavikButtonRoot.checked)
                return TavikTheme.teaserBlue;

            return tavikButtonRoot.hovered ? TavikTheme.highlightBlue : TavikTheme.backgroundBlue;
        }

        radius: 5
        color: shade()
        border.color: TavikTheme.textBlack
        border.width: tavikButtonRoot.checked ? 2 : 1
    }

    // A row of icon and text without padding, spacing 2.
    contentItem: Item {
        implicitWidth: label.x + label.implicitWidth
        implicitHeight: Math.max(iconImage.height, label.implicitHeight)

        Image {
            id: iconImage

            visible: tavikButtonRoot.icon.source.toString() !== ""
            width: visible ? tavikButtonRoot.icon.width : 0
            height: visible ? tavikButtonRoot.icon.height : 0
            anchors.verticalCenter: parent.verticalCenter
            source: tavikButtonRoot.icon.source
            sourceSize.width: width
            sourceSize.height: height
            cache: tavikButtonRoot.icon.cache
        }

        Text {
            id: label

            x: iconImage.visible ? iconImage.width + 2 : 0
            width: parent.width - x
            height: parent.height
            text: tavikButtonRoot.text
            font: tavikButtonRoot.font
            color: TavikTheme.textBlack
            horizontalAlignment: tavikButtonRoot.horizontalAlignment
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: tavikButtonRoot.fontSizeMode
            wrapMode: tavikButtonRoot.wrapMode
            minimumPixelSize: 1
            minimumPointSize: 1
        }

    }

}
