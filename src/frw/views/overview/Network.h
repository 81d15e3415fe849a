#pragma once

#include "frw/views/overview/StationNode.h"
#include "frw/views/overview/TrackEdge.h"
#include "frw/views/overview/TrackNode.h"

#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

namespace frw::overview {

/** The overview's network: segments and nodes by key, stations in byte-wise order of node keys. */
struct Network {
    std::unordered_map<std::string, TrackEdge> segments;
    std::unordered_map<std::string, TrackNode> nodes;
    std::vector<StationNode> stations;
};

/** Builds a network from a file in the format of network.json; fails with an io::DataError naming
 *  the file and the node or edge at fault, an edge's unknown node included. */
Network loadNetwork(const QString& path);

/** The process-wide network, loaded from the bundle on first use; lives until the process ends. */
const Network& sharedNetwork();

} // namespace frw::overview
