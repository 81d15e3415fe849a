/*
 * Checks the three recorded position logs for properties the replay relies on: a gapless 0.1 s
 * time grid, positions within their segments, plausible stops and speeds, and an end that joins up
 * with the start. The samples are parsed straight from the JSON and cached, so the files' own
 * content is judged; some tests also compare it with what scenarioLog loads. Helpers derive
 * standstills, distances and station calls from the samples. They presume gapless times, so a
 * failure of the time test puts the other results in doubt. The last test runs the recording tool
 * and compares its output byte by byte.
 */
#include "frw/io/ResourceFile.h"
#include "frw/views/overview/Network.h"
#include "frw/views/overview/ReplayTrain.h"
#include "frw/views/overview/ScenarioLog.h"
#include "frw/views/overview/SegmentId.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>

using namespace frw::overview;

namespace {

const char* const logFiles[]
    = { "log_pos_base.json", "log_pos_single.json", "log_pos_double.json" };

/** One recorded sample as the file has it, its time as tenths of a second after 1000.0. */
struct Raw {
    int tenth;
    std::string edge;
    double position;
};

using RawLog = std::map<std::string, std::vector<Raw>>;

// Returns the samples of scenario 0, 1 or 2, parsed once per process. A std::map keeps its nodes
// in place, so references returned earlier stay valid when another scenario is added. A train with
// an empty sample list keeps its key here, which keysAndTrainsWithSamples depends on.
const RawLog& rawLog(int scenario)
{
    static std::map<int, RawLog> logs;
    auto found = logs.find(scenario);
    if (found != logs.end())
        return found->second;
    const nlohmann::json document = frw::io::loadJsonResource(
        QStringLiteral(":/data/overview/") + QString::fromLatin1(logFiles[scenario]));
    RawLog log;
    for (const auto& [id, samples] : document.items()) {
        std::vector<Raw>& list = log[id];
        for (const nlohmann::json& sample : samples) {
            const double seconds = sample.at(0).get<double>();
            // Whole tenths allow exact comparison of times: 1000.3 s gives 0.3 × 10, rounded to 3.
            // The rounding is needed because 1000.3 has no exact binary form.
            const int tenth = int(std::lround((seconds - 1000.0) * 10.0));
            // Exactly a tenth: the text of the time is 1000.0 + tenth / 10 to the last digit.
            if (std::abs(seconds - (1000.0 + tenth / 10.0)) > 1e-9)
                throw std::runtime_error("time off the 0.1 s grid: " + sample.dump());
            list.push_back(Raw { tenth, segmentId(sample.at(1)), sample.at(2).get<double>() });
        }
    }
    return logs.emplace(scenario, std::move(log)).first->second;
}

// Parsing stops at the first character that is no digit: "HST 41.1" leaves "41.1" behind the blank
// and gives 41, while memberOf cuts behind the dot and gives 1.
int groupOf(const std::string& id) { return std::stoi(id.substr(id.find(' ') + 1)); }

int memberOf(const std::string& id) { return std::stoi(id.substr(id.find('.') + 1)); }

std::string idOf(int group, int member)
{
    return "HST " + std::to_string(group) + "." + std::to_string(member);
}

/** Runs of at least 2 s without movement on a segment, as (segment, first tenth, last tenth). */
std::vector<std::tuple<std::string, int, int>> stops(const std::vector<Raw>& samples)
{
    std::vector<std::tuple<std::string, int, int>> result;
    std::size_t first = 0;
    // The index runs one past the last sample so that a run lasting to the end of the log is
    // closed as well. For an empty list the loop does not start.
    for (std::size_t i = 1; i <= samples.size(); ++i) {
        if (i < samples.size() && samples[i].edge == samples[first].edge
            && samples[i].position == samples[first].position)
            continue;
        // The limit is inclusive: a run from tenth 10 to 30 is kept, one from 10 to 29 is dropped.
        // Positions were compared exactly, which works because equal text parses to equal doubles.
        if (samples[i - 1].tenth - samples[first].tenth >= 20)
            result.emplace_back(samples[first].edge, samples[first].tenth, samples[i - 1].tenth);
        first = i;
    }
    return result;
}

QString repositoryPath(const QString& path)
{
    return QDir::cleanPath(QStringLiteral(FRW_TEST_DATA "/../../../../") + path);
}

// A file that cannot be opened yields an empty array, so a caller must rule out emptiness before
// it compares two results; two failures would look equal.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void addScenarioRows()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("conventional") << 0;
    QTest::newRow("single slip coaching") << 1;
    QTest::newRow("double slip coaching") << 2;
}

