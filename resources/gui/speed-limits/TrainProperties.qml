import QtQuick 2.15
import "../components"

// Unit length and number of units of the next run.
Column {
    id: trainPropertiesRoot

    property real segmentLength: 50
    readonly property real trainLength: lengthSlider.current
    readonly property real numTrains: countSlider.current

    ValueSlider {
        id: lengthSlider

        objectName: "trainLengthSlider"
        width: trainPropertiesRoot.width
        title: qsTr("Train Length")
        unit: "m"
        tooltipText: qsTr("Here you can adjust the train length of each train unit.")
        start: 100
        current: 200
        end: 300
        step: trainPropertiesRoot.segmentLength
    }

    ValueSlider {
        id: countSlider

        objectName: "numTrainsSlider"
        width: trainPropertiesRoot.width
        title: qsTr("Number of Units")
        unit: ""
        tooltipText: qsTr("Here you can adjust the number of train units per train set.")
        start: 2
        current: 4
        end: 6
        step: 1
    }

}
