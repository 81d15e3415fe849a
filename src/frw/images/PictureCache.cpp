#include "PictureCache.h"

#include <chrono>

namespace frw::images {

DecodedPicture PictureCache::obtain(
    const QString& key, bool keep, const std::function<DecodedPicture()>& decode)
{
    std::promise<DecodedPicture> promise;
    std::shared_future<DecodedPicture> pending;
    {
        std::lock_guard lock(m_mutex);
        dropUnused();
        if (auto found = m_entries.find(key); found != m_entries.end()) {
            found->keep = found->keep || keep;
            pending = found->result;
        } else {
            m_entries.insert(key, { promise.get_future().share(), keep });
        }
    }
    // Copied out of the shared state, so that the copy counts as held while the caller has it.
    if (pending.valid())
        return pending.get();
    DecodedPicture picture = decode();
    promise.set_value(picture);
    if (!picture.error.isEmpty()) {
        std::lock_guard lock(m_mutex);
        m_entries.remove(key);
    }
    return picture;
}

void PictureCache::dropUnused()
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const bool ready
            = entry->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready && !entry->keep && entry->result.get().image.isDetached())
            entry = m_entries.erase(entry);
        else
            ++entry;
    }
}

} // namespace frw::images
