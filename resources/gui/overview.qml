import QtQuick 2.15
import QtQuick.Controls 2.15
import App 1.0
import Overview 1.0
import IO 1.0
import "theme"
import "components"
import "navigation"
import "overview"
import "overview/components"
import "scenario"
import "overview/descriptions.js" as Descriptions

// The network overview: the replayed trains of three operating scenarios on the map of Germany,
// with the texts that explain them and the way to the further scenarios.
Item {
    id: overviewRoot

    readonly property alias overviewModel: overviewModel
    readonly property alias radioGroup: radioGroup

    // The short text and the page of a scenario in the current language.
    function scenarioTexts(scenario) {
        const texts = Descriptions.getTexts(scenario);
        return {
            "short": texts.short,
            "url": Language.localized(texts.url)
        };
    }

    OverviewModel {
        id: overviewModel

        simulationSpeed: speedSlider.current
    }

    // Every step moves simulated time by the nominal interval; the steps keep real time.
    PacedTimer {
        interval: 8
        onStep: overviewModel.simulate(interval)
    }

    FileReader {
        id: fileReader
    }

    OverviewMap {
        id: overviewMap

        anchors.fill: parent
        overviewModel: overviewRoot.overviewModel
    }

    Column {
        id: timeCol

        objectName: "timeCol"
        anchors.top: parent.top
        anchors.topMargin: Metrics.languageSwitchBottom + 10 * Metrics.widgetScale
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        width: 0.25 * Metrics.referenceWidth
        transformOrigin: Item.TopRight
        scale: Metrics.widgetScale

        ValueSlider {
            id: speedSlider

            objectName: "speedSlider"
            width: parent.width
            title: qsTr("Simulation Speed")
            unit: "\u00D7"
            start: 0
            end: 100
            step: 1
            current: 5
        }

        TavikLabel {
            objectName: "zoomLabel"
            anchors.right: parent.right
            text: qsTr("Zoom: %1\u00D7").arg(Math.round(overviewMap.touchMap.currentZoom))
            font.pointSize: 18
        }

        // The replay stands below a half, where the handle shows 0.
        PausedMark {
            anchors.right: parent.right
            shown: speedSlider.current < 0.5 && !scenarioDescription.visible
        }

    }

    TavikLabel {
        objectName: "titleLabel"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Right
        scale: Metrics.widgetScale
        text: qsTr("Slip Coaching,\npowered by Virtual Coupling")
        font.pointSize: 25
        font.italic: true
        wrapMode: Text.WordWrap
    }

    Rectangle {
        id: descriptionBox

        objectName: "descriptionBox"
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        anchors.verticalCenter: parent.verticalCenter
        width: 250
        height: Metrics.referenceHeight / 3
        transformOrigin: Item.Left
        scale: Metrics.widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        TavikLabel {
            objectName: "shortText"
            anchors.fill: parent
            anchors.margins: 10
            text: overviewRoot.scenarioTexts(radioGroup.lastScenario).short
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font.pointSize: 11
        }

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: descriptionBox.border.width + 4
            spacing: 5

            TavikButton {
                id: showDetailsButton

                objectName: "showDetailsButton"
                width: parent.width
                text: qsTr("In Detail")
                checkable: true
            }

            TavikButton {
                id: referenceLineButton

                objectName: "referenceLineButton"
                width: parent.width
                text: qsTr("Reference Line")
                checkable: true
            }

        }

    }

    Rectangle {
        id: navigation

        objectName: "navigation"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin
        width: navigationTitle.width + 30
        height: navigationColumn.height + 30
        transformOrigin: Item.BottomRight
        scale: Metrics.widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        Column {
            id: navigationColumn

            x: 15
            y: 15
            width: navigationTitle.width
            spacing: 5

            TavikLabel {
                id: navigationTitle

                text: qsTr("Further Scenarios")
                font.pointSize: 20
                font.bold: true
            }

            Repeater {
                model: Navigator.scenarios

                TavikButton {
                    objectName: "scenarioButton_" + modelData.id
                    width: parent.width
                    text: qsTranslate("overview", modelData.title)
                    onClicked: Navigator.open(modelData.id)
                }

            }

        }

    }

    Rectangle {
        id: legend

        objectName: "legend"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin
        anchors.left: parent.left
        anchors.leftMargin: Metrics.signetWidth * Metrics.widgetScale + 2 * Metrics.horizontalMargin
        width: Metrics.referenceWidth / 5
        height: Metrics.referenceHeight / 12
        transformOrigin: Item.BottomLeft
        scale: Metrics.widgetScale
        radius: 10
        border.width: 2
        color: TavikTheme.backgroundLightGrey

        Column {
            anchors.centerIn: parent
            spacing: 5

            TavikLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Legend")
                font.bold: true
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Metrics.referenceWidth / 6
                height: 1
                color: "black"
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20

                Repeater {
                    model: [{
                        "text": qsTr("Coach"),
                        "size": 7,
                        "colour": TavikTheme.teaserGreen
                    }, {
                        "text": qsTr("Station"),
                        "size": 10,
                        "colour": TavikTheme.teaserYellow
                    }, {
                        "text": qsTr("Switch"),
                        "size": 10,
                        "colour": "white"
                    }]

                    Row {
                        spacing: 5

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: modelData.size
                            height: modelData.size
                            radius: modelData.size / 2
                            color: modelData.colour
                            border.color: "black"
                        }

                        TavikLabel {
                            text: modelData.text
                            font.pointSize: 12
                        }

                    }

                }

            }

        }

    }

    TextOverlay {
        objectName: "detailsOverlay"
        z: 1000
        panelWidth: 0.5 * Metrics.referenceWidth
        panelHeight: 0.75 * Metrics.referenceHeight
        textPointSize: 14
        textGap: 0
        textBaseUrl: Qt.resolvedUrl("overview/")
        visible: showDetailsButton.checked
        title: radioGroup.checkedButton ? radioGroup.checkedButton.text : ""
        // Read and laid out only while shown: hidden, the page would lay out a page of rich text
        // for its first frame that nobody sees.
        text: visible ? fileReader.readFile(overviewRoot.scenarioTexts(radioGroup.lastScenario).url) : ""
        onDismissed: showDetailsButton.checked = false
    }

    TextOverlay {
        objectName: "referenceLineOverlay"
        z: 2000
        panelWidth: 0.5 * Metrics.referenceWidth
        panelHeight: 0.75 * Metrics.referenceHeight
        textPointSize: 14
        textGap: 0
        textBaseUrl: Qt.resolvedUrl("overview/")
        visible: referenceLineButton.checked
        title: qsTr("Reference Line")
        text: visible ? fileReader.readFile(Language.localized(":/gui/overview/reference-line.html")) : ""
        onDismissed: referenceLineButton.checked = false
    }

    TavikButton {
        objectName: "showInfoButton"
        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1.5 * Metrics.verticalMargin + navigation.height * Metrics.widgetScale
        width: navigation.width
        transformOrigin: Item.BottomRight
        scale: Metrics.widgetScale
        text: qsTr("Show Info")
        onClicked: scenarioDescription.open()
    }

    ScenarioDescription {
        id: scenarioDescription

        objectName: "scenarioDescription"
        z: 2000
        visible: !Navigator.overviewTextRead && !Navigator.attractScreenShown
        title: qsTr("Map of Germany")
        descriptionURL: ":/gui/overview/description.html"
        onOpened: speedSlider.current = 0
        onClosed: {
            speedSlider.current = 5;
            Navigator.overviewTextRead = true;
        }
    }

    ButtonGroup {
        id: radioGroup

        property int lastScenario: 0

        exclusive: true
        onClicked: {
            if (button.scenario !== lastScenario) {
                lastScenario = button.scenario;
                overviewModel.setScenario(button.scenario);
            }
        }
    }

    Column {
        objectName: "scenarioButtons"
        anchors.top: parent.top
        anchors.topMargin: Metrics.verticalMargin
        anchors.left: parent.left
        anchors.leftMargin: Metrics.horizontalMargin
        z: 1500
        width: 250
        transformOrigin: Item.TopLeft
        scale: Metrics.widgetScale
        spacing: 5

        Repeater {
            // Marked here, translated in the delegate, so that a language switch keeps the model and
            // with it the checked scenario.
            model: [QT_TR_NOOP("Conventional Trains"), QT_TR_NOOP("Single Slip Coaching"), QT_TR_NOOP("Double Slip Coaching")]

            TavikButton {
                readonly property int scenario: index

                width: parent.width
                text: qsTr(modelData)
                checkable: true
                checked: scenario === radioGroup.lastScenario
                ButtonGroup.group: radioGroup
            }

        }

    }

}
