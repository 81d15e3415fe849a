#pragma once

#include "frw/views/overview/TrackNode.h"

#include <string>

namespace frw::overview {

/** A directed segment of the network; positions on it run from 0 at start to length at end. */
struct TrackEdge {
    std::string id;
    TrackNode start;
    TrackNode end;
    double length = 0.0;
};

} // namespace frw::overview
