#include "SpeedLimitsData.h"

#include "frw/io/DataError.h"
#include "frw/io/ResourceFile.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace frw::speedlimits {

namespace {

    double number(const nlohmann::json& object, const char* key)
    {
        return io::jsonNumber(object.at(key));
    }

    /** A count of units, fractions cut off: at least one, since every run needs a first and a
     *  last unit, and no more than the count's type holds. */
    std::uint8_t unitCount(const nlohmann::json& object, const char* key)
    {
        const nlohmann::json& value = object.at(key);
        const double count = std::trunc(io::jsonNumber(value));
        if (!(count >= 1 && count <= std::numeric_limits<std::uint8_t>::max()))
            throw std::out_of_range(
                std::string(key) + " must be a count of 1 to 255 units, but is " + value.dump());
        return static_cast<std::uint8_t>(count);
    }

    RouteSection readSection(const nlohmann::json& json)
    {
        return { number(json, "length"), number(json, "speedLimit"), number(json, "min"),
            number(json, "max") };
    }

    TrainParameters readTrainParameters(const nlohmann::json& json)
    {
        TrainParameters parameters;
        parameters.wagons = unitCount(json, "wagons");
        parameters.vctsMinDistance = number(json, "vctsMinDistance");
        parameters.length = number(json, "length");
        parameters.acceleration = number(json, "acceleration");
        parameters.deceleration = number(json, "deceleration");
        return parameters;
    }

    SpeedLimitsData readData(const QString& path)
    {
        const nlohmann::json document = io::loadJsonResource(path);
        std::vector<RouteSection> sections;
        for (const nlohmann::json& section : io::jsonArray(document.at("track"))) {
            const std::string entry = "track section " + std::to_string(sections.size() + 1);
            sections.push_back(io::readEntry(path, entry, [&] { return readSection(section); }));
        }
        // Every position of a run lies in some section.
        if (sections.empty())
            throw io::DataError(path, "track", "the route has no sections");
        SpeedLimitsData data;
        data.trainParameters = io::readEntry(path, "trainProperties",
            [&] { return readTrainParameters(document.at("trainProperties")); });
        data.route = Route(sections);
        return data;
    }

} // namespace

SpeedLimitsData loadSpeedLimitsData(const QString& path)
{
    // Lives until the process ends: reopening the scenario must not parse the file again.
    static QHash<QString, SpeedLimitsData> cache;

    auto cached = cache.constFind(path);
    if (cached != cache.constEnd())
        return *cached;

    const SpeedLimitsData data = io::readEntry(path, {}, [&] { return readData(path); });
    cache.insert(path, data);
    return data;
}

} // namespace frw::speedlimits
