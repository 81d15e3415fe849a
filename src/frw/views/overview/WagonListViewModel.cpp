/*
 * Flattens the trains' wagon lists into one list of rows and reads positions live from the shared
 * trains. Views learn of movement only through refresh, which has to follow each change of
 * positions.
 */
#include "WagonListViewModel.h"

namespace frw::overview {

WagonListViewModel::WagonListViewModel(const std::vector<ReplayTrain>& trains)
    : m_trains(trains)
{
    for (const ReplayTrain& train : m_trains)
        m_rowCount += static_cast<int>(train.wagons.size());
}

int WagonListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant WagonListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rowCount)
        return {};
    auto row = static_cast<std::size_t>(index.row());
    // Skips whole trains until the row falls inside one: with trains of 3 and 2 wagons, row 4
    // becomes 1, the second train's last wagon.
    for (const ReplayTrain& train : m_trains) {
        if (row >= train.wagons.size()) {
            row -= train.wagons.size();
            continue;
        }
        const ReplayWagon& wagon = train.wagons[row];
        switch (role) {
        case TrainIdRole:
            return QString::fromStdString(train.id);
        case LatRole:
            return wagon.position.latitude;
        case LonRole:
            return wagon.position.longitude;
        default:
            return {};
        }
    }
    return {};
}

QHash<int, QByteArray> WagonListViewModel::roleNames() const
{
    return {
        { TrainIdRole, "trainId" },
        { LatRole, "lat" },
        { LonRole, "lon" },
    };
}

void WagonListViewModel::refresh()
{
    // Without rows there is no valid first or last index to report. The empty role list means that
    // all roles may have changed.
    if (m_rowCount > 0)
        emit dataChanged(index(0), index(m_rowCount - 1), {});
}

} // namespace frw::overview
