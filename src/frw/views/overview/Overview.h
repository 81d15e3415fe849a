#pragma once

#include "frw/views/overview/StationListViewModel.h"
#include "frw/views/overview/TrackEdgeListViewModel.h"
#include "frw/views/overview/TrackNodeListViewModel.h"
#include "frw/views/overview/WagonListViewModel.h"
#include "frw/views/overview/control/Simulator.h"

#include <QObject>

#include <memory>

namespace frw::overview {

/**
 * The overview scene's model: forwards the scene's timer, speed and scenario to the replay and
 * offers the network and the wagons as list models. The list models stay owned by this object.
 */
class Overview : public QObject {
    Q_OBJECT
    // Qualified type names: the meta-type system knows the pointer types by them.
    Q_PROPERTY(frw::overview::StationListViewModel* stations READ stations CONSTANT)
    Q_PROPERTY(frw::overview::TrackNodeListViewModel* nodes READ nodes CONSTANT)
    Q_PROPERTY(frw::overview::TrackEdgeListViewModel* tracks READ tracks CONSTANT)
    Q_PROPERTY(frw::overview::WagonListViewModel* trains READ trains NOTIFY update)
    Q_PROPERTY(int simulationTime READ simulationTime NOTIFY update)
    Q_PROPERTY(double simulationSpeed READ simulationSpeed WRITE setSimulationSpeed)

public:
    /** Loads the shared data on first use and starts with scenario 0 ("Conventional Trains"). */
    Overview();
    ~Overview() override;

    StationListViewModel* stations() const { return m_stations.get(); }
    TrackNodeListViewModel* nodes() const { return m_nodes.get(); }
    TrackEdgeListViewModel* tracks() const { return m_tracks.get(); }
    WagonListViewModel* trains() const { return m_trains.get(); }
    int simulationTime() const { return m_simulationTime; }
    double simulationSpeed() const { return m_simulationSpeed; }
    void setSimulationSpeed(double speed);
    const Simulator& simulator() const { return m_simulator; }

    /** Switches to scenario 0, 1 or 2 with the replay clock at 0; any other ends the program. */
    Q_INVOKABLE void setScenario(int scenario);
    /** One replay step of deltaT milliseconds; ends with update(). */
    Q_INVOKABLE void simulate(int deltaT);

signals:
    void update();
    void setSpeed(double speed);

public slots:
    void simulationUpdate(int t);

private:
    // Declared before the simulator, so that the simulator goes first when the model is destroyed.
    std::unique_ptr<StationListViewModel> m_stations;
    std::unique_ptr<TrackNodeListViewModel> m_nodes;
    std::unique_ptr<TrackEdgeListViewModel> m_tracks;
    std::unique_ptr<WagonListViewModel> m_trains;
    Simulator m_simulator;
    int m_simulationTime = 0;
    double m_simulationSpeed = 1.0;
};

} // namespace frw::overview
