#include "SpeedLimitsData.h"

#include "frw/io/ResourceFile.h"

#include <QHash>

#include <cmath>

#include <nlohmann/json.hpp>

namespace frw::speedlimits {

namespace {

    double number(const nlohmann::json& object, const char* key)
    {
        return io::jsonNumber(object.at(key));
    }

    /** A count of units: whole numbers wrap to 8 bits, fractions are cut off first. */
    std::uint8_t unitCount(const nlohmann::json& object, const char* key)
    {
        const nlohmann::json& value = object.at(key);
        if (value.is_number_unsigned())
            return static_cast<std::uint8_t>(value.get<std::uint64_t>());
        if (value.is_number_integer())
            return static_cast<std::uint8_t>(value.get<std::int64_t>());
        // Wrapped before the conversion, which is undefined for values an integer cannot hold.
        const double count = std::fmod(std::trunc(io::jsonNumber(value)), 256.0);
        return static_cast<std::uint8_t>(static_cast<int>(std::isfinite(count) ? count : 0.0));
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

} // namespace

SpeedLimitsData loadSpeedLimitsData(const QString& path)
{
    // Lives until the process ends: reopening the scenario must not parse the file again.
    static QHash<QString, SpeedLimitsData> cache;

    auto cached = cache.constFind(path);
    if (cached != cache.constEnd())
        return *cached;

    const nlohmann::json document = io::loadJsonResource(path);
    std::vector<RouteSection> sections;
    for (const nlohmann::json& section : io::jsonArray(document.at("track")))
        sections.push_back(readSection(section));
    SpeedLimitsData data;
    data.trainParameters = readTrainParameters(document.at("trainProperties"));
    data.route = Route(sections);
    cache.insert(path, data);
    return data;
}

} // namespace frw::speedlimits
