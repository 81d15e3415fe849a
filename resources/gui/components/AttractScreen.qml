import QtQuick 2.15
import "../theme"

// What an unattended exhibit shows on the map: the replay undimmed, one large call to touch with a
// small tapping hint, and no text to read; the first touch or click anywhere is taken here and
// asks for the introduction.
MouseArea {
    id: attractScreenRoot

    signal started()

    onPressed: attractScreenRoot.started()

    Rectangle {
        id: call

        objectName: "touchToStart"
        // Right of the map's middle, where the replayed lines leave the map free, and clear of
        // the title above and the buttons on the right.
        x: 0.66 * attractScreenRoot.width - width / 2
        y: 0.68 * attractScreenRoot.height - height / 2
        width: 440
        height: 150
        scale: Metrics.widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            objectName: "touchToStartText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 18
            width: parent.width - 40
            height: 60
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 20
            text: qsTr("Touch to start")
            font.pointSize: 40
            font.bold: true
        }

        // A fingertip tapping: a dot with a ring that spreads from it and fades.
        Item {
            objectName: "tapHint"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            width: 56
            height: 56

            Rectangle {
                id: ring

                anchors.centerIn: parent
                width: parent.width
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: TavikTheme.teaserBlue

                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    running: attractScreenRoot.visible

                    NumberAnimation {
                        from: 0.3
                        to: 1
                        duration: 900
                        easing.type: Easing.OutQuad
                    }

                    PauseAnimation {
                        duration: 400
                    }

                }

                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: attractScreenRoot.visible

                    NumberAnimation {
                        from: 1
                        to: 0
                        duration: 900
                        easing.type: Easing.InQuad
                    }

                    PauseAnimation {
                        duration: 400
                    }

                }

            }

            Rectangle {
                anchors.centerIn: parent
                width: 18
                height: width
                radius: width / 2
                color: TavikTheme.teaserBlue
            }

        }

    }

}
