#pragma once

namespace frw::speedlimits {

/** One section of the route, as written in the data file. */
struct RouteSection {
    double length = 0; // km
    double speedLimit = 0; // km/h
    double min = 0; // km/h, lowest limit the visitor may choose
    double max = 0; // km/h, highest limit the visitor may choose
};

} // namespace frw::speedlimits
