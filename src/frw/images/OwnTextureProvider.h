#pragma once

#include <QQuickImageProvider>

namespace frw::images {

/**
 * Offers the bundle's pictures in any format Qt reads as "image://own/<bundle path>", decoded at
 * the item's sourceSize (aspect ratio kept, never beyond the picture's own size) and drawn from a
 * texture of their own, outside the scene graph's shared atlas: the atlas is a texture the size of
 * a large window, made when its first small picture arrives, which a screen that shows nothing
 * else small should not pay for. For Images that load synchronously.
 */
class OwnTextureProvider : public QQuickImageProvider {
public:
    /** root is prefixed to every id; the bundle's root unless a test reads its own files. */
    explicit OwnTextureProvider(QString root = QStringLiteral(":/"));

    /** The picture's texture factory, owned by the caller; null, after a critical line, when the
     * picture cannot be read. */
    QQuickTextureFactory* requestTexture(
        const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QString m_root;
};

} // namespace frw::images
