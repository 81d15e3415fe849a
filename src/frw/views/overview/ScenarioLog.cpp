#include "ScenarioLog.h"

#include "frw/io/ResourceFile.h"
#include "frw/views/overview/SegmentId.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <future>
#include <map>

namespace frw::overview {

namespace {

    bool isEmpty(const nlohmann::json& value)
    {
        return value.is_null() || ((value.is_array() || value.is_object()) && value.empty());
    }

    /** The log's clock starts at 1000 s; replay time counts milliseconds from there. */
    std::int64_t replayTimeMs(double logSeconds)
    {
        return std::llround((logSeconds - 1000.0) * 1000.0);
    }

} // namespace

ScenarioLog loadScenarioLog(const QString& path)
{
    const nlohmann::json document = io::loadJsonResource(path);

    ScenarioLog log;
    for (const auto& [trainId, value] : io::jsonObject(document)) {
        if (isEmpty(value))
            continue;
        std::map<std::int64_t, LogSample> samples;
        for (const nlohmann::json& entry : io::jsonArray(value)) {
            LogSample sample;
            sample.timeMs = replayTimeMs(io::jsonNumber(entry.at(0)));
            sample.edge = segmentId(entry.at(1));
            sample.position = io::jsonNumber(entry.at(2));
            log.endTimeMs = std::max(log.endTimeMs, sample.timeMs);
            // Two samples within one millisecond: the first one recorded stands.
            samples.try_emplace(sample.timeMs, std::move(sample));
        }
        std::vector<LogSample> ordered;
        ordered.reserve(samples.size());
        for (auto& [time, sample] : samples)
            ordered.push_back(std::move(sample));
        log.trains.try_emplace(trainId, trainId, std::move(ordered));
    }
    return log;
}

namespace {

    using ScenarioLogs = std::array<ScenarioLog, 3>;

    ScenarioLogs loadScenarioLogs()
    {
        return { loadScenarioLog(QStringLiteral(":/data/overview/log_pos_base.json")),
            loadScenarioLog(QStringLiteral(":/data/overview/log_pos_single.json")),
            loadScenarioLog(QStringLiteral(":/data/overview/log_pos_double.json")) };
    }

    /** The one load of the logs, begun on the first call with the given policy; its result, or
     * its error, is kept for the process. */
    const std::shared_future<ScenarioLogs>& scenarioLogs(std::launch policy)
    {
        static const std::shared_future<ScenarioLogs> logs
            = std::async(policy, loadScenarioLogs).share();
        return logs;
    }

} // namespace

ScenarioLogPreload::ScenarioLogPreload() { scenarioLogs(std::launch::async); }

ScenarioLogPreload::~ScenarioLogPreload() { scenarioLogs(std::launch::async).wait(); }

const ScenarioLog& scenarioLog(std::size_t index)
{
    return scenarioLogs(std::launch::deferred).get().at(index);
}

} // namespace frw::overview
