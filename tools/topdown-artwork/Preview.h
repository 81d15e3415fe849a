#pragma once

#include <QString>

namespace topdown {

/** Composes the pictures in `pictures` the way the scenes lay them out (landscape rows, track
    rows over landscape, a train on its track) and writes the compositions as PNG files into
    `folder`, scaled down, with the seams also at full size. */
void writePreviews(const QString& pictures, const QString& folder);

}
