#pragma once

#include "frw/views/speed-limits/Route.h"

#include <QAbstractListModel>

namespace frw::speedlimits {

/** The sections of a route as a flat list; lets the scene edit their speed limits. */
class TrackSegmentListViewModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(double totalLength READ totalLength CONSTANT)
    Q_PROPERTY(int numSegments READ numSegments CONSTANT)

public:
    enum Role {
        StartRole = Qt::UserRole,
        LengthRole,
        SpeedLimitRole,
        MinSpeedRole,
        MaxSpeedRole,
    };
    Q_ENUM(Role)

    /** Not owned: the route must outlive the model; later changes to it show through. */
    explicit TrackSegmentListViewModel(Route* route, QObject* parent = nullptr);

    double totalLength() const;
    int numSegments() const;
    /** Around a replacement of the route's sections, whose number may change. */
    void routeAboutToBeReplaced();
    void routeReplaced();

public slots:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    /** Only the speed limit can be set; it is stored unchecked, the scene's slider keeps it in
     * range. */
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::map<double, RouteSection>::iterator entry(const QModelIndex& index) const;

    Route* m_route;
};

} // namespace frw::speedlimits
