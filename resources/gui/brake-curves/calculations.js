.pragma library

// Braking model of the Brake Curves scene, in SI units throughout.
// Names are declared const, functions included: the script engine looks up a library's var and
// function names far more slowly, and the integration loop reads them tens of thousands of times
// per slider move.

const MAX_DECELERATION = 0.8;
const EMPTY_MASS = 384000;
const AVERAGE_PASSENGER_WEIGHT = 75;
const NAM_PASSENGERS = 800;
const TOTAL_MASS = EMPTY_MASS + NAM_PASSENGERS * AVERAGE_PASSENGER_WEIGHT;

// Running resistance A + B v + C v² (Davis equation).
const davisCoefficientA = 5499.878;
const davisCoefficientB = 0;
const davisCoefficientC = 7.936942;

const STEP_SIZE = 0.01;

// Magnitude of the deceleration that brake power and running resistance give at this speed.
const acceleration = function (power, mass, velocity) {
    return (power + davisCoefficientA * velocity + davisCoefficientB * velocity * velocity
            + davisCoefficientC * velocity * velocity * velocity) / (mass * velocity);
};

// Signed deceleration, capped for passenger comfort and adhesion.
const deceleration = function (power, mass, velocity) {
    return -Math.min(acceleration(power, mass, velocity), MAX_DECELERATION);
};

// Integrates one braking run to standstill. Positions count the distance still to go to the
// stopping point plus positionInaccuracy, so the first one is the braking distance plus the offset.
const calculateBrakeCurve = function (power, mass, velocity, velocityInaccuracy,
                                       positionInaccuracy) {
    if (velocityInaccuracy === undefined)
        velocityInaccuracy = 0;
    if (positionInaccuracy === undefined)
        positionInaccuracy = 0;

    let speed = velocity + velocityInaccuracy;
    let position = 0;
    const positions = [0];
    const speeds = [speed];
    while (speed > 0) {
        speed += deceleration(power, mass, speed) * STEP_SIZE;
        // The speed just updated moves the train; the figures of the scene depend on this order.
        position += speed * STEP_SIZE;
        positions.push(position);
        speeds.push(speed);
    }

    const end = position;
    for (let i = 0; i < positions.length; ++i)
        positions[i] = end - positions[i] + positionInaccuracy;

    return { "positions": positions, "speeds": speeds };
};
