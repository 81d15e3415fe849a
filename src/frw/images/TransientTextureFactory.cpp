/*
 * Keeps a decoded image until createTexture() has used it; size and byte count are taken at
 * construction, so they stay right afterwards.
 */
#include "TransientTextureFactory.h"

#include <QQuickWindow>

namespace frw::images {

TransientTextureFactory::TransientTextureFactory(QImage image, Placement placement)
    : m_image(std::move(image))
    , m_placement(placement)
    , m_size(m_image.size())
    , m_byteCount(static_cast<int>(m_image.sizeInBytes()))
{
}

QSGTexture* TransientTextureFactory::createTexture(QQuickWindow* window) const
{
    std::lock_guard lock(m_mutex);
    QSGTexture* texture = window->createTextureFromImage(m_image,
        m_placement == Placement::AtlasWhereItFits ? QQuickWindow::TextureCanUseAtlas
                                                   : QQuickWindow::CreateTextureOptions());
    // QImage data is reference-counted: this gives up the factory's hold, and the pixels go with
    // the last other holder.
    m_image = QImage();
    return texture;
}

QSize TransientTextureFactory::textureSize() const { return m_size; }

int TransientTextureFactory::textureByteCount() const { return m_byteCount; }

QImage TransientTextureFactory::image() const
{
    std::lock_guard lock(m_mutex);
    return m_image;
}

} // namespace frw::images
