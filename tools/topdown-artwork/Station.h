#pragma once

#include <QImage>

namespace topdown {

/** Rows of the station picture left transparent, so that the tracks beneath show through. */
constexpr int stationBandTop = 960;
constexpr int stationBandBottom = 1323; // first row below the band

/** Platforms with their roofs on both sides of the band, the station building behind the
    upper one; repeats seamlessly when tiles stand side by side. */
QImage drawStationTile();

}
