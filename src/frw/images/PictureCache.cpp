/*
 * Lists, under one mutex, who waits for each pending decode.
 */
#include "PictureCache.h"

namespace frw::images {

bool PictureCache::subscribe(const QString& key, Delivery deliver)
{
    std::lock_guard lock(m_mutex);
    const bool first = !m_waiting.contains(key);
    m_waiting[key].push_back(std::move(deliver));
    return first;
}

void PictureCache::publish(const QString& key, const DecodedPicture& picture)
{
    // Deliveries run after the lock is released, so one may subscribe again without a deadlock.
    std::vector<Delivery> waiting;
    {
        std::lock_guard lock(m_mutex);
        waiting = m_waiting.take(key);
    }
    for (const Delivery& deliver : waiting)
        deliver(picture);
}

} // namespace frw::images
