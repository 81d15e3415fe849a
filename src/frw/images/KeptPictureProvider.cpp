#include "KeptPictureProvider.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace frw::images {

KeptPictureProvider::KeptPictureProvider(QString root)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_root(std::move(root))
{
}

void KeptPictureProvider::prefetch(const QString& id, const QSize& size)
{
    picture(id, size, std::launch::async);
}

QImage KeptPictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    // A picture nobody asked for ahead is decoded here, on the asking thread.
    const DecodedPicture picture = this->picture(id, requestedSize, std::launch::deferred).get();
    // A failed decode is reported by the request, which a scene waits for, and not kept, so that
    // the next request tries again.
    if (!picture.error.isEmpty()) {
        spdlog::critical("{}", picture.error.toStdString());
        forget(id, requestedSize);
    }
    if (size)
        *size = picture.image.size();
    return picture.image;
}

std::shared_future<DecodedPicture> KeptPictureProvider::picture(
    const QString& id, const QSize& size, std::launch policy)
{
    Kept replaced;
    std::lock_guard lock(m_mutex);
    Kept& kept = m_pictures[id];
    if (kept.decode.valid() && kept.size == size)
        return kept.decode;
    // An unfinished decode of the size replaced is waited for when `replaced` goes, after the lock.
    replaced = std::exchange(kept,
        { size, std::async(policy, [root = m_root, request = PictureRequest::fromId(id, size)] {
             return loadPicture(root, request);
         }).share() });
    return kept.decode;
}

void KeptPictureProvider::forget(const QString& id, const QSize& size)
{
    Kept forgotten;
    std::lock_guard lock(m_mutex);
    const auto kept = m_pictures.find(id);
    if (kept != m_pictures.end() && kept->size == size)
        forgotten = m_pictures.take(id);
}

} // namespace frw::images
