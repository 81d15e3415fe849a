#pragma once

#include <QString>

namespace art {

/**
 * Composes the pictures under root as the scenes place them (speed-limits and slip-coaching
 * views) and three tiles of each layer side by side, into folder, to look at seams and fit.
 */
void writePreviews(const QString& root, const QString& folder);

}
