#include "KeptPictureProvider.h"

#include <spdlog/spdlog.h>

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
    const PictureRequest request = PictureRequest::fromId(id, size);
    std::lock_guard lock(m_mutex);
    const auto kept = m_pictures.constFind(request.key());
    if (kept != m_pictures.constEnd())
        return *kept;
    auto decode = std::async(policy, [root = m_root, request] {
        return loadPicture(root, request);
    }).share();
    m_pictures.insert(request.key(), decode);
    return decode;
}

void KeptPictureProvider::forget(const QString& id, const QSize& size)
{
    std::lock_guard lock(m_mutex);
    m_pictures.remove(PictureRequest::fromId(id, size).key());
}

} // namespace frw::images
