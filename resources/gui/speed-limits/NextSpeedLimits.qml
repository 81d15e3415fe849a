import QtQuick 2.15
import "../components"

// One slider per section of the next run's route; each writes its section's limit back.
Column {
    id: nextSpeedLimitsRoot

    property var track

    Repeater {
        model: nextSpeedLimitsRoot.track

        Row {
            width: nextSpeedLimitsRoot.width / 2

            ValueSlider {
                objectName: "sectionSlider" + index
                width: parent.width
                title: qsTr("Section %1").arg(index + 1)
                unit: "km/h"
                tooltipText: qsTr("Here you can vary the speed that should apply on the respective section of the route.")
                start: minSpeed
                current: speedLimit
                end: maxSpeed
                step: 10
                onCurrentChanged: model.speedLimit = current
            }

        }

    }

}
