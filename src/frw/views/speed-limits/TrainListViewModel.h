#pragma once

#include "frw/views/speed-limits/TrainState.h"

#include <QAbstractListModel>

#include <vector>

namespace frw::speedlimits {

/** The VCTS units as a flat list, row 0 the leading unit. */
class TrainListViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int numTrains READ numTrains NOTIFY change)

public:
    enum Role {
        PositionRole = Qt::UserRole,
        SpeedRole,
        LengthRole,
    };
    Q_ENUM(Role)

    /** Not owned: the units belong to the simulator, which keeps the sequence in place. */
    explicit TrainListViewModel(const std::vector<TrainState>* units, QObject* parent = nullptr);

    int numTrains() const;
    /** Announces new values of every row, and change() when the number of units changed. */
    void refresh();
    /** Around the simulator's replacing the units, whose number may change; the second also
     *  announces a new number. */
    void unitsAboutToBeReplaced();
    void unitsReplaced();

signals:
    void change();

public slots:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    /** change() when the number of units differs from the one last announced. */
    void announceCount();

    const std::vector<TrainState>* m_units;
    int m_knownCount = 0;
};

} // namespace frw::speedlimits
