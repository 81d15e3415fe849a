/*
 * Presents the node map as a flat list whose row numbers are places in the map's iteration order.
 * An insertion may rehash the map and reorder the rows, so it must not change while a view uses
 * them.
 */
#include "TrackNodeListViewModel.h"

#include <iterator>

namespace frw::overview {

TrackNodeListViewModel::TrackNodeListViewModel(
    const std::unordered_map<std::string, TrackNode>& nodes)
    : m_nodes(nodes)
{
}

int TrackNodeListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_nodes.size());
}

QVariant TrackNodeListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    // The map has no access by number: row 3 is reached by stepping three times from begin(), so
    // later rows cost more.
    const TrackNode& node = std::next(m_nodes.begin(), index.row())->second;
    switch (role) {
    case LatitudeRole:
        return node.coordinate.latitude;
    case LongitudeRole:
        return node.coordinate.longitude;
    case UidRole:
        return QString::fromStdString(node.name);
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackNodeListViewModel::roleNames() const
{
    return {
        { LatitudeRole, "latitude" },
        { LongitudeRole, "longitude" },
        { UidRole, "uid" },
    };
}

} // namespace frw::overview
