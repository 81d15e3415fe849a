#include "SpeedLimitsData.h"

#include "frw/io/ResourceFile.h"

#include <QHash>

#include <nlohmann/json.hpp>

namespace frw::speedlimits {

void from_json(const nlohmann::json& json, RouteSection& section)
{
    json.at("length").get_to(section.length);
    json.at("speedLimit").get_to(section.speedLimit);
    json.at("min").get_to(section.min);
    json.at("max").get_to(section.max);
}

void from_json(const nlohmann::json& json, TrainParameters& parameters)
{
    json.at("wagons").get_to(parameters.wagons);
    json.at("vctsMinDistance").get_to(parameters.vctsMinDistance);
    json.at("length").get_to(parameters.length);
    json.at("acceleration").get_to(parameters.acceleration);
    json.at("deceleration").get_to(parameters.deceleration);
}

SpeedLimitsData loadSpeedLimitsData(const QString& path)
{
    // Lives until the process ends: reopening the scenario must not parse the file again.
    static QHash<QString, SpeedLimitsData> cache;

    auto cached = cache.constFind(path);
    if (cached != cache.constEnd())
        return *cached;

    const nlohmann::json document = io::loadJsonResource(path);
    const auto sections = document.at("track").get<std::vector<RouteSection>>();
    SpeedLimitsData data;
    data.trainParameters = document.at("trainProperties").get<TrainParameters>();
    data.route = Route(sections);
    cache.insert(path, data);
    return data;
}

} // namespace frw::speedlimits
