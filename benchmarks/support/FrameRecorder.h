#pragma once

#include <QElapsedTimer>
#include <QMetaObject>

#include <mutex>
#include <vector>

class QQuickWindow;

namespace frw::bench {

/**
 * Notes when a window's frames begin to synchronise and when they are swapped, on whichever thread
 * renders them. The window draws only when something changed, so the interval between swaps follows
 * the page's refreshes; the time from synchronising to the swap is what one frame costs.
 */
class FrameRecorder {
public:
    explicit FrameRecorder(QQuickWindow* window);
    ~FrameRecorder();
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;

    /** The recorder's clock, in ns; the times below are on it. */
    qint64 now() const;
    /** A time of the recorder's clock on the system's monotonic clock, in ns, so that another
     *  process can relate it to its own readings (Python's time.monotonic_ns(), for one). */
    qint64 monotonic(qint64 time) const { return m_monotonicStart + time; }
    /** ms between consecutive swaps that both fall within [from, to]. */
    std::vector<double> intervals(qint64 from, qint64 to) const;
    /** ms from the start of synchronising to the swap, for every swap within [from, to]. */
    std::vector<double> frameCosts(qint64 from, qint64 to) const;
    /** Time of the first swap after the given time, or -1 while there is none. */
    qint64 firstSwapAfter(qint64 time) const;
    /** Time of the swap of the first frame that began synchronising after the given time, or -1. */
    qint64 firstSwapSyncedAfter(qint64 time) const;
    /** Swaps so far. */
    std::size_t swapCount() const;
    /** Whether the frames are drawn on a thread of their own. */
    bool renderThread() const;

    /** Prints the frame intervals and the frame costs within [from, to]. */
    void print(qint64 from, qint64 to) const;

private:
    void record(std::vector<qint64>& into);

    QQuickWindow* m_window;
    QElapsedTimer m_clock;
    qint64 m_monotonicStart = 0;
    mutable std::mutex m_mutex;
    std::vector<qint64> m_swaps;
    std::vector<qint64> m_starts;
    bool m_renderThread = false;
    QMetaObject::Connection m_swapped;
    QMetaObject::Connection m_synchronizing;
};

} // namespace frw::bench
