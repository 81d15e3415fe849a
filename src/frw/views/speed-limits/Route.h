#pragma once

#include "frw/views/speed-limits/RouteSection.h"

#include <map>
#include <utility>
#include <vector>

namespace frw::speedlimits {

/** The sections of a route keyed by their start (km), ascending. */
struct Route {
    Route() = default;
    /** Lays the sections end to end in the given order; see the note on zero-length sections. */
    explicit Route(const std::vector<RouteSection>& sectionsInOrder);

    double totalLength = 0; // km
    std::map<double, RouteSection> sections;
};

bool operator==(const RouteSection& a, const RouteSection& b);
bool operator==(const Route& a, const Route& b);

/** The section that governs a position: the one starting at or before it, or the first one when
 *  the position lies before the route. Throws std::out_of_range on a route without sections. */
const RouteSection& sectionAt(const Route& route, double position);

/** The first section starting strictly after a position, or the last one when there is none.
 *  Throws std::out_of_range on a route without sections. */
const std::pair<const double, RouteSection>& sectionAfter(const Route& route, double position);

} // namespace frw::speedlimits
