#include "ServiceWatchdog.h"

#include <QQuickWindow>

#include <spdlog/spdlog.h>
#include <systemd/sd-daemon.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace frw::utils {

namespace {

    /** A whole decimal number and nothing else: no sign, no blanks, no unit. */
    std::optional<uint64_t> wholeNumber(const QByteArray& text)
    {
        uint64_t value = 0;
        const char* end = text.constData() + text.size();
        const auto [stop, error] = std::from_chars(text.constData(), end, value);
        if (text.isEmpty() || error != std::errc() || stop != end || text.front() == '+')
            return std::nullopt;
        return value;
    }

    std::string variable(const char* name)
    {
        return fmt::format("{}=\"{}\"", name, qgetenv(name).toStdString());
    }

    /** The ping interval the service manager asks for, or why there is none; refused tells
     * whether the service manager asked in a way that cannot be followed. */
    std::optional<uint64_t> askedIntervalUs(std::string& whyNone, bool& refused)
    {
        refused = true;
        if (qEnvironmentVariableIsSet("WATCHDOG_PID")) {
            const auto pid = wholeNumber(qgetenv("WATCHDOG_PID"));
            if (!pid) {
                whyNone = variable("WATCHDOG_PID") + " is not a process id";
                return std::nullopt;
            }
            if (*pid != uint64_t(getpid())) {
                whyNone = fmt::format("WATCHDOG_PID names process {}, not this one", *pid);
                return std::nullopt;
            }
        }
        if (!qEnvironmentVariableIsSet("WATCHDOG_USEC")) {
            refused = false;
            whyNone = "the service manager asks for no pings";
            return std::nullopt;
        }
        const auto interval = wholeNumber(qgetenv("WATCHDOG_USEC"));
        if (!interval || *interval == 0) {
            whyNone = variable("WATCHDOG_USEC") + " is not a whole number of microseconds above 0";
            return std::nullopt;
        }
        return interval;
    }

    std::string notifySocket() { return variable("NOTIFY_SOCKET"); }

} // namespace

ServiceWatchdog::ServiceWatchdog(QObject* parent)
    : QObject(parent)
    , m_managed(!qEnvironmentVariableIsEmpty("NOTIFY_SOCKET"))
{
    if (!m_managed)
        return;
    std::string whyNone;
    bool refused = false;
    const auto intervalUs = askedIntervalUs(whyNone, refused);
    if (!intervalUs) {
        spdlog::log(
            refused ? spdlog::level::warn : spdlog::level::info, "Watchdog off: {}.", whyNone);
        return;
    }
    // Half the interval, so that one late tick is not yet a missed ping; pinging more often than
    // asked is harmless, so a longer interval is cut to the longest ping interval.
    const uint64_t pingMs = std::clamp<uint64_t>(*intervalUs / 2000, 1, maxPingIntervalMs);
    connect(&m_pings, &QTimer::timeout, this, &ServiceWatchdog::ping);
    m_pings.start(int(pingMs));
    if (pingMs == maxPingIntervalMs && *intervalUs / 2000 > maxPingIntervalMs)
        spdlog::info("Watchdog: pinging the service manager every {} ms, the longest this program "
                     "waits between pings.",
            pingMs);
    else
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
    const int result = sd_notify(0, "READY=1");
    if (result > 0)
        spdlog::info("Reported ready to the service manager.");
    else
        spdlog::warn("Can't report ready to the service manager ({}): {}.", notifySocket(),
            std::strerror(-result));
}

void ServiceWatchdog::ping()
{
    const int result = sd_notify(0, "WATCHDOG=1");
    // One line when pings stop getting through and one when they get through again, however long
    // that takes.
    if (result > 0 && m_pingFailing) {
        spdlog::info("Watchdog: pings reach the service manager again.");
    } else if (result <= 0 && !m_pingFailing) {
        spdlog::warn(
            "Can't ping the service manager ({}): {}.", notifySocket(), std::strerror(-result));
    }
    m_pingFailing = result <= 0;
}

} // namespace frw::utils
