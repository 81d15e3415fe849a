/*
 * Picks the session's runtime folder, or the temporary one when XDG_RUNTIME_DIR is unset or empty.
 */
#include "LockFolder.h"

#include <QDir>

namespace frw::startup {

QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace frw::startup
