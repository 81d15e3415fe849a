#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

/** Shared palette and helpers of all generated pictures, so that they read as one set. */
namespace art {

namespace colour {
    const QColor teaserBlue { 0x43, 0xC4, 0xEF };
    const QColor teaserGreen { 0xBA, 0xDF, 0x47 };
    const QColor teaserYellow { 0xFF, 0xED, 0x00 };
    const QColor lightGrey { 0xDE, 0xDE, 0xDE };
    const QColor trainWhite { 0xF7, 0xF9, 0xFA };
    const QColor darkGrey { 0x2F, 0x3A, 0x45 };
}

/** A transparent ARGB canvas of the given size. */
QImage transparentCanvas(int width, int height);

/** A painter with antialiasing and smooth pixmap transforms switched on. */
void prepare(QPainter& painter);

/** Writes the image in the format its suffix names; WebP at the given quality (100 = lossless). */
void save(const QImage& image, const QString& path, int quality = 90);

}
