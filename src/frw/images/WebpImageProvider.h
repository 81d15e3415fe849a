#pragma once

#include "PictureCache.h"
#include "PictureRequest.h"

#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QThreadPool>

namespace frw::images {

/** Offers the bundle's WebP pictures to scenes as "image://webp/<bundle path>", decoded on worker
 * threads straight at the item's sourceSize (from a reduced copy where one serves), optionally only a
 * part of them ("?clip=x,y,width,height" in the picture's pixels).
 * A picture that cannot be read or decoded gives the Image its error state and a critical line. */
class WebpImageProvider : public QQuickAsyncImageProvider {
public:
    /** root is prefixed to every id; the bundle's root unless a test reads its own files. */
    explicit WebpImageProvider(QString root = QStringLiteral(":/"));
    ~WebpImageProvider() override;

    QQuickImageResponse* requestImageResponse(
        const QString& id, const QSize& requestedSize) override;

private:
    QString m_root;
    PictureCache m_cache;
    // Context of the connection that drains the decoders when the application goes: an engine the
    // application outlives is not always destroyed before the process's statics (the log, the
    // bundle) that the decoders use.
    QObject m_applicationWatch;
    // Declared last so that it is destroyed first, waiting for decodes that use the cache.
    QThreadPool m_decoders;
};

} // namespace frw::images
