#pragma once

#include <QImage>

/** The side-view landscape layers: far backdrops and near strips with the railway. */
namespace art {

constexpr int tileWidth = 3840;
constexpr int tileHeight = 2160;

// Rail tops of the double-track line in the near layer. The scenes stand their trains with the
// bottom at these fractions of the layer's height above its bottom edge: 0.310 on the far track,
// 0.273 on the near one.
constexpr double farRailTop = tileHeight * (1.0 - 0.310);
constexpr double nearRailTop = tileHeight * (1.0 - 0.273);

/** Far layer number 1 to 5: sky with clouds, grey hills, meadow with trees; opaque. */
QImage drawBackground(int variant);

/** Near layer number 1 to 4: trees, masts and houses over the railway, green ground in front. */
QImage drawForeground(int variant);

}
