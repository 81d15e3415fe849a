#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

namespace frw::io {

/** A data file that cannot be used, naming the file and, where there is one, the entry at fault.
 *  Thrown nested: the error that the entry raised stays reachable through std::rethrow_if_nested.
 */
class DataError : public std::runtime_error {
public:
    DataError(const QString& path, const std::string& entry, const std::string& cause);
};

/** Returns read(); an error it raises is thrown again as a DataError naming path and entry (an
 *  empty entry stands for the file as a whole), unless it is a DataError already. */
template <typename Read> auto readEntry(const QString& path, const std::string& entry, Read&& read)
{
    try {
        return read();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& error) {
        std::throw_with_nested(DataError(path, entry, error.what()));
    }
}

} // namespace frw::io
