#pragma once

#include "frw/views/speed-limits/Route.h"
#include "frw/views/speed-limits/TrainState.h"

namespace frw::speedlimits {

/** What the Speed Limits story tells, read from a train's state: its front reaching a section
 *  with a lower limit, its rear leaving a section for one with a higher limit (the MCTS waits for
 *  its whole length, a VCTS unit only for its own), and coming to rest at the station. Each gives
 *  the simulated seconds until the event, infinity when none is ahead; a train is taken to keep
 *  its speed on the way, which errs on the early side where it brakes. */
struct StoryEvents {
    const Route& route;
    double deceleration; // m/s², negative

    double secondsToLimitChange(const TrainState& train) const;
    /** stopPosition: where the train's front comes to rest, in km. */
    double secondsToRest(const TrainState& train, double stopPosition) const;
};

} // namespace frw::speedlimits
