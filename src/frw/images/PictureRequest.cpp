/*
 * Turns an image id and a requested size into a decoded picture. fromId() splits the id into path
 * and clip, and loadPicture() opens the file, asks ReducedCopy whether a smaller copy can stand
 * in, and decodes one of the two. decodedSize() is the size rule shared by the decoder and the
 * choice of copy, so that both arrive at the same result.
 */
#include "PictureRequest.h"

#include "ReducedCopy.h"

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace frw::images {

namespace {

    // Text that is not four whole numbers gives an empty rectangle, which the decoder takes as the
    // whole picture.
    QRect parseClip(const QString& text)
    {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 4)
            return {};
        int values[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = parts.at(i).toInt(&ok);
            if (!ok)
                return {};
        }
        return { values[0], values[1], values[2], values[3] };
    }

} // namespace

PictureRequest PictureRequest::fromId(const QString& id, const QSize& requestedSize)
{
    PictureRequest request;
    // Without a query this is -1, for which left() returns the whole id.
    const int queryStart = id.indexOf(QLatin1Char('?'));
    request.path = QUrl::fromPercentEncoding(id.left(queryStart).toUtf8());
    if (queryStart >= 0) {
        const QUrlQuery query(id.mid(queryStart + 1));
        request.clip = parseClip(query.queryItemValue(QStringLiteral("clip")));
    }
    request.requestedSize = requestedSize;
    return request;
}

QSize PictureRequest::decodedSize(const QSize& sourceSize, const QSize& requestedSize)
{
    const double width = sourceSize.width();
    const double height = sourceSize.height();
    // 4000 × 3000 fitted into 800 × 800 has ratios 0.2 and 0.267; the smaller one wins and gives
    // 800 × 600. With neither dimension requested the ratio stays 1.
    double ratio = 1;
    if (requestedSize.width() > 0 && requestedSize.height() > 0)
        ratio = std::min(requestedSize.width() / width, requestedSize.height() / height);
    else if (requestedSize.width() > 0)
        ratio = requestedSize.width() / width;
    else if (requestedSize.height() > 0)
        ratio = requestedSize.height() / height;
    ratio = std::min(ratio, 1.0);
    // A very flat picture must not round to nothing: 4000 × 3 at width 400 has a height of 0.3,
    // raised to 1.
    return { std::max(1, static_cast<int>(std::lround(width * ratio))),
        std::max(1, static_cast<int>(std::lround(height * ratio))) };
}

QString PictureRequest::key() const
{
    return QStringLiteral("%1|%2,%3,%4,%5|%6x%7")
        .arg(path)
        .arg(clip.x())
        .arg(clip.y())
        .arg(clip.width())
        .arg(clip.height())
        .arg(requestedSize.width())
        .arg(requestedSize.height());
}

DecodedPicture loadPicture(const QString& root, const PictureRequest& request)
{
    const QString path = root + request.path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { {}, QStringLiteral("Can't open resource file: %1").arg(path) };
    // The first bytes of a WebP file hold its size.
    constexpr int headerBytes = 64;
    // peek() leaves the read position at the start, so readAll() below still gets the whole file.
    const auto copy
        = ReducedCopy::serving(request, ReducedCopy::pictureSize(file.peek(headerBytes)),
            [&root](const QString& copyPath) { return QFile::exists(root + copyPath); });
    QFile copyFile(copy ? root + copy->path : QString());
    // A copy that cannot be opened falls back to the original.
    DecodedPicture picture = copy && copyFile.open(QIODevice::ReadOnly)
        ? decodeWebpAt(copyFile.readAll(), copy->clip, copy->decodedSize)
        : decodeWebp(file.readAll(), request.clip, request.requestedSize);
    if (!picture.error.isEmpty())
        picture.error = QStringLiteral("Can't decode picture: %1 (%2)").arg(path, picture.error);
    return picture;
}

} // namespace frw::images
