#include "FuzzLoader.h"

#include "frw/views/speed-limits/Simulator.h"
#include "frw/views/speed-limits/SpeedLimitsData.h"

using namespace frw::speedlimits;

namespace {

/** Runs the simulator on data as the scene does, at its top speed, through a run's end, the pause
 *  and into a second run with other settings. */
void simulate(const SpeedLimitsData& data)
{
    Simulator simulator(data);
    auto now = Simulator::Clock::time_point {};
    simulator.setClock([&now] { return now; });
    simulator.setSpeed(100);
    simulator.prepareFirstRun();
    for (int tick = 0; tick < 400; ++tick) {
        simulator.simulate(8);
        now += std::chrono::milliseconds(8);
    }
    simulator.setNextRunNumberOfTrains(static_cast<std::uint8_t>(data.trainParameters.wagons + 1));
    simulator.setNextRunTrainLength(data.trainParameters.length / 2);
    simulator.restart();
    for (int tick = 0; tick < 100; ++tick)
        simulator.simulate(8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return loadFuzzInput(
        data, size, [](const QString& path) { simulate(loadSpeedLimitsData(path)); });
}
