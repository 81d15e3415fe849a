// What the close-up of a double slip-coaching run shows: the event its narration tells now, read
// from the run's own state alone. The answer names the event and lists stretches of line (metres,
// with the caption key of what lies in them), the fullest first, each inside the one before: the
// panel shows the first that fits it. The whole formation has no smaller stand-in: where it does not fit, the strip shows it.
import { LONG_TRAIN_LENGTH, SHORT_TRAIN_LENGTH, Track } from "./simulation-dsc.mjs";

// The long section's last two cars, which unit 2 closes up to.
const LAST_CARS_LENGTH = 42;

// The narrated events, one per narration entry in the order the run tells them.
export const Events = Object.freeze([
    "formation", "separation", "rearSlows", "brakesForSwitch", "frontStops", "rearToSecondTrack",
    "longDeparts", "switchTurns", "virtualCoupling", "coupledAgain", "end"
]);

// The stretch of line that holds all the given ranges ([from, to] in metres).
function around(caption, ...ranges) {
    return {
        caption: caption,
        from: Math.min(...ranges.map(range => range[0])),
        to: Math.max(...ranges.map(range => range[1]))
    };
}

export function closeUpSubject(run) {
    const a = [run.trainA.position - LONG_TRAIN_LENGTH, run.trainA.position];
    const unit = train => [train.position - SHORT_TRAIN_LENGTH, train.position];
    const b = unit(run.trainB);
    const c = unit(run.trainC);
    const d = unit(run.trainD);
    const at = meter => [meter, meter];
    const longSection = around("longSection", a);
    const unit2 = around("unit2", d);
    // Before the first entry shows, the first entry's picture.
    const event = Events[Math.max(run.infoTextIndex - 1, 0)];
    const answer = stretches => ({ event: event, stretches: stretches });
    switch (event) {
    case "separation":
        return answer([around("longSectionUnit4", a, b), longSection]);
    case "rearSlows":
        return answer([longSection]);
    case "brakesForSwitch":
        return answer([around("longSectionSwitch", a, at(Track.entrySwitch)), longSection]);
    case "frontStops":
        return answer([around("frontSectionStation", b, c, d, at(Track.station)),
                       around("unit2Station", d, at(Track.station)), unit2]);
    case "rearToSecondTrack":
        return answer([around("longSectionStation", a, at(Track.station)), longSection]);
    case "longDeparts":
        return answer([around("longSectionLeaving", a, b), longSection]);
    case "switchTurns":
        return answer([around("mergingSwitchSections", b, c, d, at(Track.exitSwitch)),
                       around("mergingSwitchUnit2", d, at(Track.exitSwitch)), unit2]);
    case "virtualCoupling":
        return answer([around("unit2ClosingUp", d, [a[0], a[0] + LAST_CARS_LENGTH]), unit2]);
    default:
        return answer([around("coupledTrain", a, b, c, d)]);
    }
}
