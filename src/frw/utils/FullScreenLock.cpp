#include "FullScreenLock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <spdlog/spdlog.h>

namespace frw::utils {

namespace {

    bool isShownFullScreen(Qt::WindowStates states)
    {
        return (states & Qt::WindowFullScreen) && !(states & Qt::WindowMinimized);
    }

    bool isEscape(const QEvent* event)
    {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The keyboard's repeats of a held key come as release and press pairs of their own.
        return key->key() == Qt::Key_Escape && !key->isAutoRepeat();
    }

} // namespace

FullScreenLock::FullScreenLock(int holdMs, QObject* parent)
    : QObject(parent)
{
    m_exitHold.setSingleShot(true);
    m_exitHold.setInterval(holdMs);
    connect(&m_exitHold, &QTimer::timeout, this, [this] {
        spdlog::info("Esc held for {} s: ending the program.", m_exitHold.interval() / 1000.0);
        emit exitHeld();
    });
    m_released.setSingleShot(true);
    m_released.setInterval(releaseGraceMs);
    connect(&m_released, &QTimer::timeout, &m_exitHold, &QTimer::stop);
    QCoreApplication::instance()->installEventFilter(this);
}

bool FullScreenLock::eventFilter(QObject* watched, QEvent* event)
{
    // An event reaches the window first and then its items: the window alone is enough.
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Close:
        spdlog::info("Kiosk: not closing the window; an operator holds Esc to end the program.");
        event->ignore();
        return true;
    case QEvent::WindowStateChange:
        returnToFullScreen(window, *static_cast<QWindowStateChangeEvent*>(event));
        break;
    case QEvent::Expose:
        // Hidden by the window manager without a change of state: the desktop shown, another
        // desktop chosen.
        if (window->isVisible() && !window->isExposed()
            && isShownFullScreen(window->windowStates()))
            bringBack(window, "was hidden");
        break;
    case QEvent::KeyPress:
        if (isEscape(event)) {
            m_released.stop();
            if (!m_exitHold.isActive())
                m_exitHold.start();
        }
        break;
    case QEvent::KeyRelease:
        if (isEscape(event) && m_exitHold.isActive())
            m_released.start();
        break;
    case QEvent::FocusOut:
        // The release would go to another window.
        m_released.stop();
        m_exitHold.stop();
        break;
    default:
        break;
    }
    return false;
}

void FullScreenLock::returnToFullScreen(QWindow* window, const QWindowStateChangeEvent& change)
{
    // Only leaving counts: the window starts as a normal one and is made full screen after.
    if (isShownFullScreen(change.oldState()) && !isShownFullScreen(window->windowStates()))
        bringBack(window, "left full screen");
}

void FullScreenLock::bringBack(QWindow* window, const char* why)
{
    if (m_bringingBack)
        return;
    m_bringingBack = true;
    spdlog::info("Kiosk: the window {}; bringing it back full screen.", why);
    // After the change has been handled to its end, or the platform undoes the return again.
    QMetaObject::invokeMethod(
        window,
        [this, window] {
            m_bringingBack = false;
            // A window manager that hides windows to show its desktop, or on another desktop,
            // keeps them hidden against a mere request: shown anew, the window is a new one.
            if (!window->isExposed())
                window->hide();
            window->showFullScreen();
            window->raise();
            window->requestActivate();
        },
        Qt::QueuedConnection);
}

} // namespace frw::utils
