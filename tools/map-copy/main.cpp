// Writes a reduced copy of a WebP picture, so that a scene drawing it small decodes a few
// megapixels instead of the whole picture. Lossless, and the encoder runs on one thread, so the
// same input gives the same bytes on every build.
#include "frw/images/WebpDecoder.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <webp/decode.h>
#include <webp/encode.h>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "frw_map_copy: " << message << '\n';
    return 1;
}

/** The lossless encoding of an image, empty if the encoder fails. */
QByteArray encodeLossless(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    uint8_t* output = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(
        rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), &output);
    QByteArray bytes(reinterpret_cast<const char*>(output), static_cast<int>(size));
    WebPFree(output);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail(QStringLiteral("usage: frw_map_copy <picture.webp> <copy.webp> <divisor>"));
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const int divisor = QString::fromLocal8Bit(argv[3]).toInt();
    if (divisor < 1)
        return fail(QStringLiteral("the divisor must be a whole number of at least 1"));

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(source + QStringLiteral(": ") + input.errorString());
    const QByteArray data = input.readAll();
    int width = 0;
    int height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(data.constData()),
            static_cast<size_t>(data.size()), &width, &height))
        return fail(source + QStringLiteral(": not a WebP picture"));
    // The width alone: the height follows from the aspect ratio, as closely as whole pixels allow.
    const auto decoded = frw::images::decodeWebp(data, {}, { width / divisor, -1 });
    if (!decoded.error.isEmpty())
        return fail(source + QStringLiteral(": ") + decoded.error);

    const QByteArray copy = encodeLossless(decoded.image);
    QFile output(target);
    if (copy.isEmpty() || !output.open(QIODevice::WriteOnly) || output.write(copy) != copy.size())
        return fail(target + QStringLiteral(": ") + output.errorString());
    return 0;
}
