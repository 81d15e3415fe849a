/*
 * Serves the stations to a view as a flat list: roleNames() gives the names a delegate uses, and
 * data() looks up one value by row and role. Values are read from the referenced vector on each
 * call and no change is signalled, so the vector must stay as it is while a view shows it.
 */
#include "StationListViewModel.h"

namespace frw::overview {

StationListViewModel::StationListViewModel(const std::vector<StationNode>& stations)
    : m_stations(stations)
{
}

int StationListViewModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_stations.size());
}

QVariant StationListViewModel::data(const QModelIndex& index, int role) const
{
    // rowCount() without a parent is the full count, so with 5 stations row 4 is the last one
    // answered.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const StationNode& station = m_stations[static_cast<std::size_t>(index.row())];
    switch (role) {
    case LatitudeRole:
        return station.coordinate.latitude;
    case LongitudeRole:
        return station.coordinate.longitude;
    case NameRole:
        return QString::fromStdString(station.name);
    case ShortNameRole:
        return QString::fromStdString(station.shortName);
    case DisplayNameRole:
        return station.displayName;
    case ShowLeftRole:
        return station.showLeft;
    default:
        return {};
    }
}

QHash<int, QByteArray> StationListViewModel::roleNames() const
{
    return {
        { LatitudeRole, "latitude" },
        { LongitudeRole, "longitude" },
        { NameRole, "name" },
        { ShortNameRole, "shortName" },
        { DisplayNameRole, "displayName" },
        { ShowLeftRole, "showLeft" },
    };
}

} // namespace frw::overview
