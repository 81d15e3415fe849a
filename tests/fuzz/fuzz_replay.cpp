#include "FuzzLoader.h"

#include "frw/views/overview/Network.h"
#include "frw/views/overview/ReplayTrain.h"
#include "frw/views/overview/ScenarioLog.h"
#include "frw/views/overview/control/Simulator.h"

#include <algorithm>

using namespace frw::overview;

namespace {

/** Replays a log that passed the check on the shipped network and trains, through its whole length
 *  and a wrap. */
void replay(const QString& path)
{
    const ScenarioLog log = loadScenarioLog(path);
    const Network& network = sharedNetwork();
    checkScenarioLog(log, network, path);
    static const std::vector<ReplayTrain> shippedTrains = sharedTrains();
    std::vector<ReplayTrain> trains = shippedTrains;
    Simulator simulator(network, trains, log);
    constexpr int steps = 200;
    constexpr int deltaT = 8;
    simulator.setSpeed(static_cast<double>(
        std::clamp<std::int64_t>(log.endTimeMs / (steps * deltaT) + 1, 1, 1'000'000)));
    for (int step = 0; step < steps + 2; ++step)
        simulator.simulate(deltaT);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return loadFuzzInput(data, size, replay);
}
