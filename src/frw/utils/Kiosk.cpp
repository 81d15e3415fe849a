#include "Kiosk.h"

#include "FullScreenLock.h"

#include <QCoreApplication>
#include <QEvent>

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
