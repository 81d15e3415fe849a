#include "common/Painting.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

namespace tools {

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void save(const QImage& image, const QString& path, int quality)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path);
    // For PNG the quality is the inverse of the zlib level: 0 packs hardest, losslessly.
    writer.setQuality(path.endsWith(QLatin1String(".png")) ? 0 : quality);
    // Opaque pictures are stored without an alpha channel, so that readers see them as opaque;
    // grey ones keep their single channel.
    QImage out = image;
    if (image.hasAlphaChannel())
        out = image.convertToFormat(QImage::Format_ARGB32);
    else if (image.format() != QImage::Format_Grayscale8)
        out = image.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(out))
        throw std::runtime_error(
            "cannot write " + path.toStdString() + ": " + writer.errorString().toStdString());
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
}

}
