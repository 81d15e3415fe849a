/*
 * Holds one decoded picture or its error until the engine, woken by finished(), collects it.
 */
#include "WebpImageResponse.h"

#include "TransientTextureFactory.h"

#include <utility>

namespace frw::images {

void WebpImageResponse::deliver(const QImage& image, const QString& error)
{
    m_image = image;
    m_error = error;
    // Both members are set first, since a directly connected slot reads them during this emit.
    emit finished();
}

QQuickTextureFactory* WebpImageResponse::textureFactory() const
{
    if (m_image.isNull())
        return nullptr;
    // Owned by the engine from here on.
    return new TransientTextureFactory(std::exchange(m_image, QImage()));
}

QString WebpImageResponse::errorString() const { return m_error; }

} // namespace frw::images
