#pragma once

#include "frw/views/overview/TrainLog.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace frw::overview {

/** The recorded positions of one scenario; a train without an entry is not shown in it. */
struct ScenarioLog {
    std::unordered_map<std::string, TrainLog> trains;
    std::int64_t endTimeMs
        = 0; ///< The largest sample time of any train; the replay wraps after it.
};

struct Network;

/** Builds a scenario's log from a position-log file; fails with an io::DataError naming the file
 *  and the train. Segments are not looked up: see checkScenarioLog. */
ScenarioLog loadScenarioLog(const QString& path);

/** Fails with an io::DataError naming path and the sample when a sample's segment is not in the
 *  network or its position lies outside that segment. */
void checkScenarioLog(const ScenarioLog& log, const Network& network, const QString& path);

/** The number of samples of all trains, and a digest of their times, segments and positions. */
std::size_t sampleCount(const ScenarioLog& log);
std::uint64_t sampleDigest(const ScenarioLog& log);

/**
 * The process-wide log of scenario 0 (conventional), 1 (single slip coaching) or 2 (double slip
 * coaching), checked against the shared network. The first call loads all three, or waits for a
 * ScenarioLogPreload's load; they live until the process ends. A load that failed throws its
 * error on every call. Throws
 * std::out_of_range for an index of 3 or more.
 */
const ScenarioLog& scenarioLog(std::size_t index);

/** Loads the scenario logs on a thread of their own, unless they are loaded or loading already,
 * so that the window can be built meanwhile. Made once the application object exists, whose
 * construction sets the process's locale. Its end waits for the load: a load still running at
 * exit would read the bundle and Qt's locale while they are torn down. */
class ScenarioLogPreload {
public:
    ScenarioLogPreload();
    ~ScenarioLogPreload();
    ScenarioLogPreload(const ScenarioLogPreload&) = delete;
    ScenarioLogPreload& operator=(const ScenarioLogPreload&) = delete;
};

} // namespace frw::overview
