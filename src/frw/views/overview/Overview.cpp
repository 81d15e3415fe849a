/*
 * Connects the QML scene to the replay, with this object as the only thing the scene talks to. A
 * call to simulate goes to the simulator, whose simulationUpdate signal comes back to the slot of
 * the same name, which stores the time, refreshes the wagon rows and emits update for the bound
 * properties.
 */
#include "Overview.h"

#include "frw/utils/Failure.h"

#include <QQmlEngine>

#include <stdexcept>

namespace frw::overview {

namespace {

    /** The scene reads the models through properties but must never delete them. */
    template <typename Model> std::unique_ptr<Model> keptByCpp(std::unique_ptr<Model> model)
    {
        QQmlEngine::setObjectOwnership(model.get(), QQmlEngine::CppOwnership);
        return model;
    }

} // namespace

// A broken data file ends the program here: unwinding through the scene engine is not safe.
Overview::Overview()
try : m_simulator(0) {
    qRegisterMetaType<StationListViewModel*>();
    qRegisterMetaType<TrackNodeListViewModel*>();
    qRegisterMetaType<TrackEdgeListViewModel*>();
    qRegisterMetaType<WagonListViewModel*>();

    // Built here and not in the initializer list: the models are declared before m_simulator, so
    // they would be initialized before the simulator whose lists they take.
    m_stations = keptByCpp(std::make_unique<StationListViewModel>(m_simulator.stations()));
    m_nodes = keptByCpp(std::make_unique<TrackNodeListViewModel>(m_simulator.nodes()));
    m_tracks = keptByCpp(std::make_unique<TrackEdgeListViewModel>(m_simulator.segments()));
    m_trains = keptByCpp(std::make_unique<WagonListViewModel>(m_simulator.trains()));

    connect(this, &Overview::setSpeed, &m_simulator, &Simulator::setSpeed);
    connect(&m_simulator, &Simulator::simulationUpdate, this, &Overview::simulationUpdate);
} catch (const std::exception& error) {
    utils::endProgram(error);
}

Overview::~Overview() = default;

void Overview::setSimulationSpeed(double speed)
{
    // The speed starts at 1.0, so setting 1.0 first emits nothing.
    if (speed == m_simulationSpeed)
        return;
    m_simulationSpeed = speed;
    emit setSpeed(speed);
}

void Overview::setScenario(int scenario)
{
    utils::guardSceneCall("OverviewModel.setScenario", [&] {
        // Checked before the narrowing cast, which would turn 256 into the valid scenario 0.
        if (scenario < 0 || scenario > 2)
            throw std::out_of_range("no overview scenario " + std::to_string(scenario));
        m_simulator.setScenario(static_cast<std::uint8_t>(scenario));
    });
}

void Overview::simulate(int deltaT)
{
    utils::guardSceneCall("OverviewModel.simulate", [&] { m_simulator.simulate(deltaT); });
}

void Overview::simulationUpdate(int t)
{
    // Stored before update is emitted, so that bindings re-reading simulationTime get the new
    // value.
    m_simulationTime = t;
    m_trains->refresh();
    emit update();
}

} // namespace frw::overview
