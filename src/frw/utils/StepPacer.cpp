/*
 * Keeps one time mark: a firing divides the time since the mark by the interval and moves the mark
 * on by the steps it hands out.
 */
#include "StepPacer.h"

#include <QElapsedTimer>

#include <algorithm>

namespace frw::utils {

namespace {

    qint64 monotonicMilliseconds()
    {
        QElapsedTimer now;
        now.start();
        return now.msecsSinceReference();
    }

} // namespace

StepPacer::StepPacer(QObject* parent)
    : QObject(parent)
{
    start();
}

void StepPacer::setInterval(int interval)
{
    // Keeps the divisions in maximumSteps() and stepsAt() from dividing by zero.
    interval = std::max(interval, 1);
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
}

int StepPacer::maximumSteps() const
{
    return static_cast<int>(std::max<qint64>(MAX_CATCH_UP_MS / m_interval, 1));
}

void StepPacer::startAt(qint64 now) { m_countedUntil = now; }

int StepPacer::stepsAt(qint64 now)
{
    const qint64 due = std::max<qint64>((now - m_countedUntil) / m_interval, 0);
    // At interval 16 the limit is 250 / 16 = 15; a gap of 300 ms makes 18 due, so 15 run and the
    // rest is dropped.
    if (due > maximumSteps()) {
        m_countedUntil = now;
        return maximumSteps();
    }
    // At interval 16, 40 ms give 2 steps and move the mark by 32, leaving 8 ms for the next call.
    m_countedUntil += due * m_interval;
    return static_cast<int>(due);
}

void StepPacer::start() { startAt(monotonicMilliseconds()); }

int StepPacer::takeSteps() { return stepsAt(monotonicMilliseconds()); }

} // namespace frw::utils
