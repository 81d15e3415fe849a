/*
 * Decides from sizes and the clip alone, before any pixels are decoded, whether a smaller stored
 * copy can serve a request. The clip is first made even and its decoded size worked out as for the
 * original, so that a copy changes neither.
 */
#include "ReducedCopy.h"

#include "PictureRequest.h"

#include <webp/decode.h>

namespace frw::images {

std::optional<ReducedCopy> ReducedCopy::serving(const PictureRequest& request,
    const QSize& pictureSize, const std::function<bool(const QString&)>& exists)
{
    if (pictureSize.isEmpty())
        return std::nullopt;
    const QRect whole(QPoint(0, 0), pictureSize);
    QRect clip = request.clip.isEmpty() ? whole : request.clip;
    // As the decoder takes it.
    clip.moveTopLeft({ clip.x() & ~1, clip.y() & ~1 });
    const QSize decoded = PictureRequest::decodedSize(clip.size(), request.requestedSize);
    // For a 4096 × 4096 picture, clip 512,512,512,512 at 128 × 128 fails divisor 8, as 128 × 8
    // exceeds 512. Divisor 4 fits exactly and gives the copy's clip 128,128,128,128. An x of 8
    // would fail divisor 8 too: it becomes 1, which the decoder would take down to 0.
    for (const int divisor : divisors) {
        // The copy's clip must fall on whole pixels, its left and top edges on even ones.
        const bool aligned = pictureSize.width() % divisor == 0
            && pictureSize.height() % divisor == 0 && clip.x() % (2 * divisor) == 0
            && clip.y() % (2 * divisor) == 0 && clip.width() % divisor == 0
            && clip.height() % divisor == 0;
        const bool enough = decoded.width() * divisor <= clip.width()
            && decoded.height() * divisor <= clip.height();
        const QString path = QStringLiteral("reduced/%1/%2").arg(divisor).arg(request.path);
        if (aligned && enough && exists(path)) {
            const QRect copyClip = clip == whole
                ? QRect()
                : QRect(clip.x() / divisor, clip.y() / divisor, clip.width() / divisor,
                    clip.height() / divisor);
            return ReducedCopy { path, copyClip, decoded };
        }
    }
    return std::nullopt;
}

QSize ReducedCopy::pictureSize(const QByteArray& header)
{
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(header.constData()),
            static_cast<size_t>(header.size()), &width, &height))
        return {};
    return { width, height };
}

} // namespace frw::images
