/*
 * Fuzzes loadSpeedLimitsData through a file; a std::exception it throws ends the run normally.
 */
#include "FuzzLoader.h"

#include "frw/views/speed-limits/SpeedLimitsData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return loadFuzzInput(
        data, size, [](const QString& path) { frw::speedlimits::loadSpeedLimitsData(path); });
}
