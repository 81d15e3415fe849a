#pragma once

#include "WebpDecoder.h"

#include <QRect>
#include <QSize>
#include <QString>

namespace frw::images {

/** What a scene asks of a picture: which bundle file, which part of it, at what size. */
struct PictureRequest {
    /** Parsed from an image id such as "images/germany-grey.webp?clip=0,0,512,512"; clip is
     * x,y,width,height in the picture's own pixels. */
    static PictureRequest fromId(const QString& id, const QSize& requestedSize);

    /** The size a part of sourceSize pixels is decoded at: fitted into the requested size with its
     * aspect ratio kept, a missing dimension following from the other, never beyond the part. */
    static QSize decodedSize(const QSize& sourceSize, const QSize& requestedSize);

    /** Identifies one decoded copy: same file, part and requested size. */
    QString key() const;

    QString path;
    QRect clip;
    QSize requestedSize;
};

/** Reads the request's file under root (the bundle's root, or a test's folder) and decodes it; a
 * file that cannot be read or decoded gives the error, worded as the critical line that reports
 * it. */
DecodedPicture loadPicture(const QString& root, const PictureRequest& request);

} // namespace frw::images
