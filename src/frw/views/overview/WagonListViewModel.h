#pragma once

#include "frw/views/overview/ReplayTrain.h"

#include <QAbstractListModel>

#include <vector>

namespace frw::overview {

/** One row per wagon, through the trains in list order and each train's wagons in index order. */
class WagonListViewModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { TrainIdRole = Qt::UserRole, LatRole, LonRole };

    /** trains: not owned; the shared train list outlives every model. */
    explicit WagonListViewModel(const std::vector<ReplayTrain>& trains);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /** Tells the views that every row changed: the replay has moved the wagons. */
    void refresh();

private:
    const std::vector<ReplayTrain>& m_trains;
    int m_rowCount = 0; ///< Wagon lists never change length after loading.
};

} // namespace frw::overview
