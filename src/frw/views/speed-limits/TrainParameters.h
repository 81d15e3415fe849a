#pragma once

#include <cstdint>

namespace frw::speedlimits {

/** Properties shared by every train unit of a run; the defaults match the shipped data file. */
struct TrainParameters {
    std::uint8_t wagons = 4;
    double vctsMinDistance = 120; // m
    double length = 200; // m, one unit
    double acceleration = 1; // m/s²
    double deceleration = -1; // m/s², negative
};

} // namespace frw::speedlimits
