#pragma once

#include "frw/views/overview/StationNode.h"

#include <QAbstractListModel>

#include <vector>

namespace frw::overview {

/** The network's stations for the map, one row each, in station-list order. */
class StationListViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        LatitudeRole = Qt::UserRole,
        LongitudeRole,
        NameRole,
        ShortNameRole,
        DisplayNameRole,
        ShowLeftRole
    };

    /** stations: not owned; the shared network outlives every model. */
    explicit StationListViewModel(const std::vector<StationNode>& stations);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const std::vector<StationNode>& m_stations;
};

} // namespace frw::overview
