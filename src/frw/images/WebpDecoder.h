#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace frw::images {

/** A decoded picture, or why there is none. */
struct DecodedPicture {
    QImage image;
    QString error;
};

/** Decodes the clip of a WebP file (the whole picture when clip is empty) straight at its decoded
 * size (PictureRequest::decodedSize), so that the full-size picture never exists in memory. The
 * clip's left and top edges are taken down to even pixels, as the decoder's chroma planes need. */
DecodedPicture decodeWebp(const QByteArray& data, QRect clip, const QSize& requestedSize);

/** The same, at exactly the given size: for a reduced copy, which must give the size that the
 * whole picture would. */
DecodedPicture decodeWebpAt(const QByteArray& data, QRect clip, const QSize& decodedSize);

} // namespace frw::images
