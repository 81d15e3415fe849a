/*
 * Decodes WebP bytes into a QImage with libwebp, which crops and scales as it decodes and writes
 * straight into the image's buffer. The two public functions share one template and differ in the
 * output size: decodeWebp() derives it from the clip, decodeWebpAt() takes it as given. A failure
 * returns a null image with its reason.
 */
#include "WebpDecoder.h"

#include "PictureRequest.h"

#include <QSysInfo>

#include <webp/decode.h>

namespace frw::images {

namespace {

    // Byte orders whose 32-bit words are Qt's ARGB32 formats.
    constexpr bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    // A Qt ARGB32 word is 0xAARRGGBB, so on a little-endian machine its bytes lie in memory as B,
    // G, R, A.
    constexpr WEBP_CSP_MODE premultiplied = littleEndian ? MODE_bgrA : MODE_Argb;
    constexpr WEBP_CSP_MODE opaque = littleEndian ? MODE_BGRA : MODE_ARGB;

    /** Frees what the decoder allocated besides our own output buffer. */
    struct ConfigGuard {
        WebPDecoderConfig& config;
        ~ConfigGuard() { WebPFreeDecBuffer(&config.output); }
    };

    /** Decodes the clip at the size that sizeOf gives for the clip's own size. */
    template <typename SizeOf>
    DecodedPicture decode(const QByteArray& data, QRect clip, SizeOf sizeOf)
    {
        WebPDecoderConfig config;
        if (!WebPInitDecoderConfig(&config))
            return { {}, QStringLiteral("decoder version mismatch") };
        const auto* bytes = reinterpret_cast<const uint8_t*>(data.constData());
        const auto size = static_cast<size_t>(data.size());
        // Reads the header only; size and alpha must be known before the clip is checked and the
        // image allocated.
        if (WebPGetFeatures(bytes, size, &config.input) != VP8_STATUS_OK)
            return { {}, QStringLiteral("not a WebP picture") };

        const QRect whole(0, 0, config.input.width, config.input.height);
        if (clip.isEmpty())
            clip = whole;
        // Clip 5,7,100,50 becomes 4,6,100,50: the size stays, so the right and bottom edges move
        // too. The bounds check below must see the moved clip.
        clip.moveTopLeft({ clip.x() & ~1, clip.y() & ~1 });
        if (!whole.contains(clip))
            return { {}, QStringLiteral("clip outside the picture") };
        if (clip != whole) {
            config.options.use_cropping = 1;
            config.options.crop_left = clip.x();
            config.options.crop_top = clip.y();
            config.options.crop_width = clip.width();
            config.options.crop_height = clip.height();
        }
        // The decoder crops before it scales, so the output size is worked out from the clip and
        // not from the whole picture.
        const QSize decoded = sizeOf(clip.size());
        if (decoded != clip.size()) {
            config.options.use_scaling = 1;
            config.options.scaled_width = decoded.width();
            config.options.scaled_height = decoded.height();
        }

        const bool alpha = config.input.has_alpha;
        QImage image(decoded, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        if (image.isNull())
            return { {}, QStringLiteral("out of memory") };
        config.output.colorspace = alpha ? premultiplied : opaque;
        // Marks the buffer as ours, so that the guard's WebPFreeDecBuffer() leaves the image's
        // pixels alone.
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba = image.bits();
        config.output.u.RGBA.stride = image.bytesPerLine();
        config.output.u.RGBA.size = static_cast<size_t>(image.sizeInBytes());
        ConfigGuard guard { config };
        if (WebPDecode(bytes, size, &config) != VP8_STATUS_OK)
            return { {}, QStringLiteral("broken WebP picture") };
        return { image, {} };
    }

} // namespace

DecodedPicture decodeWebp(const QByteArray& data, QRect clip, const QSize& requestedSize)
{
    return decode(data, clip, [&requestedSize](const QSize& clipSize) {
        return PictureRequest::decodedSize(clipSize, requestedSize);
    });
}

DecodedPicture decodeWebpAt(const QByteArray& data, QRect clip, const QSize& decodedSize)
{
    return decode(data, clip, [&decodedSize](const QSize&) { return decodedSize; });
}

} // namespace frw::images
