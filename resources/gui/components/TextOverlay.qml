import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// A dimmed full-area overlay with a titled panel of scrolling rich text and one button;
// a click that no control inside takes dismisses it, and so does the button.
MouseArea {
    id: textOverlayRoot

    property alias title: titleLabel.text
    property alias text: bodyText.text
    property alias textItem: bodyText
    property alias buttonText: button.text
    property alias button: button
    property real panelWidth
    property real panelHeight
    property real textPointSize

    signal dismissed()

    anchors.fill: parent
    onClicked: dismissed()
    // Taken like a click, so that the map below does not zoom behind the overlay.
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 2 / 3
    }

    Rectangle {
        anchors.centerIn: parent
        width: textOverlayRoot.panelWidth
        height: textOverlayRoot.panelHeight
        scale: widgetScale
        radius: 10
        border.color: "black"
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            id: titleLabel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 15
            font.pointSize: 24
            font.bold: true
        }

        Rectangle {
            anchors.top: titleLabel.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            height: 1
            color: "black"
        }

        Flickable {
            id: scrollArea

            anchors.top: titleLabel.bottom
            anchors.bottom: button.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            contentWidth: width - 5
            contentHeight: bodyText.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn
                                                                     : ScrollBar.AlwaysOff
            }

            TavikLabel {
                id: bodyText

                width: scrollArea.contentWidth - 5
                topPadding: 15
                bottomPadding: 15
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.pointSize: textOverlayRoot.textPointSize
            }
        }

        Rectangle {
            anchors.bottom: button.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            height: 1
            color: "black"
        }

        TavikButton {
            id: button

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15
            onClicked: textOverlayRoot.dismissed()
        }
    }
}
