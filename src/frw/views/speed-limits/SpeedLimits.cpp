/*
 * Connects the scene to the speed-limits simulator: property writes go out as signals, state is
 * read back through getters and view models, and each step returns through simulationUpdate. The
 * scene drives the run by calling simulate. Qt calls directly connected slots in the order of
 * their connection, so the order of the connect calls matters, and they come before
 * prepareFirstRun.
 */
#include "SpeedLimits.h"

#include "frw/utils/Failure.h"

#include <algorithm>

namespace frw::speedlimits {

namespace {

    const QString dataFile = QStringLiteral(":/data/speed-limits/speed-limits.json");

} // namespace

// A broken data file ends the program here: unwinding through the scene engine is not safe.
SpeedLimits::SpeedLimits(QObject* parent)
try : QObject(parent), m_simulator(loadSpeedLimitsData(dataFile)),
    m_mcts(&m_simulator.mcts(), this), m_vcts(&m_simulator.vcts(), this),
    m_track(&m_simulator.track(), this), m_nextTrack(&m_simulator.nextTrack(), this) {
    // The speed records reach the scene as sequences; QMetaProperty::read needs both types known.
    qRegisterMetaType<std::vector<double>>();
    qRegisterMetaType<QList<QList<double>>>();

    connect(this, &SpeedLimits::setSpeed, &m_simulator, &Simulator::setSpeed);
    connect(
        this, &SpeedLimits::setNextRunTrains, &m_simulator, &Simulator::setNextRunNumberOfTrains);
    connect(
        this, &SpeedLimits::setNextRunTrainLength, &m_simulator, &Simulator::setNextRunTrainLength);
    // Made before the scene can connect, so the simulator restarts before the scene hears of it.
    connect(this, &SpeedLimits::restart, &m_simulator, &Simulator::restart);
    connect(&m_simulator, &Simulator::simulationUpdate, this, &SpeedLimits::simulationUpdate);
    // The models are told before and after the simulator overwrites the route and the units in
    // place. A reset only reads the next route, so m_nextTrack needs no such pair.
    connect(&m_simulator, &Simulator::runAboutToReset, &m_track,
        &TrackSegmentListViewModel::routeAboutToBeReplaced);
    connect(&m_simulator, &Simulator::runAboutToReset, &m_vcts,
        &TrainListViewModel::unitsAboutToBeReplaced);
    connect(
        &m_simulator, &Simulator::runReset, &m_track, &TrackSegmentListViewModel::routeReplaced);
    connect(&m_simulator, &Simulator::runReset, &m_vcts, &TrainListViewModel::unitsReplaced);
    // The MCTS is placed anew with the units: both reach the scene together.
    connect(&m_simulator, &Simulator::runReset, &m_mcts, &TrainViewModel::change);

    m_simulator.prepareFirstRun();
} catch (const std::exception& error) {
    // The members are already destroyed when a constructor's handler runs, so it may use nothing
    // but the error.
    utils::endProgram(error);
}

int SpeedLimits::simulationTime() const { return m_simulationTime; }

double SpeedLimits::simulationSpeed() const { return m_simulationSpeed; }

void SpeedLimits::setSimulationSpeed(double value)
{
    // The simulator's factor also starts at 10, so a first write of 10 sends nothing; the two
    // defaults have to stay equal.
    if (value != m_simulationSpeed) {
        m_simulationSpeed = value;
        emit setSpeed(value);
    }
}

double SpeedLimits::trainLength() const { return m_simulator.nextRunTrainLength(); }

void SpeedLimits::setTrainLength(double value) { emit setNextRunTrainLength(value); }

int SpeedLimits::numTrains() const { return m_simulator.nextRunNumberOfTrains(); }

void SpeedLimits::setNumTrains(int value)
{
    // 300 becomes 44 and 256 becomes 0, for which the simulator runs one unit while numTrains
    // still reads 0.
    emit setNextRunTrains(static_cast<std::uint8_t>(value & 0xFF));
}

TrackSegmentListViewModel* SpeedLimits::track() { return &m_track; }

TrackSegmentListViewModel* SpeedLimits::nextTrack() { return &m_nextTrack; }

TrainViewModel* SpeedLimits::mcts() { return &m_mcts; }

TrainListViewModel* SpeedLimits::vcts() { return &m_vcts; }

QPointF SpeedLimits::bounds() const
{
    const TrainState& mcts = m_simulator.mcts();
    const std::vector<TrainState>& units = m_simulator.vcts();
    // There is a last unit because the simulator places at least one. Positions mark the front: at
    // 6 km with 300 m the rear is at 5.7 km.
    const TrainState& last = units.back();
    return { std::min(mcts.position - mcts.length / 1000, last.position - last.length / 1000),
        std::max(units.front().position, mcts.position) };
}

std::vector<double> SpeedLimits::mctsSpeeds() const { return m_simulator.mctsSpeeds(); }

QList<QList<double>> SpeedLimits::vctsSpeeds() const { return m_simulator.vctsSpeeds(); }

double SpeedLimits::vctsTime() const { return m_simulator.vctsTime(); }

double SpeedLimits::mctsTime() const { return m_simulator.mctsTime(); }

double SpeedLimits::stationLength() const { return Simulator::stationLength; }

double SpeedLimits::simulatedSeconds() const { return m_simulator.simulatedSeconds(); }

double SpeedLimits::nextStoryEventIn() const { return m_simulator.secondsToNextStoryEvent(); }

bool SpeedLimits::runFinished() const { return m_simulator.runFinished(); }

void SpeedLimits::nextRun()
{
    // This zeroes the simulator's clock without a simulationUpdate, so m_simulationTime keeps its
    // old value until the next tick reports 0.
    utils::guardSceneCall("SpeedLimitsModel.nextRun", [&] { emit restart(); });
}

void SpeedLimits::simulate(int deltaT)
{
    utils::guardSceneCall("SpeedLimitsModel.simulate", [&] { m_simulator.simulate(deltaT); });
}

// Runs inside Simulator::simulate, right after its step. When 95 is followed by 0, restart resets
// the simulator once more; that emits no simulationUpdate, so this slot is not entered again.
void SpeedLimits::simulationUpdate(int t)
{
    // A falling clock means a new run: take over the settings as they are now, then tell the
    // scene.
    if (t < m_simulationTime)
        emit restart();
    if (t != m_simulationTime)
        m_simulationTime = t;
    m_vcts.refresh();
    emit m_mcts.change();
    emit update();
}

} // namespace frw::speedlimits
