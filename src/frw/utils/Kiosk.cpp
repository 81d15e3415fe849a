#include "Kiosk.h"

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
