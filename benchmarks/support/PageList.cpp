/*
 * Turns the bundled JSON list of pages into plain structs, keeping its order.
 */
#include "PageList.h"

#include "frw/io/ResourceFile.h"

#include <QString>

namespace frw::bench {

std::vector<ListedPage> listedPages()
{
    const nlohmann::json list = io::loadJsonResource(QStringLiteral(":/gui/navigation/pages.json"));
    std::vector<ListedPage> pages;
    for (const nlohmann::json& page : list.at("pages")) {
        // A missing title becomes an empty string; any other missing key makes at() throw.
        pages.push_back({ page.at("id").get<std::string>(), page.at("file").get<std::string>(),
            page.value("title", std::string()), page.at("simulation").get<std::string>() });
    }
    return pages;
}

} // namespace frw::bench
