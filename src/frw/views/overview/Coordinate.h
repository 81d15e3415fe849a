#pragma once

namespace frw::overview {

/** A point of the map in degrees; (0, 0) marks a train or wagon that is not on the map. */
struct Coordinate {
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const Coordinate& other) const
    {
        return latitude == other.latitude && longitude == other.longitude;
    }
    bool operator!=(const Coordinate& other) const { return !(*this == other); }
};

} // namespace frw::overview
