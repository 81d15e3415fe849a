import QtQuick 2.15
import "qrc:/gui/components"
import "qrc:/gui/theme"

// The shared components as a scenario page holds them.
Item {
    id: page

    property alias speedSlider: speedSlider
    property alias checkedButton: checkedButton
    property alias description: description
    property alias returnButton: returnButton

    ValueSlider {
        id: speedSlider

        x: 100
        y: 100
        width: 300
        title: "Speed"
        unit: "km/h"
        start: 0
        end: 300
        step: 10
        current: 200
    }

    TavikButton {
        id: checkedButton

        x: 100
        y: 300
        checkable: true
        checked: true
        text: "Checked"
    }

    ScenarioDescription {
        id: description

        title: "Brake Curves"
        descriptionURL: ":/data/legal.html"
    }

    ReturnToOverviewButton {
        id: returnButton

        anchors.right: parent.right
        anchors.rightMargin: Metrics.horizontalMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.verticalMargin
    }

}
