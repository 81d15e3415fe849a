#pragma once

#include "WebpDecoder.h"

#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace frw::images {

/** One decode per picture, part and size at a time: requests that arrive while it is pending share
 * its copy. Once decoded, the scene engine's own cache shares the copy among the items that draw it
 * and forgets it with the last of them. Thread-safe. */
class PictureCache {
public:
    using Delivery = std::function<void(const DecodedPicture&)>;

    /** Registers deliver for the copy of key; true when no decode of it is pending, in which case
     * the caller must decode and publish. */
    bool subscribe(const QString& key, Delivery deliver);

    /** Hands a finished decode to everyone waiting for key, and forgets it. */
    void publish(const QString& key, const DecodedPicture& picture);

private:
    std::mutex m_mutex;
    QHash<QString, std::vector<Delivery>> m_waiting;
};

} // namespace frw::images
