/*
 * Checks the predictions of how many seconds remain until a train meets a changed speed limit or
 * comes to rest. Every case builds the same short route and asks for one train state, given as
 * position in km, speed in km/h and length in m. An event that will not happen is reported as
 * infinity.
 */
#include "frw/views/speed-limits/StoryEvents.h"

#include <QtTest>

#include <limits>

using frw::speedlimits::Route;
using frw::speedlimits::RouteSection;
using frw::speedlimits::StoryEvents;
using frw::speedlimits::TrainState;

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// 1 km at 40 km/h, 2 km at 80 km/h, 2 km at 30 km/h: a rise at 1 km, a fall at 3 km.
Route route() { return Route({ { 1, 40, 30, 50 }, { 2, 80, 60, 120 }, { 2, 30, 20, 40 } }); }

} // namespace

class StoryEventsTest : public QObject {
    Q_OBJECT

private slots:
    void limitChanges_data();
    void limitChanges();
    void rest_data();
    void rest();
};

void StoryEventsTest::limitChanges_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("seconds");

    QTest::newRow("the front before a lower limit") << 2.5 << 80.0 << 200.0 << 22.5;
    QTest::newRow("the rear before a higher limit") << 1.1 << 40.0 << 200.0 << 9.0;
    QTest::newRow("a long train's rear still before the rise")
        << 1.5 << 40.0 << 800.0 << 0.3 * 1000 / (40 / 3.6);
    // The rear is at -0.7 km, 1.7 km before the rise, and 40 km/h takes 90 s per km: 153 s. The
    // front needs 315 s to the fall at 3 km.
    QTest::newRow("behind the start: the rise comes first") << -0.5 << 40.0 << 200.0 << 1.7 * 90;
    QTest::newRow("past every change") << 4.0 << 30.0 << 200.0 << never;
    QTest::newRow("at rest") << 2.5 << 0.0 << 200.0 << never;
}

void StoryEventsTest::limitChanges()
{
    QFETCH(double, position);
    QFETCH(double, speed);
    QFETCH(double, length);
    QFETCH(double, seconds);

    const Route line = route();
    const StoryEvents events { line, -1 };
    const double found = events.secondsToLimitChange(TrainState { position, speed, length });
    // Infinity minus infinity is NaN, which would fail any tolerance check, so this case is
    // compared directly.
    if (seconds == never)
        QCOMPARE(found, never);
    else
        QVERIFY2(qAbs(found - seconds) < 1e-9, qPrintable(QString::number(found)));
}

void StoryEventsTest::rest_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("seconds");

    // 72 km/h is 20 m/s, which braking at 1 m/s² takes 200 m and 20 s to lose.
    QTest::newRow("cruising to the braking point, then braking") << 4.0 << 72.0 << 60.0;
    // Only 100 m are left where braking needs 200 m; the answer is still the full 20 s of braking.
    QTest::newRow("within the braking distance") << 4.9 << 72.0 << 20.0;
    QTest::newRow("at rest") << 5.0 << 0.0 << never;
}

void StoryEventsTest::rest()
{
    QFETCH(double, position);
    QFETCH(double, speed);
    QFETCH(double, seconds);

    const Route line = route();
    const StoryEvents events { line, -1 };
    const double found = events.secondsToRest(TrainState { position, speed, 200 }, 5.0);
    if (seconds == never)
        QCOMPARE(found, never);
    else
        QVERIFY2(qAbs(found - seconds) < 1e-9, qPrintable(QString::number(found)));
}

QTEST_GUILESS_MAIN(StoryEventsTest)
#include "tst_storyevents.moc"
