#pragma once

#include "frw/views/speed-limits/Simulator.h"
#include "frw/views/speed-limits/TrackSegmentListViewModel.h"
#include "frw/views/speed-limits/TrainListViewModel.h"
#include "frw/views/speed-limits/TrainViewModel.h"

#include <QList>
#include <QObject>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace frw::speedlimits {

/** The Speed Limits scenario as the scene sees it: owns the simulator and presents its state. */
class SpeedLimits : public QObject {
    Q_OBJECT
    Q_PROPERTY(int simulationTime READ simulationTime NOTIFY update)
    Q_PROPERTY(double simulationSpeed READ simulationSpeed WRITE setSimulationSpeed)
    Q_PROPERTY(double trainLength READ trainLength WRITE setTrainLength)
    Q_PROPERTY(int numTrains READ numTrains WRITE setNumTrains)
    Q_PROPERTY(TrackSegmentListViewModel* track READ track NOTIFY restart)
    Q_PROPERTY(TrackSegmentListViewModel* nextTrack READ nextTrack NOTIFY restart)
    Q_PROPERTY(TrainViewModel* mcts READ mcts NOTIFY update)
    Q_PROPERTY(TrainListViewModel* vcts READ vcts NOTIFY update)
    Q_PROPERTY(QPointF bounds READ bounds NOTIFY update)
    Q_PROPERTY(std::vector<double> mctsSpeeds READ mctsSpeeds NOTIFY update)
    Q_PROPERTY(QList<QList<double>> vctsSpeeds READ vctsSpeeds NOTIFY update)
    Q_PROPERTY(double vctsTime READ vctsTime NOTIFY update)
    Q_PROPERTY(double mctsTime READ mctsTime NOTIFY update)
    Q_PROPERTY(double stationLength READ stationLength CONSTANT)
    Q_PROPERTY(double simulatedSeconds READ simulatedSeconds NOTIFY update)
    Q_PROPERTY(double nextStoryEventIn READ nextStoryEventIn NOTIFY update)
    Q_PROPERTY(bool runFinished READ runFinished NOTIFY update)

public:
    /** Reads the data file (its errors propagate) and readies the first run. */
    explicit SpeedLimits(QObject* parent = nullptr);

    int simulationTime() const;
    double simulationSpeed() const;
    void setSimulationSpeed(double value);
    /** m; what the next run will use. */
    double trainLength() const;
    void setTrainLength(double value);
    /** Units of the next run; only the low 8 bits of a written value are kept. */
    int numTrains() const;
    void setNumTrains(int value);
    // Not handed over: the view models live as long as this object.
    TrackSegmentListViewModel* track();
    TrackSegmentListViewModel* nextTrack();
    TrainViewModel* mcts();
    TrainListViewModel* vcts();
    /** km: from the rear of the rearmost train to the front of the foremost one. */
    QPointF bounds() const;
    std::vector<double> mctsSpeeds() const;
    QList<QList<double>> vctsSpeeds() const;
    double vctsTime() const;
    double mctsTime() const;
    /** km: the platform beyond the route's end. */
    double stationLength() const;
    /** Simulated seconds of the run so far, unrounded. */
    double simulatedSeconds() const;
    /** Simulated seconds to the next event the scenario's story tells. */
    double nextStoryEventIn() const;
    /** Every train of the run has come to rest; the next run follows by itself. */
    bool runFinished() const;

    Q_INVOKABLE void nextRun();
    Q_INVOKABLE void simulate(int deltaT);

signals:
    void update();
    void restart();
    void setSpeed(double);
    void setNextRunTrains(std::uint8_t num);
    void setNextRunTrainLength(double length);

public slots:
    void simulationUpdate(int t);

private:
    // Declared first so that the view models, which point into it, never outlive it.
    Simulator m_simulator;
    TrainViewModel m_mcts;
    TrainListViewModel m_vcts;
    TrackSegmentListViewModel m_track;
    TrackSegmentListViewModel m_nextTrack;
    int m_simulationTime = 0;
    double m_simulationSpeed = 10;
};

} // namespace frw::speedlimits
