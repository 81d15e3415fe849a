#pragma once

#include "PictureRequest.h"

#include <QHash>
#include <QQuickImageProvider>

#include <future>
#include <mutex>

namespace frw::images {

/**
 * Offers the bundle's WebP pictures as "image://kept/<bundle path>" (optionally
 * "?clip=x,y,width,height") to an Image that loads synchronously, so that the picture is in the
 * very frame the Image first shows in. Each picture is kept for the process at the size last asked
 * for, so that a rebuilt page draws it at once and a window resized by hand does not keep a copy
 * per size it passed through. A picture can be asked for ahead on a thread of its own; a request
 * for it waits for that decode rather than starting another. Thread-safe.
 */
class KeptPictureProvider : public QQuickImageProvider {
public:
    /** root is prefixed to every id; the bundle's root unless a test reads its own files. */
    explicit KeptPictureProvider(QString root = QStringLiteral(":/"));

    /** Starts decoding id at the given size on a thread of its own. */
    void prefetch(const QString& id, const QSize& size);

    /** The picture at the requested size; a null image, after a critical line, when it cannot be
     * read or decoded. */
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    /** The kept decode of id at size, started with policy when there is none yet. */
    std::shared_future<DecodedPicture> picture(
        const QString& id, const QSize& size, std::launch policy);
    void forget(const QString& id, const QSize& size);

    struct Kept {
        QSize size;
        std::shared_future<DecodedPicture> decode;
    };

    QString m_root;
    std::mutex m_mutex;
    // By id, which names the file and its part. Declared last: a decode still running when the
    // provider goes is waited for first.
    QHash<QString, Kept> m_pictures;
};

} // namespace frw::images
