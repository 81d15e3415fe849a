#include "LockFolder.h"

#include <QDir>

namespace frw::startup {

QString lockFolder()
{
    // The local, not the roaming, application data: a lock must never follow the user to another
    // machine.
    const QString localAppData = qEnvironmentVariable("LOCALAPPDATA");
    return localAppData.isEmpty() ? QDir::tempPath() : QDir::fromNativeSeparators(localAppData);
}

} // namespace frw::startup
