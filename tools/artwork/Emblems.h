#pragma once

#include <QImage>

/** The maker's signet and the small interface icons. */
namespace art {

/** The signet: a T standing on a wheel on a rail, black on transparent, 448 x 370. */
QImage drawSignet();

/** The restart icon: an anticlockwise circular arrow, black on transparent, 36 x 36. */
QImage drawRewindIcon();

}
