#include "Kiosk.h"

#include "FullScreenLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace frw::utils {

Kiosk::Kiosk(const ExhibitOptions& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    // Only an idle reset needs to see input; without it the program runs untouched.
    if (m_options.idleResetSeconds > 0)
        QCoreApplication::instance()->installEventFilter(this);
    if (m_options.kiosk) {
        auto* lock = new FullScreenLock(FullScreenLock::exitHoldMs, this);
        connect(lock, &FullScreenLock::exitHeld, QCoreApplication::instance(),
            &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void Kiosk::setRunWatched(bool watched)
{
    if (watched == m_runWatched)
        return;
    m_runWatched = watched;
    emit runWatchedChanged();
}

QSize windowStartSize(const ExhibitOptions& options, const QScreen& screen, const QMargins& frame)
{
    if (options.fullScreen)
        return screen.size();
    return screen.availableSize().shrunkBy(frame);
}

void Kiosk::sizeForStart(QWindow* window) const
{
    // The frame is known once the platform window exists. Windows draws it around the size asked
    // for and refuses a size whose frame leaves the available area; an X11 window manager adds its
    // frame only when it maps the window, so there it is empty.
    if (!m_options.fullScreen)
        window->create();
    window->resize(windowStartSize(m_options, *window->screen(), window->frameMargins()));
}

bool Kiosk::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::KeyPress:
        emit inputSeen();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace frw::utils
