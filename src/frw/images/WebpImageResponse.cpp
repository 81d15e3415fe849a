#include "WebpImageResponse.h"

namespace frw::images {

void WebpImageResponse::deliver(DecodedPicture picture)
{
    m_picture = std::move(picture);
    emit finished();
}

QQuickTextureFactory* WebpImageResponse::textureFactory() const
{
    return QQuickTextureFactory::textureFactoryForImage(m_picture.image);
}

QString WebpImageResponse::errorString() const { return m_picture.error; }

} // namespace frw::images
