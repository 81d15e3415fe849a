/*
 * Keeps a table of pending and kept pictures under one mutex. The first subscriber for a key is
 * told to decode, later ones queue, and publish() answers them all.
 */
#include "PictureCache.h"

namespace frw::images {

PictureCache::Subscription PictureCache::subscribe(const QString& key, bool keep, Delivery deliver)
{
    std::lock_guard lock(m_mutex);
    // Must be asked before the next line, since operator[] creates the entry.
    const bool first = !m_entries.contains(key);
    Entry& entry = m_entries[key];
    // One request to keep is enough, even if it joins a pending decode.
    entry.keep = entry.keep || keep;
    if (entry.decoded)
        return { entry.picture, false };
    entry.waiting.push_back(std::move(deliver));
    return { std::nullopt, first };
}

void PictureCache::publish(const QString& key, const DecodedPicture& picture)
{
    std::vector<Delivery> waiting;
    {
        std::lock_guard lock(m_mutex);
        Entry& entry = m_entries[key];
        // Taken out under the lock but called after it, so a delivery may call subscribe() without
        // deadlocking.
        waiting.swap(entry.waiting);
        if (entry.keep && picture.error.isEmpty()) {
            entry.picture = picture;
            entry.decoded = true;
        } else {
            m_entries.remove(key);
        }
    }
    for (const Delivery& deliver : waiting)
        deliver(picture);
}

} // namespace frw::images