const char* const slipStations[] = { "Hanau", "Fulda", "Kassel", "Göttingen" };

// The recording's scales and limits: a position unit is 110 km, a sample 3 s of operation.
constexpr double metresPerUnit = 110000.0;
constexpr double secondsPerSample = 3.0;
constexpr double maxAcceleration = 0.4;
constexpr double maxBraking = 0.6;
// Positions carry six decimals; a second difference of three of them is off by at most this.
constexpr double roundingSlack = 4 * 0.5e-6 * metresPerUnit / (secondsPerSample * secondsPerSample);
constexpr int dwellAtLargeStations = 60; // 3 min in tenths of a log second

/** Metres the head moved from each sample to the next, following the segments forwards. */
std::vector<double> advances(const std::vector<Raw>& samples)
{
    const Network& network = sharedNetwork();
    std::vector<double> result;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Raw& from = samples[i - 1];
        const Raw& to = samples[i];
        double units = to.position - from.position;
        if (to.edge != from.edge) {
            const TrackEdge& left = network.segments.at(from.edge);
            if (left.end.name != network.segments.at(to.edge).start.name)
                throw std::runtime_error("jump from " + from.edge + " to " + to.edge);
            // Rest of the old segment plus the way into the new one: with length 0.09, going from
            // 0.0895 to 0.001 gives 0.0005 + 0.001 = 0.0015 units, or 165 m. This holds for a
            // single node between two samples, which the check above enforces.
            units = left.length - from.position + to.position;
        }
        result.push_back(units * metresPerUnit);
    }
    return result;
}

/** A standstill of one train on a platform track of a dividing station. */
struct PlatformStop {
    std::string id;
    char track; // '1' or '2'
    int entered; // first tenth on the station's tracks
    int from;
    int to;
};

/** Every standstill on the platform tracks of a station, grouped by the set that made them. */
std::vector<std::vector<PlatformStop>> platformStops(const std::string& station)
{
    const std::string prefix = station + "_track_";
    std::vector<PlatformStop> all;
    for (const auto& [id, samples] : rawLog(2)) {
        for (const auto& [edge, from, to] : stops(samples)) {
            if (edge.rfind(prefix, 0) != 0)
                continue;
            // Times have no gaps, so the offset in tenths from the first sample is also the index.
            // From there the loop walks back as long as the train was on the station's tracks,
            // which yields the time it came onto them rather than the time it halted.
            std::size_t i = std::size_t(from - samples.front().tenth);
            while (i > 0 && samples[i - 1].edge.rfind(prefix, 0) == 0)
                --i;
            // The character behind the prefix is the track number: "Mannheim_track_2a" gives '2'.
            all.push_back({ id, edge[prefix.size()], samples[i].tenth, from, to });
        }
    }
    std::sort(all.begin(), all.end(),
        [](const PlatformStop& a, const PlatformStop& b) { return a.from < b.from; });
    // Sets call every 160 s, far apart compared with a stop, so overlapping stops are one call.
    std::vector<std::vector<PlatformStop>> calls;
    int callEnd = -1;
    // Relies on the order by start time. The call's end is the latest one so far, not that of the
    // previous stop, since a short stop can lie within a longer one: 100 to 180, 120 to 150 and
    // 170 to 200 form one call, and a stop from 201 opens the next.
    for (const PlatformStop& stop : all) {
        if (calls.empty() || stop.from > callEnd)
            calls.emplace_back();
        calls.back().push_back(stop);
        callEnd = std::max(callEnd, stop.to);
    }
    return calls;
}

} // namespace

