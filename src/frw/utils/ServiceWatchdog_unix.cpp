#include "ServiceWatchdog.h"

#include <QQuickWindow>

#include <spdlog/spdlog.h>
#include <systemd/sd-daemon.h>

#include <algorithm>

namespace frw::utils {

ServiceWatchdog::ServiceWatchdog(QObject* parent)
    : QObject(parent)
    , m_managed(!qEnvironmentVariableIsEmpty("NOTIFY_SOCKET"))
{
    uint64_t intervalUs = 0;
    if (!m_managed || sd_watchdog_enabled(0, &intervalUs) <= 0)
        return;
    // Half the interval, so that one late tick is not yet a missed ping.
    const int pingMs = int(std::max<uint64_t>(intervalUs / 2000, 1));
    connect(&m_pings, &QTimer::timeout, this, [] { sd_notify(0, "WATCHDOG=1"); });
    m_pings.start(pingMs);
    spdlog::info("Watchdog: pinging the service manager every {} ms.", pingMs);
}

void ServiceWatchdog::reportReadyOnFirstFrame(QQuickWindow* window)
{
    if (!m_managed)
        return;
    // The frame is swapped on the render thread; the report is made on this object's thread.
    m_firstFrame = connect(window, &QQuickWindow::frameSwapped, this, &ServiceWatchdog::reportReady,
        Qt::QueuedConnection);
}

void ServiceWatchdog::reportReady()
{
    // Frames swapped before the first report arrived have queued further calls: only the call that
    // ends the connection reports.
    if (!disconnect(m_firstFrame))
        return;
    sd_notify(0, "READY=1");
    spdlog::info("Reported ready to the service manager.");
}

} // namespace frw::utils
