// The cost of one 8 ms timer tick of the speed-limits simulation, over a whole default run.
#include "frw/views/speed-limits/Simulator.h"
#include "frw/views/speed-limits/SpeedLimits.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace frw::speedlimits;

namespace {

/** Ticks until the run is over, i.e. up to the first tick that does not step; returns the ticks. */
template <typename Model, typename Signal>
std::int64_t runToTheStation(Model& model, Signal stepSignal)
{
    bool stepped = true;
    const auto connection = QObject::connect(&model, stepSignal, [&stepped] { stepped = true; });
    std::int64_t ticks = 0;
    while (stepped) {
        stepped = false;
        model.simulate(8);
        ++ticks;
    }
    QObject::disconnect(connection);
    return ticks;
}

void simulatorRun(benchmark::State& state)
{
    std::int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Simulator simulator { loadSpeedLimitsData(
            QStringLiteral(":/data/speed-limits/speed-limits.json")) };
        simulator.prepareFirstRun();
        state.ResumeTiming();
        ticks += runToTheStation(simulator, &Simulator::simulationUpdate);
    }
    state.SetItemsProcessed(ticks);
    state.counters["ticks"]
        = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}

// What the scene calls: the model also announces every tick to its view models.
void modelRun(benchmark::State& state)
{
    std::int64_t ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SpeedLimits model;
        state.ResumeTiming();
        ticks += runToTheStation(model, &SpeedLimits::update);
    }
    state.SetItemsProcessed(ticks);
    state.counters["ticks"]
        = benchmark::Counter(static_cast<double>(ticks) / static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(simulatorRun)->Unit(benchmark::kMillisecond);
BENCHMARK(modelRun)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
