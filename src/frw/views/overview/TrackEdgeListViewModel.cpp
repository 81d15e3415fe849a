/*
 * Presents the segment map as a flat, read-only list, one row per segment with both end
 * coordinates and the length. Rows have no keys of their own: a row is a position in the map's
 * iteration order, so it stays valid only while the map is unchanged.
 */
#include "TrackEdgeListViewModel.h"

#include <iterator>

namespace frw::overview {

TrackEdgeListViewModel::TrackEdgeListViewModel(
    const std::unordered_map<std::string, TrackEdge>& segments)
    : m_segments(segments)
{
}

int TrackEdgeListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_segments.size());
}

QVariant TrackEdgeListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    // The map has no random access, so row n takes n steps from the beginning, repeated for each
    // role requested.
    const TrackEdge& segment = std::next(m_segments.begin(), index.row())->second;
    switch (role) {
    case StartLatRole:
        return segment.start.coordinate.latitude;
    case StartLonRole:
        return segment.start.coordinate.longitude;
    case EndLatRole:
        return segment.end.coordinate.latitude;
    case EndLonRole:
        return segment.end.coordinate.longitude;
    case LengthRole:
        return segment.length;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackEdgeListViewModel::roleNames() const
{
    return {
        { StartLatRole, "startLat" },
        { StartLonRole, "startLon" },
        { EndLatRole, "endLat" },
        { EndLonRole, "endLon" },
        { LengthRole, "length" },
    };
}

} // namespace frw::overview
