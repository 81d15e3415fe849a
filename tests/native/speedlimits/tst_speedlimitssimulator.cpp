// The speed-limits simulator, stepped exactly as the scene steps it: 8 ms ticks.
#include "frw/views/speed-limits/Simulator.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace frw::speedlimits;
using namespace std::chrono_literals;

namespace {

// The ":/" prefix reads from the Qt resources built into the test, so the expected times and
// positions below hold only for that data and move with it.
SpeedLimitsData shippedData()
{
    return loadSpeedLimitsData(QStringLiteral(":/data/speed-limits/speed-limits.json"));
}

/** A simulator on a clock that only moves when the test says so. */
struct Bench {
    // Both lambdas capture this bench, so it has to stay where it was built. The simulated time
    // comes from the tick lengths; the injected clock matters for the wait between two runs.
    explicit Bench(const SpeedLimitsData& data = shippedData())
        : simulator(data)
    {
        simulator.setClock([this] { return now; });
        QObject::connect(&simulator, &Simulator::simulationUpdate, [this](int second) {
            lastSecond = second;
            ++emissions;
        });
    }

    /** One tick; true when it stepped the run. */
    bool tick(int deltaT = 8)
    {
        // A call that only waits or sets up a new run emits nothing, so a changed counter means
        // the trains were stepped.
        const int before = emissions;
        simulator.simulate(deltaT);
        return emissions != before;
    }

    Simulator simulator;
    Simulator::Clock::time_point now {};
    // -1 is no valid second, which keeps "nothing emitted yet" apart from a step at second 0.
    int lastSecond = -1;
    int emissions = 0;
};

} // namespace

class TestSpeedLimitsSimulator : public QObject {
    Q_OBJECT

private slots:
    void firstRunStartsAtTheFirstLimit();
    void expectedTimes_data();
    void expectedTimes();
    void defaultRun();
    void speedsAreRecordedOncePerSecond();
    void waitThenNewRun();
    void restartDuringTheWait();
    void speedFactorIsRounded_data();
    void speedFactorIsRounded();
    void nextRunSettingsWaitForTheNextRun();
    void keepsOneUnitWhenAskedForNone_data();
    void keepsOneUnitWhenAskedForNone();
};

void TestSpeedLimitsSimulator::firstRunStartsAtTheFirstLimit()
{
    Simulator simulator { shippedData() };
    simulator.prepareFirstRun();
    QCOMPARE(simulator.mcts().position, 0.0);
    QCOMPARE(simulator.mcts().length, 800.0);
    QCOMPARE(simulator.mcts().speed, 40.0);
    // Each unit starts its own length plus a 120 m gap behind the one ahead: (200 + 120) m = 0.32
    // km, so the fourth is at -0.96.
    const std::vector<double> positions { 0, -0.32, -0.64, -0.96 };
    QCOMPARE(simulator.vcts().size(), positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        QCOMPARE(simulator.vcts()[i].position, positions[i]);
        QCOMPARE(simulator.vcts()[i].length, 200.0);
        QCOMPARE(simulator.vcts()[i].speed, 40.0);
    }
    QVERIFY(simulator.mctsSpeeds().empty());
    // The outer list already has one empty entry per unit before a second has passed, so it can be
    // indexed by unit from the start.
    QCOMPARE(simulator.vctsSpeeds(), (QList<QList<double>> { {}, {}, {}, {} }));
    QCOMPARE(simulator.nextRunTrainLength(), 200.0);
    QCOMPARE(simulator.nextRunNumberOfTrains(), std::uint8_t(4));
}

// The MCTS is as long as all units together, and its time grows by 78 s for each extra km: from
// 800 m to 1800 m it goes from 1351.55 to 1429.55. Long trains therefore favour the VCTS, while at
// 2 units of 100 m the MCTS wins by 3 s.
void TestSpeedLimitsSimulator::expectedTimes_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<double>("unitLength");
    QTest::addColumn<double>("mctsTime");
    QTest::addColumn<double>("vctsTime");
    QTest::newRow("default: 4 units of 200 m") << 4 << 200.0 << 1351.55 << 1337.15;
    QTest::newRow("2 units of 100 m: the MCTS is faster") << 2 << 100.0 << 1304.75 << 1307.75;
    QTest::newRow("6 units of 300 m") << 6 << 300.0 << 1429.55 << 1366.55;
}

