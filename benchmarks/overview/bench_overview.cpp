// What the overview page costs: one timer tick of the replay, and reading its data at start-up.
#include "frw/views/overview/Network.h"
#include "frw/views/overview/Overview.h"
#include "frw/views/overview/ReplayTrain.h"
#include "frw/views/overview/ScenarioLog.h"

#include <benchmark/benchmark.h>

using namespace frw::overview;

namespace {

// The page's call: simulate(8) at speed 5, over the whole loop and its wrap.
void simulateStep(benchmark::State& state)
{
    Overview overview;
    overview.setScenario(static_cast<int>(state.range(0)));
    overview.setSimulationSpeed(5);
    for (auto _ : state)
        overview.simulate(8);
    state.SetItemsProcessed(state.iterations());
}

void loadAllData(benchmark::State& state)
{
    std::size_t samples[3] = {};
    for (auto _ : state) {
        Network network = loadNetwork(QStringLiteral(":/data/overview/network.json"));
        std::vector<ReplayTrain> trains = loadTrains(QStringLiteral(":/data/overview/trains.json"));
        ScenarioLog logs[3] = {
            loadScenarioLog(QStringLiteral(":/data/overview/log_pos_base.json")),
            loadScenarioLog(QStringLiteral(":/data/overview/log_pos_single.json")),
            loadScenarioLog(QStringLiteral(":/data/overview/log_pos_double.json")),
        };
        benchmark::DoNotOptimize(network);
        benchmark::DoNotOptimize(trains);
        for (int i = 0; i < 3; ++i) {
            samples[i] = 0;
            for (const auto& [id, log] : logs[i].trains)
                samples[i] += log.samples().size();
        }
    }
    // The samples that remain after unchanged ones were dropped.
    state.counters["base"] = benchmark::Counter(double(samples[0]));
    state.counters["single"] = benchmark::Counter(double(samples[1]));
    state.counters["double"] = benchmark::Counter(double(samples[2]));
}

} // namespace

BENCHMARK(simulateStep)
    ->ArgName("scenario")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(loadAllData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
