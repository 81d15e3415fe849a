#pragma once

#include <QImage>
#include <QVector>

/** The maker's signet and the small interface icons. */
namespace art {

/** The signet: a T standing on a wheel on a rail, black on transparent, 448 x 370. */
QImage drawSignet();

/** The program's icon at the sizes Windows shows it at: the signet black on a white rounded tile,
 *  which reads on a dark taskbar as on a light folder. */
QVector<QImage> drawProgramIcon();

/** The restart icon: an anticlockwise circular arrow, black on transparent, 36 x 36. */
QImage drawRewindIcon();

}