void TestSpeedLimitsSimulator::expectedTimes()
{
    QFETCH(int, units);
    QFETCH(double, unitLength);
    QFETCH(double, mctsTime);
    QFETCH(double, vctsTime);
    Simulator simulator { shippedData() };
    simulator.prepareFirstRun();
    simulator.setNextRunNumberOfTrains(static_cast<std::uint8_t>(units));
    simulator.setNextRunTrainLength(unitLength);
    // The next-run settings take effect here, and both times are worked out during the restart,
    // without a single tick.
    simulator.restart();
    QVERIFY2(std::abs(simulator.mctsTime() - mctsTime) < 0.005,
        qPrintable(QString::number(simulator.mctsTime(), 'f', 4)));
    QVERIFY2(std::abs(simulator.vctsTime() - vctsTime) < 0.005,
        qPrintable(QString::number(simulator.vctsTime(), 'f', 4)));
}

void TestSpeedLimitsSimulator::defaultRun()
{
    Bench bench;
    bench.simulator.prepareFirstRun();
    const Simulator& simulator = bench.simulator;

    // The simulated time (s) of the step in which each train came to a stand.
    double mctsStop = -1;
    // -1 marks a unit that has not stopped yet, so only the first step at speed 0 is recorded.
    std::vector<double> unitStops(simulator.vcts().size(), -1);
    double fastest = 0;
    while (bench.tick()) {
        // 20000 steps are 1600 s of simulated time, well beyond the 1352 s the slower set needs,
        // so only a run that fails to end gets here.
        QVERIFY2(bench.emissions < 20000, "The run does not end.");
        fastest = std::max(fastest, simulator.mcts().speed);
        if (mctsStop < 0 && simulator.mcts().speed == 0)
            mctsStop = (bench.emissions - 1) * 0.08;
        // The first step is at 0 s, so step number n is at (n - 1) * 0.08 s; 1352 s is reached
        // after about 16900 steps.
        for (std::size_t i = 0; i < unitStops.size(); ++i) {
            fastest = std::max(fastest, simulator.vcts()[i].speed);
            if (unitStops[i] < 0 && simulator.vcts()[i].speed == 0)
                unitStops[i] = (bench.emissions - 1) * 0.08;
        }
    }

    // No train may exceed 300 km/h even by a rounding error; 17 digits are printed so that such a
    // tiny excess shows in the message.
    QVERIFY2(fastest <= 300, qPrintable(QString::number(fastest, 'g', 17)));
    QVERIFY(std::abs(simulator.mcts().position - 66.80) < 0.005);
    QVERIFY2(std::abs(mctsStop - 1352) < 0.5, qPrintable(QString::number(mctsStop)));
    // The units come to a stand 0.2 km apart, which is exactly one unit length: the 120 m gaps of
    // the start have closed.
    const std::vector<double> stops { 66.80, 66.60, 66.40, 66.20 };
    for (std::size_t i = 0; i < stops.size(); ++i) {
        QVERIFY2(std::abs(simulator.vcts()[i].position - stops[i]) < 0.005,
            qPrintable(QString::number(simulator.vcts()[i].position, 'f', 4)));
        QCOMPARE(simulator.vcts()[i].speed, 0.0);
    }
    // Each unit stops later than the one ahead; the last one well before the MCTS.
    QVERIFY(std::is_sorted(unitStops.begin(), unitStops.end()));
    QVERIFY2(
        std::abs(unitStops.back() - 1338) < 0.5, qPrintable(QString::number(unitStops.back())));
}

