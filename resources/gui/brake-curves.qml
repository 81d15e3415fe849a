import QtQuick 2.15
import App 1.0
import QtCharts 2.14
import "theme"
import "components"
import "scenario"
import "brake-curves"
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
    property real siMaxBrakePower: maxBrakePower * 1e+06
    property real trainLength: trainLengthSlider.current
    property var curveOne: brakeCurve(0, 0)
    property var curveTwo: brakeCurve(siSpeedInaccuracy, positionInaccuracy + trainLength)
    property real startCurveOne: 0
    property real endConstSpeed: 0
    property real relativeBrakingDistance: endConstSpeed - startCurveOne + positionInaccuracy
    property real absoluteBrakingDistance: endConstSpeed - trainLength
    readonly property color bandColor: "#00FF00"
    readonly property color secondColor: "#FF0000"
    readonly property color firstColor: "#0000FF"
    readonly property color previousColor: "#99000000"
    // The lines the chart draws, as points (position in m, speed in km/h).
    property var drawnOne: []
    property var drawnTwo: []
    property var drawnBand: []
    // Where the axes end by the current setting; the axes shown follow them when no handle is held.
    property real positionEnd: 1
    property real speedEnd: 1
    // The shown ends: held while a handle is dragged, so that the visitor sees the distance grow or
    // shrink against a fixed scale, and moved to the new ends when the drag ends.
    property real shownPositionEnd: 1
    property real shownSpeedEnd: 1
    // Whether a handle of the slider grid is held.
    readonly property bool dragging: Array.prototype.some.call(sliderGrid.children, (slider) => {
        return slider.pressed;
    })
    // The lines as the last change left them, and those of the setting before it, which stay on
    // the chart as outlines until the next change.
    property var settled: null
    property var previous: ({
        "one": [],
        "two": [],
        "band": []
    })
    property bool changing: false

    // About fifty points per curve keep the chart cheap to redraw while a handle is dragged.
    // A braking run at the set power from the set speed.
    function brakeCurve(speedInaccuracy, positionOffset) {
        return Calc.calculateBrakeCurve(siMaxBrakePower, Calc.TOTAL_MASS, siSpeed, speedInaccuracy, positionOffset);
    }

    function thinned(curve) {
        const count = curve.positions.length;
        const step = Math.max(1, Math.floor(count / 50));
        const points = [];
        for (let i = 0; i < count; i += step) {
            points.push(Qt.point(curve.positions[i], curve.speeds[i] * 3.6));
        }
        return points;
    }

    function updateCurveOne() {
        drawnOne = thinned(curveOne);
        startCurveOne = curveOne.positions[0];
        noteChange();
    }

    function updateCurveTwo() {
        drawnTwo = thinned(curveTwo);
        updateConstantSpeed();
    }

    function updateConstantSpeed() {
        const maxSpeed = curveTwo.speeds[0];
        const start = curveTwo.positions[0];
        const end = start + maxSpeed * delay;
        drawnBand = [Qt.point(start, maxSpeed * 3.6), Qt.point(end, maxSpeed * 3.6)];
        positionEnd = end;
        speedEnd = maxSpeed * 3.6;
        endConstSpeed = end;
        noteChange();
    }

    function currentLines() {
        return {
            "one": drawnOne,
            "two": drawnTwo,
            "band": drawnBand
        };
    }

    // A change runs from the first new line to the release of the handle, or to the end of the
    // event that made it when no handle is held; one slider move changes several lines.
    function noteChange() {
        if (settled === null)
            return ;

        if (!changing) {
            changing = true;
            previous = settled;
        }
        if (!dragging)
            Qt.callLater(endChange);

    }

    function endChange() {
        if (dragging)
            return ;

        changing = false;
        settled = currentLines();
        rescale();
    }

    function rescale() {
        rescaling.stop();
        if (shownPositionEnd === positionEnd && shownSpeedEnd === speedEnd)
            return ;

        rescaling.start();
    }

    title: qsTr("Brake Curves")
    descriptionURL: ":/gui/brake-curves/description.html"
    showInfoButton.objectName: "infoButton"
    onCurveOneChanged: updateCurveOne()
    onCurveTwoChanged: updateCurveTwo()
    onDelayChanged: updateConstantSpeed()
    onDraggingChanged: {
        if (dragging)
            rescaling.stop();
        else if (changing)
            endChange();
    }
    Component.onCompleted: {
        updateCurveOne();
        updateCurveTwo();
        shownPositionEnd = positionEnd;
        shownSpeedEnd = speedEnd;
        settled = currentLines();
    }

    ParallelAnimation {
        id: rescaling

        NumberAnimation {
            target: brakeCurvesRoot
            property: "shownPositionEnd"
            to: brakeCurvesRoot.positionEnd
            duration: 500
            easing.type: Easing.InOutQuad
        }

        NumberAnimation {
            target: brakeCurvesRoot
            property: "shownSpeedEnd"
            to: brakeCurvesRoot.speedEnd
            duration: 500
            easing.type: Easing.InOutQuad
        }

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
        readonly property real underInputs: (0.5 * Metrics.verticalMargin + inputs.height) * Metrics.widgetScale

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: infoRow.underInputs + inputs.anchors.topMargin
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

    Row {
        id: legend

        readonly property real swatchSize: 14 * Metrics.widgetScale

        objectName: "legend"
        anchors.horizontalCenter: curveChart.horizontalCenter
        anchors.top: curveChart.top
        anchors.topMargin: 10 * Metrics.widgetScale
        z: 1
        spacing: 16 * Metrics.widgetScale

        // "Both Trains Braking" is where the first train's area lies over the second's.
        Repeater {
            model: [{
                "text": qsTr("Second Train Reaction Delay Phase\u00A0\u00A0\u00A0"),
                "colors": [brakeCurvesRoot.bandColor]
            }, {
                "text": qsTr("Second Train Braking Phase\u00A0\u00A0\u00A0"),
                "colors": [brakeCurvesRoot.secondColor]
            }, {
                "text": qsTr("First Train Braking Phase"),
                "colors": [brakeCurvesRoot.firstColor]
            }, {
                "text": qsTr("Both Trains Braking"),
                "colors": [brakeCurvesRoot.secondColor, brakeCurvesRoot.firstColor]
            }, {
                "text": qsTr("Previous Setting"),
                "colors": []
            }]

            Row {
                spacing: 4 * Metrics.widgetScale

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: legend.swatchSize
                    height: legend.swatchSize

                    Repeater {
                        model: modelData.colors

                        Rectangle {
                            anchors.fill: parent
                            color: modelData
                            opacity: 0.5
                        }

                    }

                    Rectangle {
                        anchors.fill: parent
                        visible: modelData.colors.length > 0
                        color: "transparent"
                        border.color: "black"
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        visible: modelData.colors.length === 0
                        width: parent.width
                        height: 2 * Metrics.widgetScale
                        color: brakeCurvesRoot.previousColor
                    }

                }

                TavikLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.text
                    font.family: "Arial"
                    font.pointSize: 14 * Metrics.widgetScale
                }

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
        legend.visible: false
        margins.top: legend.height + 2 * legend.anchors.topMargin

        ValueAxis {
            id: positionAxis

            objectName: "positionAxis"
            titleText: qsTr("X \u2013 Position [m]")
            reverse: true
            labelFormat: "%.0f"
            min: 0
            max: brakeCurvesRoot.shownPositionEnd
            titleFont: Qt.font({
                "family": "Arial",
                "pointSize": 14 * Metrics.widgetScale
            })
            labelsFont: Qt.font({
                "family": "Arial",
                "pointSize": 12 * Metrics.widgetScale
            })
        }

        ValueAxis {
            id: speedAxis

            objectName: "speedAxis"
            titleText: qsTr("Y \u2013 Speed [km/h]")
            labelFormat: "%.0f"
            min: 0
            max: brakeCurvesRoot.shownSpeedEnd
            titleFont: Qt.font({
                "family": "Arial",
                "pointSize": 14 * Metrics.widgetScale
            })
            labelsFont: Qt.font({
                "family": "Arial",
                "pointSize": 12 * Metrics.widgetScale
            })
        }

        // Holds the axes; the curves are drawn by the plot over the chart.
        LineSeries {
            axisX: positionAxis
            axisY: speedAxis
        }

    }

    CurvePlot {
        id: curvePlot

        objectName: "curvePlot"
        x: curveChart.x + curveChart.plotArea.x
        y: curveChart.y + curveChart.plotArea.y
        width: curveChart.plotArea.width
        height: curveChart.plotArea.height
        positionEnd: brakeCurvesRoot.shownPositionEnd
        speedEnd: brakeCurvesRoot.shownSpeedEnd
        band: brakeCurvesRoot.drawnBand
        second: brakeCurvesRoot.drawnTwo
        first: brakeCurvesRoot.drawnOne
        previousBand: brakeCurvesRoot.previous.band
        previousSecond: brakeCurvesRoot.previous.two
        previousFirst: brakeCurvesRoot.previous.one
        bandColor: brakeCurvesRoot.bandColor
        secondColor: brakeCurvesRoot.secondColor
        firstColor: brakeCurvesRoot.firstColor
        previousColor: brakeCurvesRoot.previousColor
    }

}
