/*
 * Shows the borrowed units as read-only rows, reading the vector afresh on each call. Values
 * changed in place are announced by refresh(), a replaced sequence by the pair around it. Both
 * ways end in announceCount(), which keeps bindings to numTrains current.
 */
#include "TrainListViewModel.h"

#include <cmath>

namespace frw::speedlimits {

TrainListViewModel::TrainListViewModel(const std::vector<TrainState>* units, QObject* parent)
    : QAbstractListModel(parent)
    , m_units(units)
{
}

int TrainListViewModel::numTrains() const { return static_cast<int>(m_units->size()); }

void TrainListViewModel::refresh()
{
    const int count = rowCount();
    // Without units there is no last row to name; the empty role list means that all roles may
    // have changed.
    if (count > 0)
        emit dataChanged(index(0), index(count - 1), {});
    announceCount();
}

void TrainListViewModel::unitsAboutToBeReplaced() { beginResetModel(); }

void TrainListViewModel::unitsReplaced()
{
    endResetModel();
    // With the rows, so that no view shows the new units under the old count.
    announceCount();
}

void TrainListViewModel::announceCount()
{
    if (rowCount() != m_knownCount) {
        // Stored before the signal, so a slot that calls refresh() finds the count already known.
        m_knownCount = rowCount();
        emit change();
    }
}

int TrainListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : numTrains();
}

QVariant TrainListViewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= numTrains())
        return {};
    const TrainState& unit = (*m_units)[static_cast<std::size_t>(index.row())];
    switch (role) {
    case PositionRole:
        return unit.position;
    case SpeedRole:
        // Rounded, so 79.6 gives 80, whereas the length is cut: 199.9 gives 199.
        return static_cast<int>(std::lround(unit.speed));
    case LengthRole:
        return static_cast<int>(unit.length);
    default:
        return {};
    }
}

QHash<int, QByteArray> TrainListViewModel::roleNames() const
{
    return {
        { PositionRole, "position" },
        { SpeedRole, "speed" },
        { LengthRole, "length" },
    };
}

} // namespace frw::speedlimits
