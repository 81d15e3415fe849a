import QtQuick 2.15
import "../theme"
import "../components"
import "reading-time.js" as Reading

// What a run showed, in two or three plain lines, shown while the finished run stays on screen,
// and whether the page's settings have changed since the run began. The hold after the run lasts
// readingTime.
Rectangle {
    id: resultCardRoot

    property var lines: []
    property bool shown: false
    property bool settingsChanged: false
    readonly property int readingTime: Reading.readingTimeMs(settingsChanged ? lines.concat([changedNote.text]) : lines)

    visible: shown && lines.length > 0
    onVisibleChanged: {
        if (visible)
            console.info("Run result shown.");

    }
    width: 640
    height: content.height + 2 * content.y
    radius: 10
    border.color: "black"
    border.width: 2
    color: TavikTheme.backgroundLightGrey

    Column {
        id: content

        x: 20
        y: 15
        width: resultCardRoot.width - 2 * x
        spacing: 8

        TavikLabel {
            objectName: "resultTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Result of this run")
            font.pointSize: 18
            font.bold: true
        }

        Repeater {
            model: resultCardRoot.lines

            TavikLabel {
                objectName: "resultLine" + index
                width: content.width
                text: modelData
                wrapMode: Text.WordWrap
                font.pointSize: 14
            }

        }

        TavikLabel {
            id: changedNote

            objectName: "settingsChangedNote"
            width: content.width
            visible: resultCardRoot.settingsChanged
            text: qsTr("The settings have changed since this run began: the next run takes them.")
            wrapMode: Text.WordWrap
            font.pointSize: 12
            font.italic: true
        }

    }

}
