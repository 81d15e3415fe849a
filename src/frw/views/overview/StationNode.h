#pragma once

#include "frw/views/overview/Coordinate.h"

#include <string>

namespace frw::overview {

/** A station node as the map labels it. */
struct StationNode {
    std::string name;
    std::string shortName; ///< Empty when the station has no label.
    Coordinate coordinate;
    bool displayName = false;
    bool showLeft = false;
};

} // namespace frw::overview
