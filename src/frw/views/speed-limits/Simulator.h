#pragma once

#include "frw/views/speed-limits/Route.h"
#include "frw/views/speed-limits/SpeedLimitsData.h"
#include "frw/views/speed-limits/TrainParameters.h"
#include "frw/views/speed-limits/TrainState.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace frw::speedlimits {

/** Runs one MCTS against the same number of VCTS units over the route, run after run. */
class Simulator : public QObject {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    /** km: the platform beyond the route's end, room for six units of 300 m. */
    static constexpr double stationLength = 1.8;

    /** Runs on its own copy of data; a count of 0 units runs one. */
    explicit Simulator(const SpeedLimitsData& data);
    ~Simulator() override;

    /** Replaces the clock that times the pause between runs, so that tests need not wait. */
    void setClock(std::function<Clock::time_point()> now);

    /** Readies the first run; the owner calls it once its connections are made. */
    void prepareFirstRun();
    /** One timer tick of deltaT ms: steps the run, or waits out the pause before the next one. */
    void simulate(int deltaT);

    // The four below keep their address for the simulator's lifetime; view models point at them.
    Route& track();
    Route& nextTrack();
    const std::vector<TrainState>& vcts() const;
    const TrainState& mcts() const;

    double nextRunTrainLength() const;
    std::uint8_t nextRunNumberOfTrains() const;
    double mctsTime() const;
    double vctsTime() const;
    const std::vector<double>& mctsSpeeds() const;
    const QList<QList<double>>& vctsSpeeds() const;
    /** Every train of the run has come to rest. */
    bool runFinished() const { return m_mctsFinished && m_vctsFinished; }
    /** Simulated seconds of the run up to the state it was last stepped to. */
    double simulatedSeconds() const;
    /** Simulated seconds from that state to the next event the story tells (StoryEvents). */
    double secondsToNextStoryEvent() const;

signals:
    /** The simulated second (truncated) at which the run was just stepped. */
    void simulationUpdate(int);
    /** Around a new run's start, which replaces the units and the current route in place. */
    void runAboutToReset();
    void runReset();

public slots:
    void setSpeed(double newSpeed);
    void setNextRunNumberOfTrains(std::uint8_t num);
    void setNextRunTrainLength(double length);
    /** Starts the next run at once, with the settings chosen for it. */
    void restart();

private:
    void resetRun();
    void computeExpectedTimes();
    /** Travel time (s) to the stop, every change of speed at 1 m/s²; index orders the stops. */
    double expectedTime(const TrainState& train, int index) const;
    void step(std::int64_t time);
    /** km: where the front of VCTS unit number unit comes to rest. */
    double unitStopPosition(std::size_t unit) const;
    void followLimits(TrainState& train, double dt);
    void stopAtStation(TrainState& train, double target, double dt);
    void placeTrains(double startSpeed);

    TrainParameters m_trainParameters;
    double m_nextRunTrainLength;
    std::uint8_t m_nextRunNumberOfTrains;
    std::unique_ptr<Route> m_track;
    std::unique_ptr<Route> m_nextTrack;
    std::unique_ptr<std::vector<TrainState>> m_vcts;
    std::unique_ptr<TrainState> m_mcts;
    bool m_mctsFinished = false;
    bool m_vctsFinished = false;
    std::int64_t m_timeMs = 0;
    Clock::time_point m_restartAt;
    std::int64_t m_lastRecordedSecond = 0;
    std::int64_t m_lastStepTimeMs = 0;
    double m_speedFactor = 10;
    bool m_waitingForRestart = false;
    double m_mctsTime = 0;
    double m_vctsTime = 0;
    std::vector<double> m_mctsSpeeds;
    QList<QList<double>> m_vctsSpeeds;

    std::function<Clock::time_point()> m_now = [] { return Clock::now(); };
};

} // namespace frw::speedlimits
