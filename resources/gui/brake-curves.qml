import QtQuick 2.15
import App 1.0
import QtCharts 2.14
import "theme"
import "components"
import "scenario"
import "brake-curves/calculations.js" as Calc

// How far a following train must stay behind a leading one so that both can brake from the
// same speed; every slider change recomputes what it affects at once.
ScenarioPage {
    id: brakeCurvesRoot

    property real delay: delaySlider.current
    property real speed: speedSlider.current
    property real siSpeed: speed / 3.6
    property real speedInaccuracy: speedInaccuracySlider.current
    // The following train may overestimate while the leading one underestimates its speed.
    property real siSpeedInaccuracy: 2 * speedInaccuracy / 3.6
    property real positionInaccuracy: positionInaccuracySlider.current
    property real maxBrakePower: brakePowerSlider.current
    property real siMaxBrakePower: maxBrakePower * 1000000
    property real trainLength: trainLengthSlider.current
    property var curveOne: Calc.calculateBrakeCurve(siMaxBrakePower, Calc.TOTAL_MASS, siSpeed)
    property var curveTwo: Calc.calculateBrakeCurve(siMaxBrakePower, Calc.TOTAL_MASS, siSpeed,
                                                    siSpeedInaccuracy,
                                                    positionInaccuracy + trainLength)
    property real startCurveOne: 0
    property real endConstSpeed: 0
    property real relativeBrakingDistance: endConstSpeed - startCurveOne + positionInaccuracy
    property real absoluteBrakingDistance: endConstSpeed - trainLength

    // About fifty points per curve keep the chart cheap to redraw while a handle is dragged.
    function drawCurve(line, curve) {
        line.clear();
        const count = curve.positions.length;
        const step = Math.max(1, Math.floor(count / 50));
        for (let i = 0; i < count; i += step)
            line.append(curve.positions[i], curve.speeds[i] * 3.6);
    }

    function updateCurveOne() {
        drawCurve(seriesOne.upperSeries, curveOne);
        startCurveOne = curveOne.positions[0];
    }

    function updateCurveTwo() {
        drawCurve(seriesTwo.upperSeries, curveTwo);
        updateConstantSpeed();
    }

    function updateConstantSpeed() {
        const line = seriesConstantSpeed.upperSeries;
        const maxSpeed = curveTwo.speeds[0];
        const start = curveTwo.positions[0];
        const end = start + maxSpeed * delay;
        line.clear();
        line.append(start, maxSpeed * 3.6);
        line.append(end, maxSpeed * 3.6);
        positionAxis.min = 0;
        positionAxis.max = end;
        speedAxis.min = 0;
        speedAxis.max = maxSpeed * 3.6;
        endConstSpeed = end;
    }

    title: qsTr("Brake Curves")
    descriptionURL: ":/gui/brake-curves/description.html"
    showInfoButton.objectName: "infoButton"
    onCurveOneChanged: updateCurveOne()
    onCurveTwoChanged: updateCurveTwo()
    onDelayChanged: updateConstantSpeed()
    Component.onCompleted: {
        updateCurveOne();
        updateCurveTwo();
    }

    Rectangle {
        id: inputs

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        // Its gap under the title is scaled once more than the margin it derives from.
        anchors.topMargin: Metrics.titleBottom + Metrics.verticalMargin * Metrics.widgetScale - Metrics.verticalMargin
        width: Metrics.referenceWidth - 2 * Metrics.horizontalMargin
        height: sliderGrid.height + Metrics.verticalMargin
        transformOrigin: Item.Top
        scale: Metrics.widgetScale
        color: TavikTheme.backgroundLightGrey
        border.color: "black"
        radius: 5

        Grid {
            id: sliderGrid

            readonly property real sliderWidth: width / 2 - spacing

            x: Metrics.horizontalMargin / 2
            y: Metrics.verticalMargin / 2
            width: parent.width - Metrics.horizontalMargin
            columns: 2
            spacing: 10

            ValueSlider {
                id: delaySlider

                objectName: "delaySlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Reaction Delay")
                unit: "s"
                start: 0
                end: 5
                current: 0
                step: 0.1
                tooltipText: qsTr("The worst-case reaction delay the second train may need to react to braking by the first train.")
            }

            ValueSlider {
                id: speedSlider

                objectName: "speedSlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Initial Speed")
                unit: "km/h"
                start: 30
                end: 360
                current: 200
                step: 10
                tooltipText: qsTr("Speed of both trains before the braking procedures.")
            }

            ValueSlider {
                id: speedInaccuracySlider

                objectName: "speedInaccuracySlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Speed Inaccuracy")
                unit: "km/h"
                start: 0
                end: 36
                current: 0
                step: 0.5
                tooltipText: qsTr("Inaccuracy of the onboard speed sensors.")
            }

            ValueSlider {
                id: positionInaccuracySlider

                objectName: "positionInaccuracySlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Position Inaccuracy")
                unit: "m"
                start: 0
                end: 500
                current: 0
                step: 10
                tooltipText: qsTr("Inaccuracy of the onboard position sensors.")
            }

            ValueSlider {
                id: brakePowerSlider

                objectName: "brakePowerSlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Max Brake Power")
                unit: "MW"
                start: 10
                end: 18
                current: 14
                step: 1
                tooltipText: qsTr("The maximum brake power of both trains.")
            }

            ValueSlider {
                id: trainLengthSlider

                objectName: "trainLengthSlider"
                width: sliderGrid.sliderWidth
                title: qsTr("Train Length")
                unit: "m"
                start: 0
                end: 300
                current: 150
                step: 20
                tooltipText: qsTr("Both trains are considered to have the same length.")
            }
        }
    }

    Row {
        id: infoRow

        readonly property real boxWidth: width / 2 - Metrics.horizontalMargin

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: (0.5 * Metrics.verticalMargin + inputs.height) * Metrics.widgetScale
                           + inputs.anchors.topMargin
        width: Metrics.referenceWidth - 2 * Metrics.horizontalMargin
        spacing: 2 * Metrics.horizontalMargin
        transformOrigin: Item.Top
        scale: Metrics.widgetScale

        Rectangle {
            width: infoRow.boxWidth
            height: relativeLabel.height + 6
            color: TavikTheme.backgroundLightGrey
            border.color: "black"
            radius: 5

            TavikLabel {
                id: relativeLabel

                objectName: "relativeLabel"
                anchors.centerIn: parent
                text: qsTr("Relative Braking Distance: %1").arg(Language.quantity(relativeBrakingDistance, 0, "m"))
                font.pointSize: 16
                font.bold: true
            }
        }

        Rectangle {
            width: infoRow.boxWidth
            height: absoluteLabel.height + 6
            color: TavikTheme.backgroundLightGrey
            border.color: "black"
            radius: 5

            TavikLabel {
                id: absoluteLabel

                objectName: "absoluteLabel"
                anchors.centerIn: parent
                text: qsTr("Absolute Braking Distance: %1").arg(Language.quantity(absoluteBrakingDistance, 0, "m"))
                font.pointSize: 16
                font.bold: true
            }
        }
    }

    ChartView {
        id: curveChart

        objectName: "curveChart"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: infoRow.height * Metrics.widgetScale + infoRow.anchors.topMargin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: showInfoButton.anchors.bottomMargin
        width: Metrics.referenceWidth * Metrics.widgetScale - Metrics.horizontalMargin
        antialiasing: true
        legend.font: Qt.font({ "family": "Arial", "pointSize": 14 * Metrics.widgetScale })

        ValueAxis {
            id: positionAxis

            titleText: qsTr("X \u2013 Position [m]")
            reverse: true
            labelFormat: "%.0f"
            titleFont: Qt.font({ "family": "Arial", "pointSize": 14 * Metrics.widgetScale })
            labelsFont: Qt.font({ "family": "Arial", "pointSize": 12 * Metrics.widgetScale })
        }

        ValueAxis {
            id: speedAxis

            titleText: qsTr("Y \u2013 Speed [km/h]")
            labelFormat: "%.0f"
            titleFont: Qt.font({ "family": "Arial", "pointSize": 14 * Metrics.widgetScale })
            labelsFont: Qt.font({ "family": "Arial", "pointSize": 12 * Metrics.widgetScale })
        }

        AreaSeries {
            id: seriesConstantSpeed

            name: qsTr("Second Train Reaction Delay Phase\u00A0\u00A0\u00A0")
            color: "#00FF00"
            opacity: 0.5
            axisX: positionAxis
            axisY: speedAxis
            upperSeries: LineSeries {}
        }

        AreaSeries {
            id: seriesTwo

            name: qsTr("Second Train Braking Phase\u00A0\u00A0\u00A0")
            color: "#FF0000"
            opacity: 0.5
            axisX: positionAxis
            axisY: speedAxis
            upperSeries: LineSeries {}
        }

        AreaSeries {
            id: seriesOne

            name: qsTr("First Train Braking Phase")
            color: "#0000FF"
            opacity: 0.5
            axisX: positionAxis
            axisY: speedAxis
            upperSeries: LineSeries {}
        }
    }
}
