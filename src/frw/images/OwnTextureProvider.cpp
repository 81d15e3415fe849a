/*
 * Reads a picture with QImageReader on the calling thread, scaled while reading, and wraps it in a
 * factory that asks for a texture outside the atlas.
 */
#include "OwnTextureProvider.h"

#include "PictureRequest.h"
#include "TransientTextureFactory.h"

#include <QImageReader>

#include <spdlog/spdlog.h>

#include <utility>

namespace frw::images {

OwnTextureProvider::OwnTextureProvider(QString root)
    : QQuickImageProvider(QQuickImageProvider::Texture)
    , m_root(std::move(root))
{
}

QQuickTextureFactory* OwnTextureProvider::requestTexture(
    const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString path = m_root + id;
    QImageReader reader(path);
    // The size comes from the header, before any pixels are decoded: 2000 × 1000 asked for at
    // width 500 is read as 500 × 250. A format that does not tell its size is read unscaled.
    if (reader.size().isValid())
        reader.setScaledSize(PictureRequest::decodedSize(reader.size(), requestedSize));
    const QImage image = reader.read();
    if (image.isNull()) {
        if (reader.error() == QImageReader::FileNotFoundError)
            spdlog::critical("Can't open resource file: {}", path.toStdString());
        else
            spdlog::critical("Can't decode picture: {} ({})", path.toStdString(),
                reader.errorString().toStdString());
        return nullptr;
    }
    if (size)
        *size = image.size();
    return new TransientTextureFactory(image, TransientTextureFactory::Placement::OwnTexture);
}

} // namespace frw::images
