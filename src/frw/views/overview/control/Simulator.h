#pragma once

#include "frw/views/overview/Coordinate.h"
#include "frw/views/overview/Network.h"
#include "frw/views/overview/ReplayTrain.h"
#include "frw/views/overview/ScenarioLog.h"

#include <QObject>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace frw::overview {

/** Replays a scenario's position log: keeps the replay clock and places every train and wagon. */
class Simulator : public QObject {
    Q_OBJECT

public:
    /** Distance from the logged head position back to the first wagon, in position units. */
    static constexpr double HEAD_OFFSET = 0.0025;
    /** Distance between consecutive wagons, in position units. */
    static constexpr double WAGON_SPACING = 0.006;

    /** Replays scenario 0, 1 or 2 on the shared network and train list, loading them on first use.
     */
    explicit Simulator(std::uint8_t scenario);
    /** Replays log on the given data; none of it is owned, all of it must outlive the simulator. */
    Simulator(const Network& network, std::vector<ReplayTrain>& trains, const ScenarioLog& log);

    /** Takes over another scenario's log with the clock at 0; the speed stays. */
    void setScenario(std::uint8_t scenario);
    /** Takes over log with the clock at 0; not owned, must outlive the simulator or the next
     * switch. */
    void setLog(const ScenarioLog& log);

    /** One replay step of deltaT milliseconds of wall time. */
    void simulate(int deltaT);
    /** Places every train for replay time t in milliseconds. */
    void placeTrains(std::int64_t t);
    /** The map coordinate of a position on a segment; std::out_of_range for an unknown segment. */
    Coordinate positionOnEdge(const std::string& edgeId, double position) const;

    const std::vector<StationNode>& stations() const { return m_stations; }
    const std::unordered_map<std::string, TrackNode>& nodes() const { return m_nodes; }
    const std::unordered_map<std::string, TrackEdge>& segments() const { return m_segments; }
    const std::vector<ReplayTrain>& trains() const { return m_trains; }

    std::int64_t simulationTimeMs() const { return m_simulationTimeMs; }
    std::int64_t endTimeMs() const { return m_endTimeMs; }
    double speed() const { return m_speed; }

signals:
    /** The replay time in whole seconds after a step. */
    void simulationUpdate(int seconds);

public slots:
    void setSpeed(double newSpeed);

private:
    struct SharedData;
    explicit Simulator(const SharedData& data);

    void placeWagons(
        ReplayTrain& train, const TrainLog& log, const LogSample& head, std::int64_t t);

    const std::vector<StationNode>& m_stations;
    const std::unordered_map<std::string, TrackNode>& m_nodes;
    const std::unordered_map<std::string, TrackEdge>& m_segments;
    std::vector<ReplayTrain>& m_trains;
    const ScenarioLog* m_log;
    std::int64_t m_endTimeMs;
    std::int64_t m_simulationTimeMs = 0;
    double m_speed = 1.0;
};

} // namespace frw::overview
