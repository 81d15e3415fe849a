/*
 * Timestamps two of a window's signals on one nanosecond clock and answers queries about them
 * afterwards. Direct connections feed record(), which appends to the swap list or the
 * synchronising list under one mutex; the queries take the same mutex, so they can run while
 * another thread draws. Both lists stay in ascending order, which the binary searches rely on.
 */
#include "FrameRecorder.h"

#include "Figures.h"

#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace frw::bench {

FrameRecorder::FrameRecorder(QQuickWindow* window)
    : m_window(window)
{
    m_clock.start();
    m_monotonicStart = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // A direct connection stamps the time on the emitting thread; a queued one would add the wait
    // for the window's event loop.
    m_swapped = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [this] { record(m_swaps); },
        Qt::DirectConnection);
    m_synchronizing = QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [this] { record(m_starts); },
        Qt::DirectConnection);
}

FrameRecorder::~FrameRecorder()
{
    // The lambdas capture this, and their connections would otherwise last as long as the window.
    QObject::disconnect(m_swapped);
    QObject::disconnect(m_synchronizing);
}

qint64 FrameRecorder::now() const { return m_clock.nsecsElapsed(); }

std::vector<double> FrameRecorder::intervals(qint64 from, qint64 to) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<double> result;
    for (std::size_t i = 1; i < m_swaps.size(); ++i) {
        if (m_swaps[i - 1] >= from && m_swaps[i] <= to)
            result.push_back(static_cast<double>(m_swaps[i] - m_swaps[i - 1]) / 1e6);
    }
    return result;
}

std::vector<double> FrameRecorder::frameCosts(qint64 from, qint64 to) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<double> result;
    for (qint64 swap : m_swaps) {
        // Pairs a swap with the latest start not after it: starts at 5 and 20 ms and a swap at 18
        // give 13. A swap before the first recorded start is skipped.
        const auto began = std::upper_bound(m_starts.begin(), m_starts.end(), swap);
        if (swap >= from && swap <= to && began != m_starts.begin())
            result.push_back(static_cast<double>(swap - *(began - 1)) / 1e6);
    }
    return result;
}

qint64 FrameRecorder::firstSwapAfter(qint64 time) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = std::upper_bound(m_swaps.begin(), m_swaps.end(), time);
    return found == m_swaps.end() ? -1 : *found;
}

qint64 FrameRecorder::firstSwapSyncedAfter(qint64 time) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // With starts at 5 and 20 and swaps at 18 and 33, time 6 gives 33; firstSwapAfter() would give
    // 18, a frame begun earlier.
    const auto began = std::upper_bound(m_starts.begin(), m_starts.end(), time);
    if (began == m_starts.end())
        return -1;
    const auto found = std::lower_bound(m_swaps.begin(), m_swaps.end(), *began);
    return found == m_swaps.end() ? -1 : *found;
}

std::size_t FrameRecorder::swapCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_swaps.size();
}

bool FrameRecorder::renderThread() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_renderThread;
}

void FrameRecorder::print(qint64 from, qint64 to) const
{
    std::printf("  frames drawn on the %s thread\n", renderThread() ? "render" : "user-interface");
    printFigures("  frame interval", intervals(from, to));
    printFigures("  synchronising and drawing one frame", frameCosts(from, to));
}

void FrameRecorder::record(std::vector<qint64>& into)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Read with the lock held, so that entries are appended in time order.
    into.push_back(m_clock.nsecsElapsed());
    m_renderThread = QThread::currentThread() != m_window->thread();
}

} // namespace frw::bench
