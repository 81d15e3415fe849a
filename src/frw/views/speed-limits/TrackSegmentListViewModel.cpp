/*
 * Shows a borrowed route as list rows, one per section in ascending order of the map's keys, and
 * writes edited speed limits straight into that route. Reads and edits both find their section
 * through entry(), and no copy is kept here. A change in the number of sections therefore has to
 * happen between routeAboutToBeReplaced() and routeReplaced(), or views would hold rows that no
 * longer match.
 */
#include "TrackSegmentListViewModel.h"

#include <iterator>

namespace frw::speedlimits {

TrackSegmentListViewModel::TrackSegmentListViewModel(Route* route, QObject* parent)
    : QAbstractListModel(parent)
    , m_route(route)
{
}

double TrackSegmentListViewModel::totalLength() const { return m_route->totalLength; }

void TrackSegmentListViewModel::routeAboutToBeReplaced() { beginResetModel(); }

void TrackSegmentListViewModel::routeReplaced() { endResetModel(); }

int TrackSegmentListViewModel::numSegments() const
{
    return static_cast<int>(m_route->sections.size());
}

int TrackSegmentListViewModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent gets 0.
    return parent.isValid() ? 0 : numSegments();
}

std::map<double, RouteSection>::iterator TrackSegmentListViewModel::entry(
    const QModelIndex& index) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= numSegments())
        return m_route->sections.end();
    // Map iterators step one by one, so row 3 takes three steps from the first section.
    return std::next(m_route->sections.begin(), index.row());
}

QVariant TrackSegmentListViewModel::data(const QModelIndex& index, int role) const
{
    const auto it = entry(index);
    if (it == m_route->sections.end())
        return {};
    switch (role) {
    case StartRole:
        return it->first;
    case LengthRole:
        return it->second.length;
    case SpeedLimitRole:
        return it->second.speedLimit;
    case MinSpeedRole:
        return it->second.min;
    case MaxSpeedRole:
        return it->second.max;
    default:
        return {};
    }
}

bool TrackSegmentListViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const auto it = entry(index);
    if (it == m_route->sections.end() || role != SpeedLimitRole)
        return false;
    double limit = 0.0;
    if (value.userType() == QMetaType::Double) {
        limit = value.toDouble();
    } else {
        bool ok = false;
        // Text such as "80" is stored as 80; a value that cannot be converted, such as "abc", is
        // stored as 0 and still counts as set.
        limit = value.toDouble(&ok);
        if (!ok)
            limit = 0.0;
    }
    it->second.speedLimit = limit;
    emit dataChanged(index, index, { Qt::EditRole, Qt::DisplayRole });
    return true;
}

QHash<int, QByteArray> TrackSegmentListViewModel::roleNames() const
{
    return {
        { StartRole, "start" },
        { LengthRole, "length" },
        { SpeedLimitRole, "speedLimit" },
        { MinSpeedRole, "minSpeed" },
        { MaxSpeedRole, "maxSpeed" },
    };
}

} // namespace frw::speedlimits
