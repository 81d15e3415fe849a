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

/** Builds a scenario's log from a position-log file; the JSON library's errors propagate. */
ScenarioLog loadScenarioLog(const QString& path);

/**
 * The process-wide log of scenario 0 (conventional), 1 (single slip coaching) or 2 (double slip
 * coaching). The first call loads all three, or waits for a ScenarioLogPreload's load; they live
 * until the process ends. A load that failed throws its error on every call. Throws
 * std::out_of_range for an index of 3 or more.
 */
const ScenarioLog& scenarioLog(std::size_t index);

/** Loads the scenario logs on a thread of their own, unless they are loaded or loading already,
 * so that the window can be built meanwhile. Its end waits for the load: a load still running at
 * exit would read the bundle and Qt's locale while they are torn down. */
class ScenarioLogPreload {
public:
    ScenarioLogPreload();
    ~ScenarioLogPreload();
    ScenarioLogPreload(const ScenarioLogPreload&) = delete;
    ScenarioLogPreload& operator=(const ScenarioLogPreload&) = delete;
};

} // namespace frw::overview
