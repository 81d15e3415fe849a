#include "WebpImageResponse.h"

#include "TransientTextureFactory.h"

namespace frw::images {

void WebpImageResponse::deliver(DecodedPicture picture)
{
    m_image = std::move(picture.image);
    m_error = std::move(picture.error);
    emit finished();
}

QQuickTextureFactory* WebpImageResponse::textureFactory() const
{
    if (m_image.isNull())
        return nullptr;
    // Owned by the engine from here on.
    auto* factory = new TransientTextureFactory(std::move(m_image));
    m_image = QImage();
    return factory;
}

QString WebpImageResponse::errorString() const { return m_error; }

} // namespace frw::images
