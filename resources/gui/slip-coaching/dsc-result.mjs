// What a finished double slip-coaching run showed, for its result card: the train divides so that
// each part fits the short platforms, and the long section leads the re-formed train.
import { HEADWAY, LONG_TRAIN_LENGTH, SHORT_TRAIN_LENGTH, TARGET_SPEED } from "./simulation-dsc.mjs";

// What the station's platforms offer, as the narration says.
export const PLATFORM_LENGTH = 400;

export function resultFigures(run) {
    const shortUnits = [run.trainB, run.trainC, run.trainD];
    const shortUnitsLength = shortUnits.length * SHORT_TRAIN_LENGTH;
    return {
        // The virtually coupled train the run starts with, a headway between its parts.
        trainLength: LONG_TRAIN_LENGTH + shortUnitsLength + shortUnits.length * HEADWAY,
        // The short units stand nose to tail at the platform.
        shortUnitsLength: shortUnitsLength,
        longSectionLength: LONG_TRAIN_LENGTH,
        platformLength: PLATFORM_LENGTH,
        stopTime: run.stopTime,
        // From the front short unit to the long section's rear, at the end of the run.
        closingGap: run.trainA.position - LONG_TRAIN_LENGTH - run.trainD.position,
        speedKmh: TARGET_SPEED * 3.6
    };
}
