#pragma once

#include "frw/views/speed-limits/Route.h"
#include "frw/views/speed-limits/TrainParameters.h"

#include <QString>

namespace frw::speedlimits {

/** Everything the speed-limits data file holds. */
struct SpeedLimitsData {
    TrainParameters trainParameters;
    Route route;
};

/** Reads a speed-limits data file of the bundle. Each path is parsed once per process; later calls
 *  return copies. Fails with an io::DataError naming the file and the entry at fault; a failed
 *  read is not remembered. */
SpeedLimitsData loadSpeedLimitsData(const QString& path);

} // namespace frw::speedlimits
