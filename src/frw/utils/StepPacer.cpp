#include "StepPacer.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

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

void StepPacer::setRate(double rate)
{
    rate = std::isfinite(rate) ? std::max(rate, 0.0) : 0.0;
    if (rate == m_rate)
        return;
    m_rate = rate;
    emit rateChanged();
}

int StepPacer::maximumSteps() const
{
    const double steps = std::floor(static_cast<double>(MAX_CATCH_UP_MS) * m_rate / m_interval);
    return std::max(static_cast<int>(steps), 1);
}

void StepPacer::startAt(qint64 now)
{
    m_countedUntil = now;
    m_owedSteps = 0;
}

int StepPacer::stepsAt(qint64 now)
{
    if (now <= m_countedUntil)
        return 0;
    // The rest of a step carries as a share of a step, so that a new rate applies to the time
    // after it only.
    const double owed
        = m_owedSteps + static_cast<double>(now - m_countedUntil) * m_rate / m_interval;
    m_countedUntil = now;
    // Whole milliseconds at rate 1 add up to whole steps; the margin keeps rounding from losing
    // one.
    const double due = std::floor(owed + 1e-9);
    if (due > maximumSteps()) {
        m_owedSteps = 0;
        return maximumSteps();
    }
    m_owedSteps = std::max(owed - due, 0.0);
    return static_cast<int>(due);
}

void StepPacer::start() { startAt(monotonicMilliseconds()); }

int StepPacer::takeSteps() { return stepsAt(monotonicMilliseconds()); }

} // namespace frw::utils
