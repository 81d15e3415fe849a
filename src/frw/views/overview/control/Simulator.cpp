#include "Simulator.h"

#include "frw/utils/Failure.h"

#include <cmath>
#include <optional>

namespace frw::overview {

// Constructor arguments in parentheses have no fixed order of evaluation, hence this aggregate.
struct Simulator::SharedData {
    const Network& network;
    const ScenarioLog& log;
    std::vector<ReplayTrain>& trains;
};

// The braced list fixes the loading order: network, then the logs, then the train list.
Simulator::Simulator(std::uint8_t scenario)
    : Simulator(SharedData { sharedNetwork(), scenarioLog(scenario), sharedTrains() })
{
}

Simulator::Simulator(const SharedData& data)
    : Simulator(data.network, data.trains, data.log)
{
}

Simulator::Simulator(
    const Network& network, std::vector<ReplayTrain>& trains, const ScenarioLog& log)
    : m_stations(network.stations)
    , m_nodes(network.nodes)
    , m_segments(network.segments)
    , m_trains(trains)
    , m_log(&log)
    , m_endTimeMs(log.endTimeMs)
{
}

void Simulator::setScenario(std::uint8_t scenario) { setLog(scenarioLog(scenario)); }

// The trains keep their old coordinates until the next placeTrains().
void Simulator::setLog(const ScenarioLog& log)
{
    m_log = &log;
    m_endTimeMs = log.endTimeMs;
    m_simulationTimeMs = 0;
}

void Simulator::simulate(int deltaT)
{
    // The step at exactly the end is still shown; the wrap comes with the call after it.
    if (m_simulationTimeMs > m_endTimeMs)
        m_simulationTimeMs = 0;
    placeTrains(m_simulationTimeMs);
    emit simulationUpdate(static_cast<int>(static_cast<double>(m_simulationTimeMs) * 0.001));
    // The speed is rounded to a whole factor first: at 2.4 a 50 ms tick adds 100 ms, and at 0.4
    // the clock stands still.
    m_simulationTimeMs += std::llround(m_speed) * static_cast<std::int64_t>(deltaT);
}

void Simulator::placeTrains(std::int64_t t)
{
    for (ReplayTrain& train : m_trains) {
        const auto entry = m_log->trains.find(train.id);
        if (entry == m_log->trains.end()) {
            // A train missing from the log goes to the default coordinate together with its
            // wagons, so on later steps its own position alone shows that nothing is left to
            // reset.
            if (train.position != Coordinate {}) {
                train.position = {};
                for (ReplayWagon& wagon : train.wagons)
                    wagon.position = {};
            }
            continue;
        }
        // The train stands at this sample until a later one takes over; nothing is interpolated in
        // time.
        const LogSample& head = entry->second.sampleBefore(t);
        train.position = positionOnEdge(head.edge, head.position);
        placeWagons(train, entry->second, head, t);
    }
}

void Simulator::placeWagons(
    ReplayTrain& train, const TrainLog& log, const LogSample& head, std::int64_t t)
{
    const double headLength = m_segments.at(head.edge).length;
    // Looked up at most once per train: only wagons behind the segment's start need it.
    std::optional<std::optional<LogSample>> previous;
    for (std::size_t i = 0; i < train.wagons.size(); ++i) {
        // With the head at 0.010, wagons 0, 1 and 2 get 0.0075, 0.0015 and -0.0045; the last one
        // belongs on the segment before, at 0.9955 if that is 1 long.
        double w = head.position - (static_cast<double>(i) * WAGON_SPACING + HEAD_OFFSET);
        const std::string* edge = &head.edge;
        if (w < 0.0) {
            // The outer optional tells whether the log was asked, the inner one whether it knew an
            // earlier segment.
            if (!previous)
                previous = log.lastSampleOnPreviousEdge(t);
            // Without an earlier segment the wagon is drawn on the prolongation behind the start.
            if (*previous) {
                edge = &(*previous)->edge;
                w += m_segments.at(*edge).length;
            }
        } else if (w > headLength) {
            // A checked log keeps every head within its segment.
            FRW_UNREACHABLE_STATE();
        }
        train.wagons[i].position = positionOnEdge(*edge, w);
    }
}

Coordinate Simulator::positionOnEdge(const std::string& edgeId, double position) const
{
    const TrackEdge& segment = m_segments.at(edgeId);
    const TrackNode& start = m_nodes.at(segment.start.name);
    const TrackNode& end = m_nodes.at(segment.end.name);
    // Not clamped: a negative position gives a negative f and a point behind the start on the same
    // straight line.
    const double f = position / segment.length;
    Coordinate result;
    result.latitude = f * end.coordinate.latitude + (1.0 - f) * start.coordinate.latitude;
    result.longitude = (1.0 - f) * start.coordinate.longitude + f * end.coordinate.longitude;
    return result;
}

void Simulator::setSpeed(double newSpeed) { m_speed = newSpeed; }

} // namespace frw::overview