class PositionLogsTest : public QObject {
    Q_OBJECT

private slots:
    void timesRunWithoutGapsToTheEnd_data() { addScenarioRows(); }
    void timesRunWithoutGapsToTheEnd();
    void keysAndTrainsWithSamples_data() { addScenarioRows(); }
    void keysAndTrainsWithSamples();
    void lateStartsAndEarlyEnds_data() { addScenarioRows(); }
    void lateStartsAndEarlyEnds();
    void segmentsInUse_data() { addScenarioRows(); }
    void segmentsInUse();
    void positionsLieWithinTheirSegments_data() { addScenarioRows(); }
    void positionsLieWithinTheirSegments();
    void endMeetsTheStartTwoGroupsLater_data() { addScenarioRows(); }
    void endMeetsTheStartTwoGroupsLater();
    void longTrainsAndTheirUnits_data() { addScenarioRows(); }
    void longTrainsAndTheirUnits();
    void sampleCountsAsRecordedBefore_data();
    void sampleCountsAsRecordedBefore();
    void stopsShowTheOperatingIdea_data() { addScenarioRows(); }
    void stopsShowTheOperatingIdea();
    void speedChangesWithinTheLimits_data() { addScenarioRows(); }
    void speedChangesWithinTheLimits();
    void doubleSlipDividesAsDescribed_data();
    void doubleSlipDividesAsDescribed();
    void toolWritesExactlyTheCommittedLogs();
};

void PositionLogsTest::timesRunWithoutGapsToTheEnd()
{
    QFETCH(int, scenario);
    int lastTenth = 0;
    for (const auto& [id, samples] : rawLog(scenario)) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Sample i must lie i tenths after the first one; platformStops turns times into
            // indexes on the strength of this.
            QVERIFY2(samples[i].tenth == samples[0].tenth + int(i), id.c_str());
            QVERIFY(samples[i].tenth >= 0 && samples[i].tenth <= 3200);
            lastTenth = std::max(lastTenth, samples[i].tenth);
        }
    }
    QCOMPARE(lastTenth, 3200);
    QCOMPARE(scenarioLog(std::size_t(scenario)).endTimeMs, std::int64_t(320000));
}

void PositionLogsTest::keysAndTrainsWithSamples()
{
    QFETCH(int, scenario);
    std::set<std::string> keys;
    std::set<std::string> sampled;
    for (const auto& [id, samples] : rawLog(scenario)) {
        keys.insert(id);
        if (!samples.empty())
            sampled.insert(id);
    }
    std::set<std::string> expectedKeys;
    std::set<std::string> expectedSampled;
    for (const ReplayTrain& train : sharedTrains()) {
        const int group = groupOf(train.id);
        const int member = memberOf(train.id);
        if (scenario == 0 && member != 1)
            continue;
        expectedKeys.insert(train.id);
        // With slip coaching, groups 3 to 8 give 6 × 5 = 30 trains and members 2 to 5 of group 2
        // add 4, the 34 checked below. In the conventional scenario member 1 of the six groups
        // remains.
        if ((group >= 3 && group <= 8) || (scenario > 0 && group == 2 && member >= 2))
            expectedSampled.insert(train.id);
    }
    QCOMPARE(keys.size(), std::size_t(scenario == 0 ? 11 : 51));
    QVERIFY(keys == expectedKeys);
    QCOMPARE(sampled.size(), std::size_t(scenario == 0 ? 6 : 34));
    QVERIFY(sampled == expectedSampled);

    std::set<std::string> loaded;
    for (const auto& [id, log] : scenarioLog(std::size_t(scenario)).trains)
        loaded.insert(id);
    // The loader leaves out trains with an empty list, so the simulator treats them like trains
    // that the log does not name.
    QVERIFY(loaded == sampled);
}

void PositionLogsTest::lateStartsAndEarlyEnds()
{
    QFETCH(int, scenario);
    for (const auto& [id, samples] : rawLog(scenario)) {
        if (samples.empty())
            continue;
        const int group = groupOf(id);
        // Groups 7 and 8 enter while the replay is running, on segment 10 or 20; trains of the
        // other groups are under way from time 0.
        if (group == 7 || group == 8) {
            QVERIFY2(samples.front().tenth > 0, id.c_str());
            QVERIFY2(samples.front().edge == "10" || samples.front().edge == "20", id.c_str());
        } else {
            QVERIFY2(samples.front().tenth == 0, id.c_str());
        }
        // Running out of samples before the end is accepted on these two segments; elsewhere the
        // train would stop being recorded in the middle of its route.
        if (samples.back().tenth < 3200)
            QVERIFY2(samples.back().edge == "44" || samples.back().edge == "31", id.c_str());
    }
}

