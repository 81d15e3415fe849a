#include "ServiceWatchdog.h"

#include <spdlog/spdlog.h>

namespace frw::utils {

ServiceWatchdog::ServiceWatchdog(QObject* parent)
    : QObject(parent)
{
    // Windows restarts the exhibit through its log-on task or shell instead; nothing pings there.
    spdlog::info("Watchdog off: Windows has no service manager to ping.");
}

void ServiceWatchdog::reportReadyOnFirstFrame(QQuickWindow*) { }

} // namespace frw::utils
