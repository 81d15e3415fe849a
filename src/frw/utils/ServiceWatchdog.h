#pragma once

#include <QObject>
#include <QTimer>

class QQuickWindow;

namespace frw::utils {

/** Tells the service manager that the program is up, and keeps telling it that the user-interface
 * thread still runs, so that a hung program is restarted; without a service manager it does
 * nothing. */
class ServiceWatchdog : public QObject {
    Q_OBJECT

public:
    /** Starts pinging at half the interval the service manager asks for, if it asks. */
    explicit ServiceWatchdog(QObject* parent = nullptr);

    /** Reports ready once the window has shown its first frame. The window is not owned; it must
     * outlive this object or its first frame. */
    void reportReadyOnFirstFrame(QQuickWindow* window);

private:
    void reportReady();

    bool m_managed = false;
    QMetaObject::Connection m_firstFrame;
    QTimer m_pings;
};

} // namespace frw::utils