void PositionLogsTest::segmentsInUse()
{
    QFETCH(int, scenario);
    std::set<std::string> used;
    for (const auto& [id, samples] : rawLog(scenario)) {
        for (const Raw& sample : samples)
            used.insert(sample.edge);
    }
    std::set<std::string> expected;
    for (const auto& [id, segment] : sharedNetwork().segments) {
        const bool approach = id == "100" || id == "101" || id == "102" || id == "103";
        const bool secondTrack = id.find("_track_2") != std::string::npos;
        // The 39 segments less the four approaches leave 35. Second platform tracks are used with
        // double slip coaching, so for the other scenarios six more drop out and 29 remain.
        if (!approach && (scenario == 2 || !secondTrack))
            expected.insert(id);
    }
    QCOMPARE(expected.size(), std::size_t(scenario == 2 ? 35 : 29));
    QVERIFY(used == expected);
}

void PositionLogsTest::positionsLieWithinTheirSegments()
{
    QFETCH(int, scenario);
    const Network& network = sharedNetwork();
    for (const auto& [id, samples] : rawLog(scenario)) {
        for (const Raw& sample : samples) {
            const double length = network.segments.at(sample.edge).length;
            // Both ends are allowed. The upper bound is vital to the replay: the simulator ends
            // the program when a head lies beyond its segment's end.
            QVERIFY2(sample.position >= 0.0 && sample.position <= length,
                qPrintable(QStringLiteral("%1 at %2 on %3: %4")
                               .arg(QString::fromStdString(id))
                               .arg(sample.tenth)
                               .arg(QString::fromStdString(sample.edge))
                               .arg(sample.position)));
        }
    }
}

void PositionLogsTest::endMeetsTheStartTwoGroupsLater()
{
    QFETCH(int, scenario);
    const RawLog& log = rawLog(scenario);
    int running = 0;
    for (const auto& [id, samples] : log) {
        if (samples.empty() || samples.back().tenth != 3200)
            continue;
        ++running;
        // When the replay wraps, a train's place is taken over by the one two groups earlier, so
        // the picture goes on without a jump. Segment and position are therefore compared exactly,
        // not within a tolerance.
        const auto earlier = log.find(idOf(groupOf(id) - 2, memberOf(id)));
        QVERIFY2(earlier != log.end() && !earlier->second.empty(), id.c_str());
        const Raw& start = earlier->second.front();
        QCOMPARE(start.tenth, 0);
        QCOMPARE(start.edge, samples.back().edge);
        QCOMPARE(start.position, samples.back().position);
    }
    // With slip coaching, groups 5 to 8 with five members make 20, and members 2 to 5 of group 4
    // add 4. Member 1 of group 4 cannot be among them, as group 2's long train has no samples to
    // continue with.
    QCOMPARE(running, scenario == 0 ? 4 : 24);
}

void PositionLogsTest::longTrainsAndTheirUnits()
{
    QFETCH(int, scenario);
    const RawLog& log = rawLog(scenario);
    std::map<std::string, std::size_t> wagons;
    for (const ReplayTrain& train : sharedTrains())
        wagons[train.id] = train.wagons.size();
    for (const auto& [id, samples] : log) {
        if (scenario == 0 && !samples.empty())
            QCOMPARE(wagons.at(id), std::size_t(8));
    }
    if (scenario == 0)
        return;
    // Each set leaves with its four short units right behind the long train; with double slip
    // coaching right ahead of it, so that the long train is the rear section where the set first
    // divides.
    const double rearwards = scenario == 2 ? -1.0 : 1.0;
    const Network& network = sharedNetwork();
    for (const int group : { 7, 8 }) {
        const std::vector<Raw>& head = log.at(idOf(group, 1));
        for (int member = 2; member <= 5; ++member) {
            const std::vector<Raw>& unit = log.at(idOf(group, member));
            QCOMPARE(unit.front().tenth, head.front().tenth);
            QCOMPARE(unit.front().edge, head.front().edge);
            // The positions can be subtracted because both heads are on the same segment. The sign
            // factor makes the result positive in both arrangements: a unit has the smaller
            // position with single slip coaching and the larger one with double.
            const double behind = rearwards * (head.front().position - unit.front().position);
            QVERIFY(behind > 0.0 && behind < 0.12);
            QVERIFY(network.segments.at(head.front().edge).length > 0.12);
        }
    }
}

