#pragma once

#include <QObject>

namespace frw::utils {

/**
 * Turns the real time that passed between a scene timer's firings into whole steps of the timer's
 * nominal interval, carrying the rest to the next firing, so that a simulation stepped by the
 * nominal interval keeps real time however often the frames let the timer fire. A rate other than
 * 1 runs that many steps per interval of real time: the steps stay the same, only their pace
 * changes.
 */
class StepPacer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)

public:
    /** A firing turns at most this much real time into steps. A longer gap is a stall rather than
     *  a slow frame (a suspended machine, a debugger, fewer than four frames a second) and is let
     *  go: the pace falls behind instead of catching up with a burst of steps in one frame. */
    static constexpr qint64 MAX_CATCH_UP_MS = 250;

    /** Starts counting at once. */
    explicit StepPacer(QObject* parent = nullptr);

    /** Nominal step length in ms; at least 1. */
    int interval() const { return m_interval; }
    void setInterval(int interval);
    /** Steps per interval of real time; not below 0, where nothing runs. */
    double rate() const { return m_rate; }
    void setRate(double rate);
    /** The most steps one firing runs: the catch-up time's worth at the current rate. */
    int maximumSteps() const;

    /** Counts from the given time on the monotonic clock, in ms; earlier time is let go. */
    Q_INVOKABLE void startAt(qint64 now);
    /** The steps that the time up to the given one covers since the last call, at most
     *  maximumSteps(); what is left of an interval carries over. */
    Q_INVOKABLE int stepsAt(qint64 now);

    /** startAt() on the monotonic clock, for the scene's timer when it starts. */
    Q_INVOKABLE void start();
    /** stepsAt() on the monotonic clock, for the scene's timer when it fires. */
    Q_INVOKABLE int takeSteps();

signals:
    void intervalChanged();
    void rateChanged();

private:
    int m_interval = 1;
    double m_rate = 1;
    qint64 m_countedUntil = 0; // ms on the monotonic clock up to which time has been counted
    double m_owedSteps = 0; // the share of a step that the time counted so far still owes
};

} // namespace frw::utils
