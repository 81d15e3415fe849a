/*
 * Builds the one-line message of a data error, joining its parts with colons: "a.json: size: bad",
 * or "a.json: bad" when the entry is empty.
 */
#include "DataError.h"

namespace frw::io {

namespace {

    std::string describe(const QString& path, const std::string& entry, const std::string& cause)
    {
        std::string text = path.toStdString();
        if (!entry.empty())
            text += ": " + entry;
        return text + ": " + cause;
    }

} // namespace

DataError::DataError(const QString& path, const std::string& entry, const std::string& cause)
    : std::runtime_error(describe(path, entry, cause))
{
}

} // namespace frw::io
