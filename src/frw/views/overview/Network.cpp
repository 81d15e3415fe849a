/*
 * Builds the track network from a JSON resource. Each node and edge is first converted to a plain
 * record, then the records fill the network: nodes and stations first, segments last, because a
 * segment looks up both its end nodes there. sharedNetwork keeps one loaded copy for the whole
 * program.
 */
#include "Network.h"

#include "frw/io/DataError.h"
#include "frw/io/ResourceFile.h"
#include "frw/views/overview/SegmentId.h"

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace frw::overview {

namespace {

    struct NodeRecord {
        std::string name;
        Coordinate coordinate;
        bool isStation = false;
        bool displayName = false;
        std::string shortName;
        bool left = false;
    };

    struct EdgeRecord {
        std::string id;
        double length = 0.0;
        std::string node0;
        std::string node1;
    };

    NodeRecord nodeRecord(const nlohmann::json& value)
    {
        NodeRecord record;
        record.name = value.at("name").get<std::string>();
        const nlohmann::json& p = value.at("p");
        io::jsonArray(p);
        // The pair holds longitude first: [13.4, 52.5] becomes longitude 13.4 and latitude 52.5.
        record.coordinate.longitude = io::jsonNumber(p.at(0));
        record.coordinate.latitude = io::jsonNumber(p.at(1));
        record.isStation = value.at("is_station").get<bool>();
        // Labels are read only where they matter, so plain switches and unlabelled tracks need
        // none.
        if (record.isStation) {
            record.displayName = value.at("display_name").get<bool>();
            if (record.displayName) {
                record.shortName = value.at("short_name").get<std::string>();
                record.left = value.at("left").get<bool>();
            }
        }
        return record;
    }

    EdgeRecord edgeRecord(const nlohmann::json& value)
    {
        EdgeRecord record;
        record.id = segmentId(value.at("edge_id"));
        record.length = io::jsonNumber(value.at("length"));
        record.node0 = value.at("node0").get<std::string>();
        record.node1 = value.at("node1").get<std::string>();
        return record;
    }

    const TrackNode& node(const Network& network, const std::string& name)
    {
        // Looked up by the node's name, not by its key in the document. Throwing here puts the
        // missing name into the error text.
        const auto found = network.nodes.find(name);
        if (found == network.nodes.end())
            throw std::out_of_range("node '" + name + "' is not in the network");
        return found->second;
    }

    Network readNetwork(const QString& path)
    {
        const nlohmann::json document = io::loadJsonResource(path);

        // Every record is converted before any is stored, so a broken one fails the load as a
        // whole.
        std::map<std::string, NodeRecord> nodeRecords;
        // A C++17 lambda cannot capture a structured binding by its own name, so the capture
        // introduces a new reference to it; the loops over edges do the same.
        for (const auto& [key, value] : io::jsonObject(document.at("nodes")))
            nodeRecords.emplace(key, io::readEntry(path, "node '" + key + "'", [&node = value] {
                return nodeRecord(node);
            }));

        Network network;
        // The map hands out records in the text order of their keys, so "10" comes before "2";
        // stations are listed in that order.
        for (const auto& [key, record] : nodeRecords) {
            // When two records share a name, try_emplace keeps the first and drops the later one
            // without an error. A station is stored here as well as in the station list.
            network.nodes.try_emplace(record.name, TrackNode { record.name, record.coordinate });
            if (record.isStation)
                network.stations.push_back(StationNode { record.name, record.shortName,
                    record.coordinate, record.displayName, record.left });
        }

        std::map<std::string, EdgeRecord> edgeRecords;
        for (const auto& [key, value] : io::jsonObject(document.at("edges")))
            edgeRecords.emplace(key, io::readEntry(path, "edge '" + key + "'", [&edge = value] {
                return edgeRecord(edge);
            }));

        for (const auto& [key, record] : edgeRecords) {
            io::readEntry(path, "edge '" + key + "'", [&network, &record = record] {
                const TrackNode& start = node(network, record.node0);
                const TrackNode& end = node(network, record.node1);
                // As with nodes, a repeated segment id leaves the first segment in place.
                network.segments.try_emplace(
                    record.id, TrackEdge { record.id, start, end, record.length });
            });
        }
        return network;
    }

} // namespace

Network loadNetwork(const QString& path)
{
    return io::readEntry(path, {}, [&] { return readNetwork(path); });
}

const Network& sharedNetwork()
{
    // Loaded on the first call, and concurrent first callers wait for it. If loading throws,
    // nothing is kept and the next call tries again.
    static const Network network = loadNetwork(QStringLiteral(":/data/overview/network.json"));
    return network;
}

} // namespace frw::overview
