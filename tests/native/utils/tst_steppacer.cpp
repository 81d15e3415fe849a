/*
 * Checks how StepPacer turns elapsed time into a number of simulation steps. The tests pass in the
 * times themselves, so no real clock or waiting is involved and the results are exact. A pacer
 * gets its interval, then a start time, then a rising series of firing times, optionally with a
 * new rate before each; every call of stepsAt returns the steps due since the previous one.
 * Separate tests cover a restart and the upper bound on steps per firing.
 */
#include "frw/utils/StepPacer.h"

#include <QtTest>

using frw::utils::StepPacer;

using Times = QList<qint64>;
using Counts = QList<int>;
using Rates = QList<double>;

class StepPacerTest : public QObject {
    Q_OBJECT

private slots:
    void stepsFollowRealTime_data();
    void stepsFollowRealTime();
    void startLetsEarlierTimeGo();
    void boundFollowsTheInterval_data();
    void boundFollowsTheInterval();
};

// Firing times in ms after the start, on a clock the test owns, and the steps each firing runs;
// the rate set before each firing, where it is not 1.
void StepPacerTest::stepsFollowRealTime_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<Times>("firings");
    QTest::addColumn<Counts>("steps");
    QTest::addColumn<Rates>("rates");

    QTest::newRow("one firing per interval")
        << 8 << Times { 8, 16, 24 } << Counts { 1, 1, 1 } << Rates {};
    QTest::newRow("1 ms steps at 60 frames a second")
        << 1 << Times { 17, 33, 50, 67 } << Counts { 17, 16, 17, 17 } << Rates {};
    // Traced: 5 ms is too short for a step; 11 runs one and leaves 3; 17 makes 9, one step, 1
    // left; 30 makes 15, one step, 7 left; 32 makes 9, one step again.
    QTest::newRow("the rest of an interval carries")
        << 8 << Times { 5, 11, 17, 30, 32 } << Counts { 0, 1, 1, 1, 1 } << Rates {};
    QTest::newRow("irregular frames")
        << 12 << Times { 7, 40, 41, 100, 100, 131 } << Counts { 0, 3, 0, 5, 0, 2 } << Rates {};
    // The gap of 248 ms is exactly 31 steps of 8 ms, the most that one firing may run at this
    // interval.
    QTest::newRow("a late firing within the bound catches up")
        << 8 << Times { 8, 256 } << Counts { 1, 31 } << Rates {};
    QTest::newRow("a stall is let go, not caught up")
        << 1 << Times { 16, 10016, 10032 } << Counts { 16, 250, 16 } << Rates {};
    // 5000 ms leaves 8 over after whole steps of 12. Carried on, they would give a step at 5011
    // already; dropped, the next step is due at 5012.
    QTest::newRow("after a capped firing nothing of the stall carries")
        << 12 << Times { 5000, 5011, 5012 } << Counts { 20, 0, 1 } << Rates {};
    QTest::newRow("a clock that stands or steps back runs nothing")
        << 8 << Times { 16, 16, 10, 24 } << Counts { 2, 0, 0, 1 } << Rates {};
    QTest::newRow("12 steps per interval at 60 frames a second")
        << 1 << Times { 17, 33 } << Counts { 204, 192 } << Rates { 12, 12 };
    QTest::newRow("half a step per interval")
        << 8 << Times { 8, 16, 24, 32 } << Counts { 0, 1, 0, 1 } << Rates { 0.5, 0.5, 0.5, 0.5 };
    QTest::newRow("a fractional rate carries the rest")
        << 12 << Times { 16, 33, 50 } << Counts { 2, 2, 2 } << Rates { 1.5, 1.5, 1.5 };
    // The rate is set just before the firing, so the 16 ms leading up to it count at the new rate:
    // 16 times 30 is 480.
    QTest::newRow("a new rate counts from the last firing on")
        << 1 << Times { 16, 32, 48 } << Counts { 16, 480, 32 } << Rates { 1, 30, 2 };
    QTest::newRow("rate 0 runs nothing and owes nothing afterwards")
        << 1 << Times { 10, 20, 30 } << Counts { 10, 0, 10 } << Rates { 1, 0, 1 };
    QTest::newRow("a negative or undefined rate counts as 0")
        << 8 << Times { 16, 32, 40 } << Counts { 0, 0, 1 } << Rates { -2, qQNaN(), 1 };
    // The bound is worked out from the time, 250 ms times 40 divided by 12, which is 833.
    // Multiplying the whole steps at rate 1 would give 20 times 40, only 800.
    QTest::newRow("the bound grows with the rate")
        << 12 << Times { 5000, 5012 } << Counts { 833, 40 } << Rates { 40, 40 };
}

void StepPacerTest::stepsFollowRealTime()
{
    QFETCH(int, interval);
    QFETCH(Times, firings);
    QFETCH(Counts, steps);
    QFETCH(Rates, rates);

    const qint64 start = 1'000'000;
    StepPacer pacer;
    pacer.setInterval(interval);
    pacer.startAt(start);
    Counts ran;
    for (int i = 0; i < firings.size(); ++i) {
        // An empty list leaves the pacer at its initial rate; otherwise there must be one rate per
        // firing.
        if (!rates.isEmpty())
            pacer.setRate(rates[i]);
        ran << pacer.stepsAt(start + firings[i]);
    }
    QCOMPARE(ran, steps);
}

void StepPacerTest::startLetsEarlierTimeGo()
{
    StepPacer pacer;
    pacer.setInterval(8);
    pacer.startAt(0);
    // The second start discards the first 50 ms. At 60 only 10 ms count, one step with 2 left, and
    // the 6 ms up to 66 complete the next.
    pacer.startAt(50);
    QCOMPARE(pacer.stepsAt(60), 1);
    QCOMPARE(pacer.stepsAt(66), 1);
}

void StepPacerTest::boundFollowsTheInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("maximumSteps");

    QTest::newRow("1 ms") << 1 << 250;
    QTest::newRow("8 ms") << 8 << 31;
    QTest::newRow("12 ms") << 12 << 20;
    QTest::newRow("longer than the catch-up time: still one step") << 500 << 1;
    QTest::newRow("no interval counts as 1 ms") << 0 << 250;
}

void StepPacerTest::boundFollowsTheInterval()
{
    QFETCH(int, interval);
    QFETCH(int, maximumSteps);

    StepPacer pacer;
    pacer.setInterval(interval);
    QCOMPARE(pacer.maximumSteps(), maximumSteps);
    pacer.startAt(0);
    // An hour exceeds the bound at all these intervals, so the result must equal maximumSteps.
    QCOMPARE(pacer.stepsAt(3'600'000), maximumSteps);
}

QTEST_GUILESS_MAIN(StepPacerTest)
#include "tst_steppacer.moc"
