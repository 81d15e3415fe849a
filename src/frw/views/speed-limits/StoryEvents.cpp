#include "StoryEvents.h"

#include <algorithm>
#include <limits>

namespace frw::speedlimits {

namespace {

    constexpr double never = std::numeric_limits<double>::infinity();

    double metresPerSecond(double kmh) { return kmh * 5 / 18; }

    /** Seconds until a point km ahead is reached at speed; never for one behind or at rest. */
    double secondsTo(double kmAhead, double speedMs)
    {
        return kmAhead > 0 && speedMs > 0 ? kmAhead * 1000 / speedMs : never;
    }

} // namespace

double StoryEvents::secondsToLimitChange(const TrainState& train) const
{
    const double v = metresPerSecond(train.speed);
    const double rear = train.position - train.length / 1000;
    double soonest = never;
    double previousLimit = route.sections.empty() ? 0 : route.sections.begin()->second.speedLimit;
    for (const auto& [start, section] : route.sections) {
        if (section.speedLimit < previousLimit)
            soonest = std::min(soonest, secondsTo(start - train.position, v));
        else if (section.speedLimit > previousLimit)
            soonest = std::min(soonest, secondsTo(start - rear, v));
        previousLimit = section.speedLimit;
    }
    return soonest;
}

double StoryEvents::secondsToRest(const TrainState& train, double stopPosition) const
{
    const double v = metresPerSecond(train.speed);
    if (v <= 0)
        return never;
    // Cruising to where braking for the stop begins, then braking to rest.
    const double braking = v * v / (2 * -deceleration);
    const double toStop = (stopPosition - train.position) * 1000;
    return std::max(toStop - braking, 0.0) / v + v / -deceleration;
}

} // namespace frw::speedlimits
