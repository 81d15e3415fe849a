#pragma once

#include "frw/views/overview/Coordinate.h"

#include <string>

namespace frw::overview {

/** One node of the network: station, switch, junction or approach point. */
struct TrackNode {
    std::string name;
    Coordinate coordinate;
};

} // namespace frw::overview