void PositionLogsTest::sampleCountsAsRecordedBefore_data()
{
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("reference");
    QTest::newRow("conventional") << 0 << 14478;
    QTest::newRow("single slip coaching") << 1 << 75845;
    QTest::newRow("double slip coaching") << 2 << 83694;
}

void PositionLogsTest::sampleCountsAsRecordedBefore()
{
    QFETCH(int, scenario);
    QFETCH(int, reference);
    std::size_t count = 0;
    for (const auto& [id, samples] : rawLog(scenario))
        count += samples.size();
    // The count must lie strictly between half and twice the reference, so between 7239 and 28956
    // for the conventional log. Moderate changes to the recording pass.
    QVERIFY2(count > std::size_t(reference / 2) && count < std::size_t(reference * 2),
        qPrintable(QString::number(count)));
}

void PositionLogsTest::stopsShowTheOperatingIdea()
{
    QFETCH(int, scenario);
    const Network& network = sharedNetwork();
    // A segment is attributed to the station at its start, so a stop counts for a station when the
    // head is on a segment leading out of its node.
    const auto stationOf
        = [&](const std::string& edge) { return network.segments.at(edge).start.name; };
    int longTrainStops = 0;
    int unitStops = 0;
    for (const auto& [id, samples] : rawLog(scenario)) {
        for (const auto& [edge, from, to] : stops(samples)) {
            const std::string station = stationOf(edge);
            if (std::find(std::begin(slipStations), std::end(slipStations), station)
                == std::end(slipStations))
                continue;
            (memberOf(id) == 1 ? longTrainStops : unitStops) += 1;
        }
    }
    // Conventional trains stop at the small stations; with slip coaching only the short units do.
    if (scenario == 0) {
        QVERIFY(longTrainStops >= 8);
    } else {
        QCOMPARE(longTrainStops, 0);
        QVERIFY(unitStops >= 8);
    }
}

void PositionLogsTest::speedChangesWithinTheLimits()
{
    QFETCH(int, scenario);
    double largestAcceleration = 0.0;
    double largestBraking = 0.0;
    std::string whereAccelerating;
    std::string whereBraking;
    for (const auto& [id, samples] : rawLog(scenario)) {
        const std::vector<double> moved = advances(samples);
        // The distance before and the one after meet at sample i, which therefore names the place.
        // Their difference divided by 3 s is the change of speed, and divided by 3 s again the
        // acceleration: 303.6 m after 300 m gives 3.6 / 9 = 0.4 m/s².
        for (std::size_t i = 1; i < moved.size(); ++i) {
            const double change = (moved[i] - moved[i - 1]) / secondsPerSample;
            const double rate = change / secondsPerSample;
            const std::string where = id + " at " + std::to_string(samples[i].tenth);
            if (rate > largestAcceleration) {
                largestAcceleration = rate;
                whereAccelerating = where;
            }
            if (-rate > largestBraking) {
                largestBraking = -rate;
                whereBraking = where;
            }
        }
    }
    // The slack is 4 × 0.5e-6 × 110000 / 9, about 0.024 m/s², because a second difference weighs
    // its three positions with 1, 2 and 1.
    QVERIFY2(largestAcceleration <= maxAcceleration + roundingSlack,
        qPrintable(QStringLiteral("%1 m/s² (%2)")
                       .arg(largestAcceleration)
                       .arg(QString::fromStdString(whereAccelerating))));
    QVERIFY2(largestBraking <= maxBraking + roundingSlack,
        qPrintable(QStringLiteral("%1 m/s² (%2)")
                       .arg(largestBraking)
                       .arg(QString::fromStdString(whereBraking))));
}

void PositionLogsTest::doubleSlipDividesAsDescribed_data()
{
    QTest::addColumn<QString>("station");
    QTest::newRow("Mannheim") << QStringLiteral("Mannheim");
    QTest::newRow("Hannover") << QStringLiteral("Hannover");
    QTest::newRow("Braunschweig") << QStringLiteral("Braunschweig");
}

