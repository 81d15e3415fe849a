#include "Route.h"

#include <stdexcept>

namespace frw::speedlimits {

namespace {

    void requireSections(const Route& route)
    {
        // Both look-ups would otherwise step before begin() of an empty map.
        if (route.sections.empty())
            throw std::out_of_range("The route has no sections.");
    }

} // namespace

Route::Route(const std::vector<RouteSection>& sectionsInOrder)
{
    for (const RouteSection& section : sectionsInOrder) {
        // After a zero-length section the next one would share its start; the first one stays.
        sections.emplace(totalLength, section);
        totalLength += section.length;
    }
}

bool operator==(const RouteSection& a, const RouteSection& b)
{
    return a.length == b.length && a.speedLimit == b.speedLimit && a.min == b.min && a.max == b.max;
}

bool operator==(const Route& a, const Route& b)
{
    return a.totalLength == b.totalLength && a.sections == b.sections;
}

const RouteSection& sectionAt(const Route& route, double position)
{
    requireSections(route);
    auto after = route.sections.upper_bound(position);
    if (after == route.sections.begin())
        return after->second;
    return std::prev(after)->second;
}

const std::pair<const double, RouteSection>& sectionAfter(const Route& route, double position)
{
    requireSections(route);
    auto after = route.sections.upper_bound(position);
    if (after == route.sections.end())
        return *std::prev(after);
    return *after;
}

} // namespace frw::speedlimits
