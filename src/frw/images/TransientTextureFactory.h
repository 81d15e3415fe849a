#pragma once

#include <QImage>
#include <QQuickTextureFactory>

#include <mutex>

namespace frw::images {

/** Hands a decoded picture to the scene graph and lets go of it once it has become a texture, so
 * that a drawn picture is held once, as its texture, instead of twice. The program has a single
 * window whose scene graph lives as long as the window, so the texture is made only once. */
class TransientTextureFactory : public QQuickTextureFactory {
public:
    /** Where the texture goes: into the scene graph's shared atlas when the picture is small
     * enough, or always into a texture of its own. */
    enum class Placement { AtlasWhereItFits, OwnTexture };

    explicit TransientTextureFactory(
        QImage image, Placement placement = Placement::AtlasWhereItFits);

    QSGTexture* createTexture(QQuickWindow* window) const override;
    QSize textureSize() const override;
    int textureByteCount() const override;
    /** The picture until its texture is made, then a null image. */
    QImage image() const override;

private:
    // The scene graph makes the texture on its render thread, items read the size on theirs.
    mutable std::mutex m_mutex;
    mutable QImage m_image;
    const Placement m_placement;
    const QSize m_size;
    const int m_byteCount;
};

} // namespace frw::images
