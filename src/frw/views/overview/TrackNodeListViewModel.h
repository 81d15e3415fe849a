#pragma once

#include "frw/views/overview/TrackNode.h"

#include <QAbstractListModel>

#include <string>
#include <unordered_map>

namespace frw::overview {

/** Every node of the network, stations included, in the node map's own order. */
class TrackNodeListViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { LatitudeRole = Qt::UserRole, LongitudeRole, UidRole };

    /** nodes: not owned; the shared network outlives every model. */
    explicit TrackNodeListViewModel(const std::unordered_map<std::string, TrackNode>& nodes);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const std::unordered_map<std::string, TrackNode>& m_nodes;
};

} // namespace frw::overview
