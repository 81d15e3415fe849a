// The natively simulated pages over a whole day's worth of loops and runs at their highest speed,
// stepped as their scenes step them: every state finite, every loop and run ending the same way.
#include "frw/views/overview/Overview.h"
#include "frw/views/speed-limits/Simulator.h"

#include <QtTest>

#include <cmath>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int TICK_MS = 8;
constexpr double HIGHEST_SPEED = 100;

/** Every train's and wagon's place, in list order. */
std::vector<double> placesOf(const std::vector<frw::overview::ReplayTrain>& trains)
{
    std::vector<double> places;
    for (const auto& train : trains) {
        places.push_back(train.position.latitude);
        places.push_back(train.position.longitude);
        for (const auto& wagon : train.wagons) {
            places.push_back(wagon.position.latitude);
            places.push_back(wagon.position.longitude);
        }
    }
    return places;
}

/** Everything a finished speed-limits run leaves for the scene to show. */
std::vector<double> endStateOf(const frw::speedlimits::Simulator& simulator)
{
    std::vector<double> state { simulator.mcts().position, simulator.mcts().speed,
        simulator.mctsTime(), simulator.vctsTime() };
    for (const auto& unit : simulator.vcts()) {
        state.push_back(unit.position);
        state.push_back(unit.speed);
    }
    state.insert(state.end(), simulator.mctsSpeeds().begin(), simulator.mctsSpeeds().end());
    for (const auto& unit : simulator.vctsSpeeds())
        state.insert(state.end(), unit.begin(), unit.end());
    return state;
}

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

class LongRunsTest : public QObject {
    Q_OBJECT

private slots:
    void overviewLoops_data();
    void overviewLoops();
    void speedLimitsRuns();
};

void LongRunsTest::overviewLoops_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("conventional trains") << 0;
    QTest::newRow("single slip coaching") << 1;
    QTest::newRow("double slip coaching") << 2;
}

void LongRunsTest::overviewLoops()
{
    QFETCH(int, scenario);
    frw::overview::Overview overview;
    overview.setScenario(scenario);
    overview.setSimulationSpeed(HIGHEST_SPEED);
    const auto& simulator = overview.simulator();

    std::vector<double> firstEnd;
    int loops = 0;
    std::int64_t ticks = 0;
    while (loops < 100) {
        const std::int64_t shown = simulator.simulationTimeMs() > simulator.endTimeMs()
            ? 0
            : simulator.simulationTimeMs();
        overview.simulate(TICK_MS);
        ++ticks;
        const std::vector<double> places = placesOf(simulator.trains());
        QVERIFY2(allFinite(places), qPrintable(QStringLiteral("tick %1").arg(ticks)));
        if (shown == simulator.endTimeMs()) {
            ++loops;
            if (firstEnd.empty())
                firstEnd = places;
            else
                QVERIFY2(places == firstEnd, qPrintable(QStringLiteral("loop %1").arg(loops)));
        }
    }
    // 320 s of log at 800 ms a tick: the step at the end and the one at 0 are both shown.
    QCOMPARE(ticks, std::int64_t(100 * 401));
}

void LongRunsTest::speedLimitsRuns()
{
    frw::speedlimits::Simulator simulator { frw::speedlimits::loadSpeedLimitsData(
        QStringLiteral(":/data/speed-limits/speed-limits.json")) };
    auto now = frw::speedlimits::Simulator::Clock::time_point {};
    simulator.setClock([&now] { return now; });
    int steps = 0;
    connect(&simulator, &frw::speedlimits::Simulator::simulationUpdate, [&steps] { ++steps; });
    simulator.prepareFirstRun();
    simulator.setSpeed(HIGHEST_SPEED);

    std::vector<double> firstEnd;
    for (int run = 1; run <= 20; ++run) {
        int ticks = 0;
        for (;;) {
            const int before = steps;
            simulator.simulate(TICK_MS);
            if (steps == before)
                break; // stopped at the station: the pause between runs begins
            QVERIFY2(++ticks < 100000, qPrintable(QStringLiteral("run %1 does not end").arg(run)));
            QVERIFY(
                std::isfinite(simulator.mcts().position) && std::isfinite(simulator.mcts().speed));
            for (const auto& unit : simulator.vcts())
                QVERIFY(std::isfinite(unit.position) && std::isfinite(unit.speed));
        }
        const std::vector<double> end = endStateOf(simulator);
        QVERIFY2(allFinite(end), qPrintable(QStringLiteral("run %1").arg(run)));
        if (firstEnd.empty())
            firstEnd = end;
        else
            QVERIFY2(end == firstEnd, qPrintable(QStringLiteral("run %1").arg(run)));

        // The pause, then the tick that sets up the next run.
        now += 3s + 1ms;
        simulator.simulate(TICK_MS);
    }
}

QTEST_GUILESS_MAIN(LongRunsTest)
#include "tst_longruns.moc"