void TestSpeedLimitsSimulator::speedsAreRecordedOncePerSecond()
{
    Bench bench;
    bench.simulator.prepareFirstRun();
    const Simulator& simulator = bench.simulator;
    // Ticks at 0, 80, ..., 960 ms: no whole second reached yet.
    for (int i = 0; i < 13; ++i)
        QVERIFY(bench.tick());
    QVERIFY(simulator.mctsSpeeds().empty());
    // The 14th tick steps at 13 * 80 = 1040 ms and is the first one past a whole second.
    QVERIFY(bench.tick()); // 1040 ms
    QCOMPARE(simulator.mctsSpeeds().size(), std::size_t(1));
    for (const QList<double>& unit : simulator.vctsSpeeds())
        QCOMPARE(unit.size(), 1);

    while (bench.tick()) { }
    // One entry per second for every train, also while it stands at the station.
    const std::size_t seconds = simulator.mctsSpeeds().size();
    // Recording starts with second 1, so the number of entries equals the last second emitted, and
    // index i holds second i + 1.
    QCOMPARE(int(seconds), bench.lastSecond);
    for (const QList<double>& unit : simulator.vctsSpeeds()) {
        QCOMPARE(std::size_t(unit.size()), seconds);
        QCOMPARE(unit.last(), 0.0);
    }
    // At second 1321 the first unit already stands while the MCTS is still moving, so the lists do
    // not end with the train that stops first.
    QCOMPARE(simulator.vctsSpeeds().first().at(1320), 0.0);
    QVERIFY(simulator.mctsSpeeds().at(1320) > 0);
}

void TestSpeedLimitsSimulator::waitThenNewRun()
{
    Bench bench;
    bench.simulator.prepareFirstRun();
    const Simulator& simulator = bench.simulator;
    while (bench.tick()) { }
    // That silent call found both sets stopped and started the wait.
    const double stopped = simulator.mcts().position;

    // The wait has to be exceeded, not just reached: at exactly 3 s the trains still stand, and 1
    // ms more starts the new run.
    bench.now += 3s;
    QVERIFY(!bench.tick());
    QCOMPARE(simulator.mcts().position, stopped);

    bench.now += 1ms;
    QVERIFY(!bench.tick()); // the new run is set up, not stepped
    QCOMPARE(simulator.mcts().position, 0.0);
    QCOMPARE(simulator.mcts().speed, 40.0);
    QVERIFY(simulator.mctsSpeeds().empty());

    // Setting up and stepping take separate calls. The first step of a run has no elapsed time, so
    // movement shows only from the second one on.
    QVERIFY(bench.tick());
    QCOMPARE(bench.lastSecond, 0);
    QCOMPARE(simulator.mcts().position, 0.0); // stepped with dt = 0
    QVERIFY(bench.tick());
    QVERIFY(simulator.mcts().position > 0);
}

void TestSpeedLimitsSimulator::restartDuringTheWait()
{
    Bench bench;
    bench.simulator.prepareFirstRun();
    while (bench.tick()) { }
    QVERIFY(!bench.tick());

    // The bench clock has not moved, so the old wait is still open. restart() has to drop it, or
    // the next tick would be silent instead of stepping.
    bench.simulator.restart();
    QCOMPARE(bench.simulator.vcts().back().position, -0.96);
    QVERIFY(bench.tick());
    QCOMPARE(bench.lastSecond, 0);
    QVERIFY(bench.tick());
    QVERIFY(bench.simulator.mcts().position > 0);
}

// The factor is rounded to a whole number before it is used, halves away from zero. A result of 0
// stops the simulated clock, yet the ticks still emit.
void TestSpeedLimitsSimulator::speedFactorIsRounded_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("secondsPerTick");
    QTest::newRow("10") << 10.0 << 10;
    QTest::newRow("2.5 rounds away from zero") << 2.5 << 3;
    QTest::newRow("0.5 rounds away from zero") << 0.5 << 1;
    QTest::newRow("1.49 rounds down") << 1.49 << 1;
    QTest::newRow("0.4 freezes the clock") << 0.4 << 0;
    QTest::newRow("not a number freezes the clock")
        << std::numeric_limits<double>::quiet_NaN() << 0;
}

