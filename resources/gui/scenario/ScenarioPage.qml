import QtQuick 2.15
import App 1.0
import "../theme"
import "../components"

// The frame of a scenario page: its title, "Show Info", the description shown on entry and
// "Return to Map", which stays above the description. A page that runs a simulation names its
// time row in heldTimeRow; the row stands at speed 0 while the description is open and at
// runningSpeed once it closes. Where the row offers "Auto", the exhibit's story pace starts it
// there, and Auto always plays the steps of runningSpeed.
Item {
    id: scenarioPageRoot

    // Left empty by a demonstration whose host page shows the title.
    property string title
    // The description's heading: the page's title unless the page names another.
    property string descriptionTitle: title
    property alias descriptionURL: description.descriptionURL
    property TimeRow heldTimeRow: null
    property real runningSpeed: 1
    readonly property alias description: description
    readonly property alias showInfoButton: showInfoButton
    readonly property alias returnButton: returnButton

    PageTitle {
        id: pageTitle

        z: Layer.controls
        visible: scenarioPageRoot.title !== ""
        text: scenarioPageRoot.title
    }

    TavikButton {
        id: showInfoButton

        objectName: "showInfoButton"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1.5 * Metrics.verticalMargin + returnButton.height * Metrics.widgetScale
        transformOrigin: Item.BottomRight
        scale: Metrics.widgetScale
        z: Layer.controls
        text: qsTr("Show Info")
        onClicked: description.open()
    }

    ScenarioDescription {
        id: description

        objectName: "description"
        z: Layer.overlay
        title: scenarioPageRoot.descriptionTitle
        onOpened: {
            if (scenarioPageRoot.heldTimeRow)
                scenarioPageRoot.heldTimeRow.speed = 0;

        }
        onClosed: {
            const row = scenarioPageRoot.heldTimeRow;
            if (!row)
                return ;

            row.speed = scenarioPageRoot.runningSpeed;
            if (Kiosk.storyPace && row.autoOffered)
                row.storyPaced = true;

        }
    }

    Connections {
        function onToggled() {
            if (scenarioPageRoot.heldTimeRow.storyPaced)
                scenarioPageRoot.heldTimeRow.speed = scenarioPageRoot.runningSpeed;

        }

        target: scenarioPageRoot.heldTimeRow ? scenarioPageRoot.heldTimeRow.autoButton : null
    }

    ReturnToOverviewButton {
        id: returnButton

        objectName: "returnButton"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin
        z: Layer.aboveOverlay
    }

}
