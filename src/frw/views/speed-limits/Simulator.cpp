/*
 * Advances one long train and a row of separate units over the same route and starts the next run
 * once both sides are at rest. Each simulate tick hands the run clock to step, which moves a train
 * by followLimits while its front is on the route and by stopAtStation beyond it. Settings and the
 * route for the next run wait in their own members until resetRun copies them over. Positions are
 * in km, train lengths in m and speeds in km/h. prepareFirstRun must come before the first tick,
 * since the constructor places the trains at speed 0.
 */
#include "Simulator.h"

#include "frw/views/speed-limits/StoryEvents.h"

#include <algorithm>
#include <cmath>

namespace frw::speedlimits {

namespace {

    constexpr auto restartPause = std::chrono::seconds(3);
    constexpr double stopSpeed = 2.0 * 5 / 18; // m/s: the station stop aims at 2 km/h, not at 0

    double metresPerSecond(double kmh) { return kmh * 5 / 18; }

    /** The bounds and the expected times read the first and the last unit, so one must remain. */
    std::uint8_t atLeastOneUnit(std::uint8_t units) { return std::max<std::uint8_t>(1, units); }

} // namespace

Simulator::Simulator(const SpeedLimitsData& data)
{
    m_trainParameters = data.trainParameters;
    m_trainParameters.wagons = atLeastOneUnit(m_trainParameters.wagons);
    m_nextRunTrainLength = m_trainParameters.length;
    m_nextRunNumberOfTrains = m_trainParameters.wagons;
    m_track = std::make_unique<Route>(data.route);
    m_nextTrack = std::make_unique<Route>(data.route);
    m_vcts = std::make_unique<std::vector<TrainState>>();
    m_mcts = std::make_unique<TrainState>();
    placeTrains(0);
}

Simulator::~Simulator() = default;

void Simulator::setClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }

Route& Simulator::track() { return *m_track; }

Route& Simulator::nextTrack() { return *m_nextTrack; }

const std::vector<TrainState>& Simulator::vcts() const { return *m_vcts; }

const TrainState& Simulator::mcts() const { return *m_mcts; }

double Simulator::nextRunTrainLength() const { return m_nextRunTrainLength; }

std::uint8_t Simulator::nextRunNumberOfTrains() const { return m_nextRunNumberOfTrains; }

double Simulator::mctsTime() const { return m_mctsTime; }

double Simulator::vctsTime() const { return m_vctsTime; }

const std::vector<double>& Simulator::mctsSpeeds() const { return m_mctsSpeeds; }

const QList<QList<double>>& Simulator::vctsSpeeds() const { return m_vctsSpeeds; }

// Taken from the last step, as simulate has already moved m_timeMs on for the next tick.
double Simulator::simulatedSeconds() const { return static_cast<double>(m_lastStepTimeMs) / 1000; }

double Simulator::secondsToNextStoryEvent() const
{
    // The MCTS against the VCTS: its foremost unit at every change of limit, its last one arriving.
    const StoryEvents events { *m_track, m_trainParameters.deceleration };
    const TrainState& mcts = *m_mcts;
    double soonest = std::min(events.secondsToLimitChange(mcts),
        events.secondsToRest(mcts, m_track->totalLength + stationLength));
    if (!m_vcts->empty()) {
        const std::size_t last = m_vcts->size() - 1;
        soonest = std::min({ soonest, events.secondsToLimitChange(m_vcts->front()),
            events.secondsToRest((*m_vcts)[last], unitStopPosition(last)) });
    }
    return soonest;
}

void Simulator::setSpeed(double newSpeed) { m_speedFactor = newSpeed; }

void Simulator::setNextRunNumberOfTrains(std::uint8_t num) { m_nextRunNumberOfTrains = num; }

void Simulator::setNextRunTrainLength(double length) { m_nextRunTrainLength = length; }

void Simulator::prepareFirstRun()
{
    m_mctsFinished = false;
    m_vctsFinished = false;
    m_waitingForRestart = false;
    m_timeMs = 0;
    const double startSpeed = sectionAt(*m_track, 0).speedLimit;
    m_mcts->speed = startSpeed;
    for (TrainState& unit : *m_vcts)
        unit.speed = startSpeed;
    computeExpectedTimes();
}

