#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace frw::images {

struct PictureRequest;

/**
 * A copy of a large picture at a whole fraction of its size, made at build time and stored as
 * "reduced/<divisor>/<picture's path>". Decoding a tile from the copy costs a fraction of decoding
 * it from the whole picture and gives the same size and part, so a request is served from the
 * smallest copy that still holds at least one pixel for every pixel decoded.
 */
struct ReducedCopy {
    /** The divisors copies are made at, smallest copy first. */
    static constexpr int divisors[] = { 8, 4, 2 };

    /** The copy for a request of a picture of pictureSize, if one that exists can serve it. */
    static std::optional<ReducedCopy> serving(const PictureRequest& request,
        const QSize& pictureSize, const std::function<bool(const QString&)>& exists);

    /** The picture's size from the first bytes of its file; invalid if they do not tell. */
    static QSize pictureSize(const QByteArray& header);

    QString path;
    // The request's clip in the copy's pixels; empty for the whole copy.
    QRect clip;
    // What the whole picture would decode to.
    QSize decodedSize;
};

} // namespace frw::images
