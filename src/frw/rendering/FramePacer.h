#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <atomic>

class QQuickWindow;

namespace frw::rendering {

/**
 * Keeps a window to one frame per display refresh where the swap does not wait for the display
 * (a virtual X server, a software renderer): a frame that comes sooner is never seen, yet it costs
 * the processor a whole frame. Where the swap waits, frames are that far apart already and nothing
 * changes.
 */
class FramePacer : public QObject {
    Q_OBJECT

public:
    /** Paces the window's frames from now on; owned by the window. */
    explicit FramePacer(QQuickWindow* window);

    /** How long a frame about to begin at `now` waits for the next refresh, given when the previous
     *  frame began; both in ns on one clock, -1 for no previous frame. */
    static qint64 waitBeforeFrame(qint64 previousStart, qint64 now, qint64 refreshInterval);

private:
    void followScreen();
    void beforeFrame(); // on the render thread

    QQuickWindow* m_window; // owns this pacer
    std::atomic<qint64> m_refreshInterval { 0 }; // ns, set on the window's thread
    QElapsedTimer m_clock;
    qint64 m_previousStart = -1; // ns on m_clock
};

} // namespace frw::rendering
