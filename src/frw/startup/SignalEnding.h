#pragma once

#include <QObject>

class QSocketNotifier;

namespace frw::startup {

/** Ends the event loop in order when the service manager or a terminal asks the process to end
 * (SIGTERM, SIGINT, SIGHUP), so that the log's last line says why; a second signal ends it at once.
 */
class SignalEnding : public QObject {
    Q_OBJECT

public:
    explicit SignalEnding(QObject* parent = nullptr);
    /** Gives the signals their default handling back. */
    ~SignalEnding() override;

private:
    void end();

    int m_pipe[2] = { -1, -1 };
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace frw::startup
