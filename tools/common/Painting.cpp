/*
 * Supplies blank canvases and painter settings for drawing, then writes finished images to disk,
 * either as one picture file or packed together into an icon. Both writers create the target
 * folder first, throw std::runtime_error if the file cannot be written, and print path and size at
 * the end. No state is kept between calls, and format conversions work on copies, so the caller's
 * image stays as it was.
 */
#include "common/Painting.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

namespace tools {

QImage transparentCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill leftover bytes would show
    // through wherever nothing is painted.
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

void saveIcon(const QVector<QImage>& images, const QString& path)
{
    QVector<QByteArray> pictures;
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG", 0);
        pictures.push_back(png);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());
    QDataStream out(&file);
    // QDataStream defaults to big-endian, while the icon format stores its numbers little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // The header and one directory entry per picture, then the pictures; 0 stands for 256 px.
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Offsets count from the start of the file: 6 header bytes plus 16 per entry, so with three
    // images the first PNG starts at 54 and the second at 54 plus the first one's size.
    quint32 offset = 6 + 16 * images.size();
    for (int i = 0; i < images.size(); ++i) {
        // Width serves for both sides, hence the need for square images; 48 stays 48, 256 becomes
        // 0, but 300 would be recorded as 44.
        const int size = images[i].width();
        out << quint8(size % 256) << quint8(size % 256) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(pictures[i].size()) << offset;
        offset += pictures[i].size();
    }
    // Raw writes add no length prefix, which operator<< would put before each QByteArray, shifting
    // the pictures away from their recorded offsets.
    for (const QByteArray& png : pictures)
        out.writeRawData(png.constData(), png.size());
    // Flushing pushes buffered bytes out now, so that a late write error still throws instead of
    // passing unnoticed when the file closes.
    if (out.status() != QDataStream::Ok || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), file.size());
}

}
