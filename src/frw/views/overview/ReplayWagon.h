#pragma once

#include "frw/views/overview/Coordinate.h"

#include <cstdint>

namespace frw::overview {

/** One wagon of a replayed train; index 0 is next to the head. */
struct ReplayWagon {
    std::uint32_t index = 0;
    Coordinate position;
};

} // namespace frw::overview
