import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"
import "../components"

// A dimmed page-wide overlay with a long text in a panel; a click anywhere on it closes it, the
// "x" only shows that it can be closed.
MouseArea {
    id: detailOverlayRoot

    property alias title: titleLabel.text
    property alias text: bodyText.text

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
        width: 0.5 * app.referenceWidth
        height: 0.75 * app.referenceHeight
        scale: widgetScale
        radius: 10
        border.color: "black"
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            anchors.top: parent.top
            anchors.topMargin: 0.25 * verticalMargin
            anchors.right: parent.right
            anchors.rightMargin: 0.5 * horizontalMargin
            text: "x"
            font.pointSize: 32
        }

        TavikLabel {
            id: titleLabel

            objectName: "overlayTitle"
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
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            contentWidth: width - 5
            contentHeight: bodyText.y + bodyText.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.horizontal: ScrollBar {
                policy: ScrollBar.AlwaysOff
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn
                                                                     : ScrollBar.AlwaysOff
            }

            // Placed 15 down rather than padded: rich text draws table borders without the padding.
            TavikLabel {
                id: bodyText

                objectName: "overlayText"
                y: 15
                width: scrollArea.contentWidth
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.pointSize: 14
            }
        }
    }
}
