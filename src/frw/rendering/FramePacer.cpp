#include "FramePacer.h"

#include <QQuickWindow>
#include <QScreen>
#include <QThread>

namespace frw::rendering {

namespace {
    // Under this, a wait is the jitter of a swap that did wait for the display.
    constexpr qint64 jitterNs = 500'000;
    constexpr double fallbackRefreshHz = 60;
}

FramePacer::FramePacer(QQuickWindow* window)
    : QObject(window)
    , m_window(window)
{
    m_clock.start();
    followScreen();
    connect(window, &QWindow::screenChanged, this, &FramePacer::followScreen);
    // The render thread emits it as a frame begins, the scene's thread waiting for it; waiting
    // there holds the frame back just as a swap that waits for the display would.
    connect(window, &QQuickWindow::beforeSynchronizing, this, &FramePacer::beforeFrame,
        Qt::DirectConnection);
}

qint64 FramePacer::waitBeforeFrame(qint64 previousStart, qint64 now, qint64 refreshInterval)
{
    if (previousStart < 0)
        return 0;
    const qint64 wait = previousStart + refreshInterval - now;
    return wait > jitterNs ? wait : 0;
}

void FramePacer::followScreen()
{
    const QScreen* screen = m_window->screen();
    const double hz
        = screen && screen->refreshRate() > 1 ? screen->refreshRate() : fallbackRefreshHz;
    m_refreshInterval = static_cast<qint64>(1e9 / hz);
}

void FramePacer::beforeFrame()
{
    const qint64 now = m_clock.nsecsElapsed();
    const qint64 wait = waitBeforeFrame(m_previousStart, now, m_refreshInterval);
    if (wait > 0)
        QThread::usleep(static_cast<unsigned long>(wait / 1000));
    m_previousStart = now + wait;
}

} // namespace frw::rendering