void Simulator::simulate(int deltaT)
{
    // The flags are raised one step after the last train has stopped. Testing m_waitingForRestart
    // keeps later ticks from pushing m_restartAt further away.
    if (m_mctsFinished && m_vctsFinished && !m_waitingForRestart) {
        m_waitingForRestart = true;
        m_restartAt = m_now() + restartPause;
    }

    if (!m_waitingForRestart) {
        step(m_timeMs);
        emit simulationUpdate(static_cast<int>(m_timeMs / 1000));
        // A factor that is not a number would make the clock undefined; it freezes it instead.
        const double factor = std::isfinite(m_speedFactor) ? std::round(m_speedFactor) : 0.0;
        // The rounded factor applies from the next step on: 10 with a 16 ms tick adds 160 ms, 2.5
        // counts as 3, and 0.4 stops the clock.
        m_timeMs += static_cast<std::int64_t>(factor) * deltaT;
        return;
    }

    if (m_now() > m_restartAt) {
        // This call only resets; the next one steps the new run at time 0. The time members go
        // back together, or step would get a negative dt and record no speeds until the old second
        // had passed.
        m_waitingForRestart = false;
        m_timeMs = 0;
        m_lastStepTimeMs = 0;
        m_lastRecordedSecond = 0;
        resetRun();
        computeExpectedTimes();
    }
}

void Simulator::restart()
{
    m_waitingForRestart = false;
    m_timeMs = 0;
    m_lastStepTimeMs = 0;
    m_lastRecordedSecond = 0;
    resetRun();
    computeExpectedTimes();
}

// Unit i starts i times the unit length plus minimum distance behind 0: with 300 m and 700 m, unit
// 2 starts at -2 km. Each unit also gets an empty speed list, which step indexes by unit number.
void Simulator::placeTrains(double startSpeed)
{
    const double unitLength = m_trainParameters.length;
    const int units = m_trainParameters.wagons;
    *m_mcts = { 0, startSpeed, units * unitLength };
    m_vcts->clear();
    m_vctsSpeeds.clear();
    for (int i = 0; i < units; ++i) {
        m_vcts->push_back({ -(unitLength + m_trainParameters.vctsMinDistance) * i / 1000,
            startSpeed, unitLength });
        m_vctsSpeeds.append(QList<double>());
    }
}

// Callers zero the clock members first and call computeExpectedTimes afterwards, so slots on
// runReset still read the previous run's expected times. Length, count and route must be copied
// before placeTrains, which starts the trains from them.
void Simulator::resetRun()
{
    emit runAboutToReset();
    m_mctsFinished = false;
    m_vctsFinished = false;
    m_trainParameters.length = m_nextRunTrainLength;
    m_trainParameters.wagons = atLeastOneUnit(m_nextRunNumberOfTrains);
    m_track->totalLength = m_nextTrack->totalLength;
    m_track->sections = m_nextTrack->sections;
    placeTrains(sectionAt(*m_track, 0).speedLimit);
    m_mctsSpeeds.clear();
    emit runReset();
}

void Simulator::step(std::int64_t time)
{
    const double dt = static_cast<double>(time - m_lastStepTimeMs) / 1000;
    bool record = false;
    // A step records at most one sample: going from 900 to 1060 ms adds one, and so does a step
    // across several seconds.
    if (time / 1000 > m_lastRecordedSecond) {
        m_lastRecordedSecond = time / 1000;
        record = true;
    }

    const double totalLength = m_track->totalLength;
    TrainState& mcts = *m_mcts;
    if (totalLength > mcts.position)
        followLimits(mcts, dt);
    else if (mcts.speed > 0)
        stopAtStation(mcts, totalLength + stationLength, dt);
    else
        m_mctsFinished = true;
    if (record)
        m_mctsSpeeds.push_back(mcts.speed);

    bool moved = false;
    std::vector<TrainState>& vcts = *m_vcts;
    for (std::size_t i = 0; i < vcts.size(); ++i) {
        TrainState& unit = vcts[i];
        if (totalLength > unit.position) {
            followLimits(unit, dt);
            moved = true;
        } else if (unit.speed > 0) {
            stopAtStation(unit, unitStopPosition(i), dt);
            moved = true;
        }
        if (record)
            m_vctsSpeeds[static_cast<int>(i)].append(unit.speed);
    }
    if (!moved)
        m_vctsFinished = true;

    m_lastStepTimeMs = time;
}

// With units of 300 m, unit 0 stops 1.8 km beyond the route and unit 5 stops 0.3 km beyond it, its
// rear at the route's end.
double Simulator::unitStopPosition(std::size_t unit) const
{
    // Each unit stops one unit length behind the one ahead of it.
    return m_track->totalLength + stationLength - unit * (*m_vcts)[unit].length / 1000;
}

