/*
 * Turns the train file into the list of trains that the replay moves. The JSON is first reduced to
 * pairs of id and wagon count, then each pair is expanded into a train whose wagons are numbered
 * from 0 and have default positions.
 */
#include "ReplayTrain.h"

#include "frw/io/DataError.h"
#include "frw/io/ResourceFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace frw::overview {

namespace {

    /** A count may be written as a floating-point number; it is then truncated toward zero. */
    std::int64_t count(const nlohmann::json& value)
    {
        // Truncation comes before the sign check: 3.9 counts as 3, and -0.5 becomes 0 and is
        // accepted, while -1 is refused.
        const std::int64_t result = value.is_number_integer()
            ? value.get<std::int64_t>()
            : static_cast<std::int64_t>(std::trunc(io::jsonNumber(value)));
        if (result < 0)
            throw std::out_of_range("negative wagon count: " + value.dump());
        return result;
    }

    std::vector<std::pair<std::string, std::int64_t>> readRecords(const QString& path)
    {
        const nlohmann::json document = io::loadJsonResource(path);
        std::vector<std::pair<std::string, std::int64_t>> records;
        for (const auto& [key, value] : io::jsonObject(document))
            records.push_back(io::readEntry(path, "train '" + key + "'", [&value = value] {
                return std::pair(
                    value.at("train_id").get<std::string>(), count(value.at("waggons")));
            }));
        return records;
    }

} // namespace

std::vector<ReplayTrain> loadTrains(const QString& path)
{
    const auto records = io::readEntry(path, {}, [&] { return readRecords(path); });

    std::vector<ReplayTrain> trains;
    trains.reserve(records.size());
    for (const auto& [id, wagonCount] : records) {
        // A count of 3 gives wagons 0, 1 and 2; a count of 0 keeps the train in the list without
        // wagons.
        ReplayTrain train { id, {}, {} };
        train.wagons.reserve(static_cast<std::size_t>(wagonCount));
        for (std::int64_t index = 0; index < wagonCount; ++index)
            train.wagons.push_back(ReplayWagon { static_cast<std::uint32_t>(index), {} });
        trains.push_back(std::move(train));
    }
    return trains;
}

std::vector<ReplayTrain>& sharedTrains()
{
    // Initialized once even when threads race to the first call; if loading throws, the next call
    // tries again.
    static std::vector<ReplayTrain> trains
        = loadTrains(QStringLiteral(":/data/overview/trains.json"));
    return trains;
}

} // namespace frw::overview
