#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

class QQuickWindow;

namespace frw::utils {

/** Tells the service manager that the program is up, and keeps telling it that the user-interface
 * thread still runs, so that a hung program is restarted; without a service manager it does
 * nothing. */
class ServiceWatchdog : public QObject {
    Q_OBJECT

public:
    /** The longest time between two pings, whatever interval the service manager asks for. */
    static constexpr uint64_t maxPingIntervalMs = 60 * 60 * 1000;

    /** Starts pinging at half the interval the service manager asks for, if it asks; logs why not
     * when it asks in a way that switches the watchdog off or cannot be understood. */
    explicit ServiceWatchdog(QObject* parent = nullptr);

    /** Reports ready once the window has shown its first frame. The window is not owned; it must
     * outlive this object or its first frame. */
    void reportReadyOnFirstFrame(QQuickWindow* window);

private:
    void reportReady();
    void ping();

    bool m_managed = false;
    bool m_pingFailing = false;
    QMetaObject::Connection m_firstFrame;
    QTimer m_pings;
};

} // namespace frw::utils
