#pragma once

#include <QImage>

namespace topdown {

constexpr int landscapeVariants = 5;

/** The meadow every landscape picture starts from: the same along the left and right edges of
    every tile, so that tiles built on it join seamlessly in any order. Things standing on it
    keep `sideMargin` away from those edges. */
QImage meadowGround();
constexpr double sideMargin = 150;

/** Grass land seen from above, variant 1 to 5. All variants share the same meadow along
    their left and right edges, so that they join seamlessly in any order. */
QImage drawLandscapeTile(int variant);

}
