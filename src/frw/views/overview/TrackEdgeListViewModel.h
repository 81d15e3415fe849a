#pragma once

#include "frw/views/overview/TrackEdge.h"

#include <QAbstractListModel>

#include <string>
#include <unordered_map>

namespace frw::overview {

/** Every segment as a line from its start to its end node, in the segment map's order. */
class TrackEdgeListViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { StartLatRole = Qt::UserRole, StartLonRole, EndLatRole, EndLonRole, LengthRole };

    /** segments: not owned; the shared network outlives every model. */
    explicit TrackEdgeListViewModel(const std::unordered_map<std::string, TrackEdge>& segments);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const std::unordered_map<std::string, TrackEdge>& m_segments;
};

} // namespace frw::overview
