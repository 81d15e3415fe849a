#pragma once

#include "WebpDecoder.h"

#include <QHash>
#include <QString>

#include <functional>
#include <future>
#include <mutex>

namespace frw::images {

/** One decoded copy per picture, part and size, shared by every item that draws it. A copy lives
 * while anyone holds it, or for the whole process when it was asked to be kept; requests that
 * arrive while it is being decoded wait for that one decode. Thread-safe. */
class PictureCache {
public:
    /** The cached copy for key, or the result of decode, which runs at most once per key at a
     * time. A failed decode is not kept, so that the next request tries again. */
    DecodedPicture obtain(const QString& key, bool keep, const std::function<DecodedPicture()>& decode);

private:
    struct Entry {
        std::shared_future<DecodedPicture> result;
        bool keep = false;
    };

    /** Forgets finished copies that nobody but the cache holds any more. */
    void dropUnused();

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace frw::images