void TestSpeedLimitsSimulator::speedFactorIsRounded()
{
    QFETCH(double, factor);
    QFETCH(int, secondsPerTick);
    Bench bench;
    bench.simulator.prepareFirstRun();
    bench.simulator.setSpeed(factor);
    // Ticks of 1000 ms make the advance readable in whole seconds.
    QVERIFY(bench.tick(1000));
    // The first tick steps at 0 whatever the factor. With 2.5 the following ones show seconds 3
    // and 6.
    QCOMPARE(bench.lastSecond, 0);
    QVERIFY(bench.tick(1000));
    QCOMPARE(bench.lastSecond, secondsPerTick);
    QVERIFY(bench.tick(1000));
    QCOMPARE(bench.lastSecond, 2 * secondsPerTick);
}

void TestSpeedLimitsSimulator::nextRunSettingsWaitForTheNextRun()
{
    Bench bench;
    Simulator& simulator = bench.simulator;
    simulator.prepareFirstRun();
    const double mctsTime = simulator.mctsTime();
    for (int i = 0; i < 100; ++i)
        bench.tick();

    simulator.setNextRunNumberOfTrains(6);
    simulator.setNextRunTrainLength(300);
    // nextTrack() hands out the track itself, so this writes straight into the next run's limits;
    // the running track must still read 40 after the tick.
    simulator.nextTrack().sections.at(0).speedLimit = 30;
    bench.tick();
    QCOMPARE(simulator.vcts().size(), std::size_t(4));
    QCOMPARE(simulator.mcts().length, 800.0);
    QCOMPARE(simulator.track().sections.at(0).speedLimit, 40.0);
    QCOMPARE(simulator.mctsTime(), mctsTime);
    QCOMPARE(simulator.nextRunNumberOfTrains(), std::uint8_t(6));
    QCOMPARE(simulator.nextRunTrainLength(), 300.0);

    simulator.restart();
    QCOMPARE(simulator.track().sections.at(0).speedLimit, 30.0);
    // The restart copies the next track rather than handing it over, so the edited limit stays in
    // place for later runs too.
    QCOMPARE(simulator.nextTrack().sections.at(0).speedLimit, 30.0);
    QCOMPARE(simulator.mcts().length, 1800.0);
    QCOMPARE(simulator.mcts().speed, 30.0);
    QCOMPARE(simulator.vcts().size(), std::size_t(6));
    QCOMPARE(simulator.vctsSpeeds().size(), 6);
    for (std::size_t i = 0; i < 6; ++i) {
        // With 300 m units the spacing is 420 m, which puts the sixth unit at -2.1 km.
        QCOMPARE(simulator.vcts()[i].position, -(300.0 + 120.0) * double(i) / 1000);
        QCOMPARE(simulator.vcts()[i].length, 300.0);
        QCOMPARE(simulator.vcts()[i].speed, 30.0);
    }
    QVERIFY(simulator.mctsTime() != mctsTime);
}

void TestSpeedLimitsSimulator::keepsOneUnitWhenAskedForNone_data()
{
    QTest::addColumn<bool>("fromTheData");
    QTest::newRow("the first run, from data holding none") << true;
    QTest::newRow("the next run, set to none") << false;
}

// Every run reads its first and last unit: none would leave nothing to read.
void TestSpeedLimitsSimulator::keepsOneUnitWhenAskedForNone()
{
    QFETCH(bool, fromTheData);
    SpeedLimitsData data = shippedData();
    // The count has to be changed before the bench is built, because the simulator receives its
    // data in the constructor.
    if (fromTheData)
        data.trainParameters.wagons = 0;
    Bench bench(data);
    bench.simulator.prepareFirstRun();
    if (!fromTheData) {
        bench.simulator.setNextRunNumberOfTrains(0);
        bench.simulator.restart();
    }
    QCOMPARE(bench.simulator.vcts().size(), std::size_t(1));
    // One unit of 200 m remains, and the MCTS length follows the corrected count instead of
    // dropping to 0.
    QCOMPARE(bench.simulator.mcts().length, 200.0);
    QVERIFY(std::isfinite(bench.simulator.vctsTime()));
    QVERIFY(bench.tick());
}

QTEST_GUILESS_MAIN(TestSpeedLimitsSimulator)

#include "tst_speedlimitssimulator.moc"
