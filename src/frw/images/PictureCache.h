#pragma once

#include "WebpDecoder.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace frw::images {

/** One decode per picture, part and size at a time: requests that arrive while it is pending share
 * its copy. Once decoded, the scene engine's own cache shares the copy among the items that draw it
 * and forgets it with the last of them; only copies asked to be kept stay here, for the whole
 * process. Thread-safe. */
class PictureCache {
public:
    using Delivery = std::function<void(const DecodedPicture&)>;

    /** What a request finds: a kept copy, a pending decode that will call its delivery, or nothing,
     * in which case the caller must decode and publish. */
    struct Subscription {
        std::optional<DecodedPicture> kept;
        bool mustDecode = false;
    };

    /** Registers deliver for the copy of key unless a kept copy is returned instead. */
    Subscription subscribe(const QString& key, bool keep, Delivery deliver);

    /** Hands a finished decode to everyone waiting for key. A failed decode is never kept, so that
     * the next request tries again. */
    void publish(const QString& key, const DecodedPicture& picture);

private:
    struct Entry {
        std::vector<Delivery> waiting;
        DecodedPicture picture;
        bool decoded = false;
        bool keep = false;
    };

    std::mutex m_mutex;
    QHash<QString, Entry> m_entries;
};

} // namespace frw::images
