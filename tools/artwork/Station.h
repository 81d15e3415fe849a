#pragma once

#include <QImage>

/** Station platforms in side view. */
namespace art {

/** The long island platform of the speed-limits view, 1851 x 146, shown 90 times wider than tall.
 */
QImage drawStation();

/** The platform with a glass building of the slip-coaching view, 1851 x 213. */
QImage drawLargeStation();

}
