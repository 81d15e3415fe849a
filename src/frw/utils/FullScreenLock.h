#pragma once

#include <QObject>
#include <QTimer>

class QWindow;
class QWindowStateChangeEvent;

namespace frw::utils {

/** Keeps every window of the program full screen and open, whatever a visitor types or the window
 * manager asks; only an operator who holds Esc down ends the program. */
class FullScreenLock : public QObject {
    Q_OBJECT

public:
    /** How long an operator holds Esc to end the program. */
    static constexpr int exitHoldMs = 3000;
    /** A release followed by a press within this long is still one hold: a busy program can take
     * the keyboard's repeats of a held key for a release and a new press. */
    static constexpr int releaseGraceMs = 150;

    /** Watches every window of the application from now on. */
    explicit FullScreenLock(int holdMs = exitHoldMs, QObject* parent = nullptr);

signals:
    /** Esc was held down for the hold time. */
    void exitHeld();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void returnToFullScreen(QWindow* window, const QWindowStateChangeEvent& change);
    void bringBack(QWindow* window, const char* why);

    QTimer m_exitHold;
    QTimer m_released;
    bool m_bringingBack = false;
};

} // namespace frw::utils