void PositionLogsTest::doubleSlipDividesAsDescribed()
{
    QFETCH(QString, station);
    int complete = 0;
    for (const std::vector<PlatformStop>& call : platformStops(station.toStdString())) {
        // A call cut by the start or the end of the log shows neither order nor duration.
        const bool cut = std::any_of(call.begin(), call.end(),
            [](const PlatformStop& stop) { return stop.entered == 0 || stop.to == 3200; });
        if (cut)
            continue;
        ++complete;
        const QString at = station + QStringLiteral(" at ") + QString::number(call.front().from);
        std::map<char, int> firstEntry { { '1', INT_MAX }, { '2', INT_MAX } };
        std::map<char, int> lastEntry { { '1', INT_MIN }, { '2', INT_MIN } };
        for (const PlatformStop& stop : call) {
            firstEntry[stop.track] = std::min(firstEntry[stop.track], stop.entered);
            lastEntry[stop.track] = std::max(lastEntry[stop.track], stop.entered);
        }
        QVERIFY2(lastEntry['1'] != INT_MIN && lastEntry['2'] != INT_MIN, qPrintable(at));
        // The rear section is the one that comes through the entry switch after the other.
        const char rear = firstEntry['2'] > lastEntry['1'] ? '2' : '1';
        const char front = rear == '1' ? '2' : '1';
        // The choice above falls back to track 1 without proof, so this check rejects sections
        // that enter interleaved. Entries at 100 and 104 on track 1 and at 110 on track 2 make
        // track 2 the rear; 100 and 110 against 105 fail here.
        QVERIFY2(firstEntry[rear] > lastEntry[front], qPrintable(at));

        // The latest arrival and the earliest departure bound the time when the whole set stands.
        // Arrivals at 100 and 130 with departures at 195 and 210 give 195 - 130 = 65 tenths,
        // enough for the required 60.
        int sideBySideFrom = INT_MIN;
        int sideBySideTo = INT_MAX;
        int rearLeaves = INT_MIN;
        int frontLeaves = INT_MAX;
        for (const PlatformStop& stop : call) {
            sideBySideFrom = std::max(sideBySideFrom, stop.from);
            sideBySideTo = std::min(sideBySideTo, stop.to);
            // The rear section has left when its last train has, and the front section begins to
            // leave with its first, so the comparison after the loop demands that the two
            // departures do not overlap.
            if (stop.track == rear)
                rearLeaves = std::max(rearLeaves, stop.to);
            else
                frontLeaves = std::min(frontLeaves, stop.to);
        }
        // The former rear section leaves first and the other one follows it.
        QVERIFY2(rearLeaves < frontLeaves, qPrintable(at));
        // Passengers of both sections get the whole dwell at the shared platform.
        QVERIFY2(sideBySideTo - sideBySideFrom >= dwellAtLargeStations,
            qPrintable(at + QStringLiteral(": %1 tenths").arg(sideBySideTo - sideBySideFrom)));
    }
    // At least one uncut call has to be seen; otherwise the loop would have checked nothing.
    QVERIFY(complete >= 1);
}

void PositionLogsTest::toolWritesExactlyTheCommittedLogs()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY(!python.isEmpty());
    QTemporaryDir output;
    QVERIFY(output.isValid());
    QProcess tool;
    // Passes the tool's messages on to the test's own stderr, where they can explain a failure.
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(python,
        { repositoryPath(QStringLiteral("tools/position-logs/record_positions.py")),
            QStringLiteral("--output"), output.path() });
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    for (const char* name : logFiles) {
        const QByteArray written = contents(output.filePath(QString::fromLatin1(name)));
        QVERIFY(!written.isEmpty());
        const QString committed = repositoryPath(
            QStringLiteral("resources/data/overview/") + QString::fromLatin1(name));
        // The output is compared with the file in the repository and then with the copy built into
        // the program, so an outdated resource is noticed too.
        QVERIFY2(written == contents(committed), name);
        QVERIFY2(
            written == contents(QStringLiteral(":/data/overview/") + QString::fromLatin1(name)),
            name);
    }
}

QTEST_GUILESS_MAIN(PositionLogsTest)
#include "tst_positionlogs.moc"
