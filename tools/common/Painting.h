#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QVector>

namespace tools {

/** A transparent premultiplied ARGB canvas of the given size. */
QImage transparentCanvas(int width, int height);

/** Switches on antialiasing and smooth pixmap transforms. */
void prepare(QPainter& painter);

/**
 * Writes the image in the format its suffix names, creating the folder, and reports its size.
 * WebP at the given quality (100 = lossless); PNG packed hardest. Throws when it cannot write.
 */
void save(const QImage& image, const QString& path, int quality = 90);

/** Writes a Windows icon holding every image, square and at most 256 px, as PNG. Throws when it
 *  cannot write. */
void saveIcon(const QVector<QImage>& images, const QString& path);

}
