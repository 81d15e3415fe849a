#pragma once

namespace frw::speedlimits {

/** One train on the route: the MCTS or one VCTS unit. */
struct TrainState {
    double position = 0; // km, front of the train; negative while waiting behind the start
    double speed = 0; // km/h
    double length = 0; // m
};

} // namespace frw::speedlimits
