#include "ScenarioLog.h"

#include "frw/io/DataError.h"
#include "frw/io/ResourceFile.h"
#include "frw/views/overview/Network.h"
#include "frw/views/overview/SegmentId.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <future>
#include <map>
#include <stdexcept>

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

    ScenarioLog readScenarioLog(const QString& path)
    {
        const nlohmann::json document = io::loadJsonResource(path);

        ScenarioLog log;
        for (const auto& [trainId, value] : io::jsonObject(document)) {
            if (isEmpty(value))
                continue;
            io::readEntry(
                path, "train '" + trainId + "'", [&log, &trainId = trainId, &value = value] {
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
                });
        }
        return log;
    }

    /** Why a sample cannot be placed on the network, or nothing when it can. */
    std::string misfit(const LogSample& sample, const Network& network)
    {
        const auto segment = network.segments.find(sample.edge);
        if (segment == network.segments.end())
            return "segment '" + sample.edge + "' is not in the network";
        // A head beyond its segment's end would leave the wagons behind it nowhere to go.
        if (!(sample.position >= 0.0 && sample.position <= segment->second.length))
            return "position " + std::to_string(sample.position) + " lies outside segment '"
                + sample.edge + "' of length " + std::to_string(segment->second.length);
        return {};
    }

} // namespace

ScenarioLog loadScenarioLog(const QString& path)
{
    return io::readEntry(path, {}, [&] { return readScenarioLog(path); });
}

void checkScenarioLog(const ScenarioLog& log, const Network& network, const QString& path)
{
    // In the order of the train ids, so that a log with several faults always names the same one.
    std::map<std::string, const TrainLog*> trains;
    for (const auto& [id, train] : log.trains)
        trains.emplace(id, &train);
    for (const auto& [id, train] : trains) {
        for (const LogSample& sample : train->samples()) {
            if (const std::string reason = misfit(sample, network); !reason.empty())
                throw io::DataError(
                    path, "train '" + id + "' at " + std::to_string(sample.timeMs) + " ms", reason);
        }
    }
}

std::size_t sampleCount(const ScenarioLog& log)
{
    std::size_t count = 0;
    for (const auto& [id, train] : log.trains)
        count += train.samples().size();
    return count;
}

std::uint64_t sampleDigest(const ScenarioLog& log)
{
    // FNV-1a over every sample's bytes, trains in the order of their ids.
    std::uint64_t digest = 14695981039346656037ull;
    const auto add = [&digest](const void* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            digest ^= static_cast<const unsigned char*>(bytes)[i];
            digest *= 1099511628211ull;
        }
    };
    std::map<std::string, const TrainLog*> trains;
    for (const auto& [id, train] : log.trains)
        trains.emplace(id, &train);
    for (const auto& [id, train] : trains) {
        add(id.data(), id.size());
        for (const LogSample& sample : train->samples()) {
            add(&sample.timeMs, sizeof sample.timeMs);
            add(sample.edge.data(), sample.edge.size());
            add(&sample.position, sizeof sample.position);
        }
    }
    return digest;
}

namespace {

    using ScenarioLogs = std::array<ScenarioLog, 3>;

    ScenarioLogs loadScenarioLogs()
    {
        const std::array<QString, 3> paths { QStringLiteral(":/data/overview/log_pos_base.json"),
            QStringLiteral(":/data/overview/log_pos_single.json"),
            QStringLiteral(":/data/overview/log_pos_double.json") };
        const Network& network = sharedNetwork();
        ScenarioLogs logs;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            logs[i] = loadScenarioLog(paths[i]);
            checkScenarioLog(logs[i], network, paths[i]);
        }
        return logs;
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
