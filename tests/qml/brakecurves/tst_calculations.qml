import QtQuick 2.15
import QtTest 1.15
import "qrc:/gui/brake-curves/calculations.js" as Calc

TestCase {
    function test_mass() {
        compare(Calc.TOTAL_MASS, 444000);
    }

    // Below a speed that depends on the power the comfort cap decides, above it the power does.
    function test_deceleration_data() {
        return [{
            "tag": "14 MW at 200 km/h, power-limited",
            "power": 1.4e+07,
            "speed": 200,
            "expected": -0.635
        }, {
            "tag": "10 MW just below 105 km/h, capped",
            "power": 1e+07,
            "speed": 104,
            "expected": -0.8
        }, {
            "tag": "10 MW just above 105 km/h",
            "power": 1e+07,
            "speed": 106,
            "expected": undefined
        }, {
            "tag": "14 MW just below 150 km/h, capped",
            "power": 1.4e+07,
            "speed": 149,
            "expected": -0.8
        }, {
            "tag": "14 MW just above 150 km/h",
            "power": 1.4e+07,
            "speed": 151,
            "expected": undefined
        }, {
            "tag": "18 MW just below 199 km/h, capped",
            "power": 1.8e+07,
            "speed": 198,
            "expected": -0.8
        }, {
            "tag": "18 MW just above 199 km/h",
            "power": 1.8e+07,
            "speed": 200,
            "expected": undefined
        }];
    }

    function test_deceleration(data) {
        const velocity = data.speed / 3.6;
        const d = Calc.deceleration(data.power, Calc.TOTAL_MASS, velocity);
        if (data.expected === undefined) {
            verify(d > -Calc.MAX_DECELERATION, d);
            fuzzyCompare(d, -Calc.acceleration(data.power, Calc.TOTAL_MASS, velocity), 1e-12);
        } else {
            fuzzyCompare(d, data.expected, 0.001);
        }
    }

    function test_curve_data() {
        return [{
            "tag": "200 km/h, 14 MW",
            "power": 1.4e+07,
            "speed": 200,
            "speedInaccuracy": 0,
            "offset": 0,
            "samples": 7180,
            "distance": 2047.9
        }, {
            "tag": "30 km/h, 14 MW",
            "power": 1.4e+07,
            "speed": 30,
            "speedInaccuracy": 0,
            "offset": 0,
            "samples": 1043,
            "distance": 43.4
        }, {
            "tag": "360 km/h + 20 m/s, 10 MW, offset 800 m",
            "power": 1e+07,
            "speed": 360,
            "speedInaccuracy": 20,
            "offset": 800,
            "samples": 23353,
            "distance": 15823.8
        }];
    }

    function test_curve(data) {
        const initial = data.speed / 3.6 + data.speedInaccuracy;
        const speed = data.speed / 3.6;
        const curve = Calc.calculateBrakeCurve(data.power, Calc.TOTAL_MASS, speed, data.speedInaccuracy, data.offset);
        const n = curve.positions.length;
        compare(n, data.samples);
        compare(curve.speeds.length, n);
        compare(curve.speeds[0], initial);
        fuzzyCompare(curve.positions[0] - data.offset, data.distance, 0.1);
        compare(curve.positions[n - 1], data.offset);
        // Standstill is the first sample at or below zero; only that last step may overshoot.
        verify(curve.speeds[n - 1] <= 0);
        verify(curve.speeds[n - 2] > 0);
        for (let i = 1; i < n - 1; ++i) {
            if (!(curve.positions[i] <= curve.positions[i - 1] && curve.speeds[i] < curve.speeds[i - 1]))
                fail("curve does not fall monotonically at sample " + i);

        }
    }

    function test_defaults() {
        const implicit = Calc.calculateBrakeCurve(1.4e+07, Calc.TOTAL_MASS, 50);
        const explicit = Calc.calculateBrakeCurve(1.4e+07, Calc.TOTAL_MASS, 50, 0, 0);
        compare(implicit.positions, explicit.positions);
        compare(implicit.speeds, explicit.speeds);
    }

    function test_standstill() {
        const curve = Calc.calculateBrakeCurve(1.4e+07, Calc.TOTAL_MASS, 0);
        compare(curve.positions, [0]);
        compare(curve.speeds, [0]);
    }

    name: "BrakeCurveCalculations"
}
