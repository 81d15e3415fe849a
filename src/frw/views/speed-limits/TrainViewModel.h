#pragma once

#include "frw/views/speed-limits/TrainState.h"

#include <QObject>

namespace frw::speedlimits {

/** One train (the MCTS) as the scene reads it. */
class TrainViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double position READ position NOTIFY change)
    Q_PROPERTY(int speed READ speed NOTIFY change)
    Q_PROPERTY(int length READ length NOTIFY change)

public:
    /** Not owned: the train belongs to the simulator and outlives this view. */
    explicit TrainViewModel(const TrainState* train, QObject* parent = nullptr);

    double position() const;
    /** km/h, to the nearest whole number. */
    int speed() const;
    /** m, fraction cut off. */
    int length() const;

signals:
    void change();

private:
    const TrainState* m_train;
};

} // namespace frw::speedlimits