void Simulator::followLimits(TrainState& train, double dt)
{
    const Route& route = *m_track;
    // A train keeps to a limit until its rear has left the section.
    double target = std::min(sectionAt(route, train.position).speedLimit,
        sectionAt(route, train.position - train.length / 1000).speedLimit);

    const auto& [nextStart, next] = sectionAfter(route, train.position);
    // A lower limit ahead becomes the target once braking needs more than the distance left. The
    // deceleration is held as a negative number, hence the minus sign: at -0.5 m/s², going from
    // 108 to 72 km/h takes (900 - 400) / 1 = 500 m.
    if (train.speed > next.speedLimit) {
        const double v = metresPerSecond(train.speed);
        const double vn = metresPerSecond(next.speedLimit);
        const double brakingDistance = (v * v - vn * vn) / (2 * -m_trainParameters.deceleration);
        if (brakingDistance > (nextStart - train.position) * 1000)
            target = next.speedLimit;
    }

    // Within 1 m/s of the target the rate shrinks with the difference, so the speed eases in.
    const double factor = std::min(1.0, metresPerSecond(std::abs(target - train.speed)));
    if (train.speed > target)
        train.speed += factor * m_trainParameters.deceleration * dt * 18 / 5;
    else if (target > train.speed)
        train.speed += factor * m_trainParameters.acceleration * dt * 18 / 5;
    train.position += dt * train.speed / 3600;
}

// There is no easing factor here as in followLimits: with it the speed would creep towards 0 and
// hold up the end of the run.
void Simulator::stopAtStation(TrainState& train, double target, double dt)
{
    const double lastLimit = m_track->sections.rbegin()->second.speedLimit;
    const double v = metresPerSecond(train.speed);
    // Below 2 km/h this distance is negative, so a train still short of its target speeds up again
    // instead of halting early.
    const double brakingDistance
        = (v * v - stopSpeed * stopSpeed) / (2 * -m_trainParameters.deceleration);
    const double targetSpeed = brakingDistance > (target - train.position) * 1000 ? 0 : lastLimit;

    if (train.speed > targetSpeed)
        train.speed += m_trainParameters.deceleration * dt * 18 / 5;
    else if (targetSpeed > train.speed)
        train.speed += m_trainParameters.acceleration * dt * 18 / 5;
    // The last braking step can pass zero, and a negative speed would move the train backwards.
    if (train.speed < 0)
        train.speed = 0;
    train.position += dt * train.speed / 3600;
}

void Simulator::computeExpectedTimes()
{
    m_mctsTime = expectedTime(*m_mcts, 0);
    // The units' time is that of the rearmost one, whose index is wagons - 1 because placeTrains
    // creates that many units.
    m_vctsTime = expectedTime(m_vcts->back(), m_trainParameters.wagons - 1);
}

// Adds up closed formulas section by section, then the stop at the station. It uses the train's
// position and length but not its current speed.
double Simulator::expectedTime(const TrainState& train, int index) const
{
    constexpr double a = 1; // m/s²
    const Route& route = *m_track;
    double time = 0;
    double previousLimit = sectionAt(route, 0).speedLimit;
    // A unit that starts behind 0 has a negative position, which lengthens its first section.
    double offset = train.position;

    for (const auto& [start, section] : route.sections) {
        const double limit = section.speedLimit;
        const double nextLimit = sectionAfter(route, start).second.speedLimit;
        // At a rise of the limit the train runs its own length further at the lower speed.
        double distance = section.length - offset;
        if (limit > previousLimit)
            distance -= train.length / 1000;
        if (nextLimit > limit)
            distance += train.length / 1000;
        offset = 0;

        // Changes of speed are counted inside the faster section: entering 108 km/h from 72 takes
        // 10 s and 25 * 10 = 250 m. For the last section sectionAfter returns that section itself,
        // so tOut is 0.
        const double vIn = metresPerSecond(std::min(limit, previousLimit));
        const double vCur = metresPerSecond(limit);
        const double vOut = metresPerSecond(std::min(limit, nextLimit));
        const double tIn = std::abs(vCur - vIn) / a;
        const double tOut = std::abs(vCur - vOut) / a;
        const double sIn = (vCur + vIn) / 2 * tIn;
        const double sOut = (vOut + vCur) / 2 * tOut;
        time += (distance * 1000 - sIn - sOut) / vCur + tIn + tOut;
        previousLimit = limit;
    }

    const double vLast = metresPerSecond(previousLimit);
    // At 72 km/h and index 0, 200 of the 1800 m are spent braking for 20 s, which gives 1600 / 20
    // + 20 = 100 s.
    const double stopDistance = (stationLength - index * train.length / 1000) * 1000;
    const double tStop = vLast / a;
    time += (stopDistance - vLast * tStop / 2) / vLast + tStop;
    return time;
}

} // namespace frw::speedlimits
