#include "WebpImageResponse.h"

#include "TransientTextureFactory.h"

namespace frw::images {

void WebpImageResponse::deliver(DecodedPicture picture)
{
    m_picture = std::move(picture);
    emit finished();
}

QQuickTextureFactory* WebpImageResponse::textureFactory() const
{
    // Owned by the engine from here on.
    return m_picture.image.isNull() ? nullptr : new TransientTextureFactory(m_picture.image);
}

QString WebpImageResponse::errorString() const { return m_picture.error; }

} // namespace frw::images
