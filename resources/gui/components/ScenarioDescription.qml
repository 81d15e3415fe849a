import QtQuick 2.15
import App 1.0
import IO 1.0
import "../theme"

TextOverlay {
    id: root

    property string descriptionURL
    property alias descriptionText: root.textItem
    property alias startButton: root.button

    signal opened()
    signal closed()

    function open() {
        visible = true;
        enabled = true;
        opened();
    }

    function close() {
        enabled = false;
        visible = false;
        closed();
    }

    panelWidth: 0.5 * Metrics.referenceWidth
    panelHeight: 0.75 * Metrics.referenceHeight
    textPointSize: 14
    buttonText: qsTr("Go!")
    text: descriptionURL === "" ? "" : reader.readFile(Language.localized(descriptionURL))
    onDismissed: close()

    FileReader {
        id: reader
    }

}
