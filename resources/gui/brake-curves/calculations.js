.pragma library

// Braking model of the Brake Curves scene, in SI units throughout.

var MAX_DECELERATION = 0.8;
var EMPTY_MASS = 384000;
var AVERAGE_PASSENGER_WEIGHT = 75;
var NAM_PASSENGERS = 800;
var TOTAL_MASS = EMPTY_MASS + NAM_PASSENGERS * AVERAGE_PASSENGER_WEIGHT;

// Running resistance A + B v + C v² (Davis equation).
var davisCoefficientA = 5499.878;
var davisCoefficientB = 0;
var davisCoefficientC = 7.936942;

var STEP_SIZE = 0.01;

// Magnitude of the deceleration that brake power and running resistance give at this speed.
function acceleration(power, mass, velocity) {
    return (power + davisCoefficientA * velocity + davisCoefficientB * velocity * velocity
            + davisCoefficientC * velocity * velocity * velocity) / (mass * velocity);
}

// Signed deceleration, capped for passenger comfort and adhesion.
function deceleration(power, mass, velocity) {
    return -Math.min(acceleration(power, mass, velocity), MAX_DECELERATION);
}

// Integrates one braking run to standstill. Positions count the distance still to go to the
// stopping point plus positionInaccuracy, so the first one is the braking distance plus the offset.
function calculateBreakCurve(power, mass, velocity, velocityInaccuracy, positionInaccuracy) {
    if (velocityInaccuracy === undefined)
        velocityInaccuracy = 0;
    if (positionInaccuracy === undefined)
        positionInaccuracy = 0;

    var speed = velocity + velocityInaccuracy;
    var position = 0;
    var positions = [0];
    var speeds = [speed];
    while (speed > 0) {
        speed += deceleration(power, mass, speed) * STEP_SIZE;
        // The speed just updated moves the train; the figures of the scene depend on this order.
        position += speed * STEP_SIZE;
        positions.push(position);
        speeds.push(speed);
    }

    var end = position;
    for (var i = 0; i < positions.length; ++i)
        positions[i] = end - positions[i] + positionInaccuracy;

    return { "positions": positions, "speeds": speeds };
}
