#pragma once

#include <QImage>

#include <vector>

namespace topdown {

/** One track across a tile: its centre line y(x), drawn from x = from to x = to. */
struct TrackLine {
    enum class Course { upper, lower, merging, separating };
    Course course;
    double from;
    double to;
    double centreAt(double x) const;
};

/** The track pictures, named by the files they go to. */
enum class TrackTile { single, twin, merging, separating };

/** The track lines of a tile. */
std::vector<TrackLine> trackLines(TrackTile tile);

/** Ballast, sleepers and rails of the tile on a transparent ground. */
QImage drawTrackTile(TrackTile tile);

}
