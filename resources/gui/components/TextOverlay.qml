import QtQuick 2.15
import QtQuick.Controls 2.15
import "../theme"

// A dimmed full-area overlay with a titled panel of scrolling rich text and one button;
// a click that no control inside takes dismisses it, and so does the button. Without a button
// text the panel has no button and an "x" shows that a click closes it.
MouseArea {
    id: textOverlayRoot

    property alias title: titleLabel.text
    property alias text: bodyText.text
    property alias textItem: bodyText
    // Where the text's images are found.
    property alias textBaseUrl: bodyText.baseUrl
    property alias buttonText: button.text
    property alias button: button
    property real panelWidth
    property real panelHeight
    property real textPointSize
    // Between the text and the scroll bar.
    property real textGap: 5

    signal dismissed()

    anchors.fill: parent
    // Every opening starts at the top of the text, not where the last one was left.
    onVisibleChanged: {
        if (visible)
            scrollArea.contentY = 0;

    }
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
        scale: Metrics.widgetScale
        radius: 10
        border.color: "black"
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            anchors.top: parent.top
            anchors.topMargin: 0.25 * Metrics.verticalMargin
            anchors.right: parent.right
            anchors.rightMargin: 0.5 * Metrics.horizontalMargin
            visible: !button.visible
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
            anchors.bottom: button.visible ? button.top : parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            contentWidth: width - 5
            contentHeight: bodyText.y + bodyText.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Placed 15 down rather than padded: rich text draws table borders without the padding.
            // Below it a gap of 15 above the button's rule; without a button the text ends at the
            // panel's margin.
            TavikLabel {
                id: bodyText

                objectName: "overlayText"
                y: 15
                width: scrollArea.contentWidth - textOverlayRoot.textGap
                bottomPadding: button.visible ? 15 : 0
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.pointSize: textOverlayRoot.textPointSize
                // A new text, such as another scenario's page, starts at its top too.
                onTextChanged: scrollArea.contentY = 0
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "scrollBar"
                policy: scrollArea.contentHeight > scrollArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

        }

        Rectangle {
            anchors.bottom: button.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 15
            height: 1
            visible: button.visible
            color: "black"
        }

        TavikButton {
            id: button

            visible: text !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 15
            onClicked: textOverlayRoot.dismissed()
        }

    }

}
