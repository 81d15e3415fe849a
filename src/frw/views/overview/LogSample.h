#pragma once

#include <cstdint>
#include <string>

namespace frw::overview {

/** Where a train's head was at one moment of a position log. */
struct LogSample {
    std::int64_t timeMs = 0; ///< Replay time: the log's seconds after 1000.0, in milliseconds.
    std::string edge; ///< Id of the segment the head is on.
    double position = 0.0; ///< Distance of the head from the segment's start node.
};

} // namespace frw::overview
