/*
 * Exercises the Simulator alone: its clock, the placing of heads and wagons on the network, and
 * the change of scenario. A step announces the current second, places the trains for that time and
 * then advances the clock by the time step multiplied by the rounded speed. Tests use either a
 * built-in scenario or a small log with their own train list, into which the simulator writes
 * positions. A head beyond its segment ends the process, so that case runs in a child, selected by
 * an environment variable in main().
 */
#include "ChildRun.h"

#include "frw/views/overview/control/Simulator.h"

#include <QtTest>

#include <cmath>

using namespace frw::overview;

namespace {

// The macro must expand to a string literal, because it is joined with the slash at compile time.
QString fixture(const char* name)
{
    return QStringLiteral(FRW_TEST_DATA "/") + QString::fromUtf8(name);
}

const char* const beyondEndVariable = "FRW_OVERVIEW_REPLAY_BEYOND_SEGMENT_END";

/** Runs in a child process: a log whose head lies beyond its segment's end must end the program. */
int replayBeyondSegmentEnd()
{
    const ScenarioLog log = loadScenarioLog(fixture("log-beyond-segment-end.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    Simulator simulator(sharedNetwork(), trains, log);
    // The first call takes the earliest sample and must pass. At 150 ms the sample at 100 ms
    // applies, which puts the head at 0.2 on a segment about 0.0904 long, and there the process
    // must end.
    simulator.placeTrains(0);
    simulator.placeTrains(150);
    // Reached only if the replay went on; the parent expects exit code 1, so this 0 makes its test
    // fail.
    return 0;
}

// Returns a reference into the caller's vector, so positions written later by the simulator show
// through it. It holds as long as the vector is not resized; an unknown id throws instead of
// yielding some other train.
ReplayTrain& train(std::vector<ReplayTrain>& trains, const char* id)
{
    for (ReplayTrain& train : trains) {
        if (train.id == id)
            return train;
    }
    throw std::out_of_range(id);
}

// For positions computed along a different path than the expected value, where the last bits may
// differ. Where both sides come from the same calculation, the tests compare exactly.
bool near(const Coordinate& a, const Coordinate& b)
{
    return std::abs(a.latitude - b.latitude) < 1e-12 && std::abs(a.longitude - b.longitude) < 1e-12;
}

} // namespace

class SimulatorTest : public QObject {
    Q_OBJECT

private slots:
    void metaObjectInterface();
    void clock_data();
    void clock();
    void wrapsOnTheCallAfterTheEnd();
    void wagonsFollowTheHeadOntoThePreviousSegment();
    void wagonsBehindTheFirstSegmentLieBeyondItsStart();
    void trainsOutsideTheLogLeaveTheMap();
    void earliestRemainingSampleStandsBeforeTheFirstTime();
    void switchToBaseTakesTheShortUnitsOffTheMap();
    void positionOnEdgeInterpolatesAndExtrapolates();
    void unknownSegmentFails();
    void headBeyondSegmentEndEndsTheProgram();
    void fullReplay_data();
    void fullReplay();
};

// Signals precede slots in the meta-object, so index 0 is the signal and index 1 the slot.
void SimulatorTest::metaObjectInterface()
{
    const QMetaObject& meta = Simulator::staticMetaObject;
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 2);
    const QMetaMethod update = meta.method(meta.methodOffset());
    QCOMPARE(update.methodSignature(), QByteArray("simulationUpdate(int)"));
    QCOMPARE(update.methodType(), QMetaMethod::Signal);
    const QMetaMethod speed = meta.method(meta.methodOffset() + 1);
    QCOMPARE(speed.methodSignature(), QByteArray("setSpeed(double)"));
    QCOMPARE(speed.methodType(), QMetaMethod::Slot);
}

// seconds holds what the successive steps announce, and its length is the number of steps; clock
// is the time in milliseconds after the last of them.
void SimulatorTest::clock_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("deltaT");
    QTest::addColumn<QList<int>>("seconds");
    QTest::addColumn<qint64>("clock");

    QTest::newRow("speed 0 stands still") << 0.0 << 8 << QList<int> { 0, 0, 0 } << qint64(0);
    QTest::newRow("0.4 rounds to 0") << 0.4 << 8 << QList<int> { 0, 0, 0 } << qint64(0);
    // The speed is rounded before it multiplies: 3 steps * 8 ms * 3 = 72, where an unrounded 2.5
    // would give 60.
    QTest::newRow("2.5 counts as 3") << 2.5 << 8 << QList<int> { 0, 0, 0 } << qint64(72);
    // The clock stands at 0, 1999 and 3998 ms when the steps announce it. Cutting off the fraction
    // gives 0, 1 and 3; rounding would give 0, 2 and 4.
    QTest::newRow("1999 ms is announced as 1 s")
        << 1999.0 << 1 << QList<int> { 0, 1, 3 } << qint64(5997);
    QTest::newRow("page speed 5") << 5.0 << 8 << QList<int> { 0, 0, 0 } << qint64(120);
}

void SimulatorTest::clock()
{
    QFETCH(double, speed);
    QFETCH(int, deltaT);
    QFETCH(QList<int>, seconds);
    QFETCH(qint64, clock);

    Simulator simulator(0);
    QSignalSpy updates(&simulator, &Simulator::simulationUpdate);
    QVERIFY(updates.isValid());
    simulator.setSpeed(speed);
    for (int i = 0; i < seconds.size(); ++i)
        simulator.simulate(deltaT);
    QList<int> announced;
    for (const QList<QVariant>& update : updates)
        announced << update[0].toInt();
    QCOMPARE(announced, seconds);
    QCOMPARE(simulator.simulationTimeMs(), clock);
    // speed() returns the value as it was set, not the rounded one used by the clock.
    QCOMPARE(simulator.speed(), speed);
}

// The end time itself still belongs to the replay. 40 steps of 8 s reach 320 s exactly, the next
// call announces 320, and the call after that starts again at 0 and leaves the clock at 8000 ms.
void SimulatorTest::wrapsOnTheCallAfterTheEnd()
{
    Simulator simulator(1);
    QCOMPARE(simulator.endTimeMs(), std::int64_t(320000));
    simulator.setSpeed(1000);
    for (int i = 0; i < 40; ++i)
        simulator.simulate(8);
    QCOMPARE(simulator.simulationTimeMs(), std::int64_t(320000));

    QSignalSpy updates(&simulator, &Simulator::simulationUpdate);
    simulator.simulate(8);
    simulator.simulate(8);
    QCOMPARE(updates[0][0].toInt(), 320);
    QCOMPARE(updates[1][0].toInt(), 0);
    QCOMPARE(simulator.simulationTimeMs(), std::int64_t(8000));
}

// A wagon's place is the head's position minus its distance behind the head. When that becomes
// negative, the wagon belongs to the segment the train came from and is counted back from that
// segment's end.
void SimulatorTest::wagonsFollowTheHeadOntoThePreviousSegment()
{
    const Network& network = sharedNetwork();
    const ScenarioLog log = loadScenarioLog(fixture("log-wagons.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    Simulator simulator(network, trains, log);
    const double edge40 = network.segments.at("40").length;
    ReplayTrain& hildesheim = train(trains, "HST 41.1");

    // Head at 0.001 beyond Hildesheim: the first wagon is still on the segment before it.
    simulator.placeTrains(150);
    QCOMPARE(hildesheim.position, simulator.positionOnEdge("41", 0.001));
    // Pins the worked number: segment 40 is about 0.0904 long, and the first wagon comes out
    // 0.0015 before its end, at about 0.0889.
    QVERIFY(std::abs(edge40 - 0.0015 - 0.0889) < 1e-4);
    QVERIFY(near(hildesheim.wagons[0].position, simulator.positionOnEdge("40", edge40 - 0.0015)));

    // Head at 0.02: three wagons on the new segment, five on the one before.
    simulator.placeTrains(250);
    for (std::size_t i = 0; i < 8; ++i) {
        // Wagon 2 comes out at 0.0055, still on segment 41. Wagon 3 comes out at -0.0005, which
        // becomes the length of segment 40 minus 0.0005.
        const double w = 0.02 - (double(i) * Simulator::WAGON_SPACING + Simulator::HEAD_OFFSET);
        const Coordinate expected = i < 3 ? simulator.positionOnEdge("41", w)
                                          : simulator.positionOnEdge("40", w + edge40);
        QVERIFY2(near(hildesheim.wagons[i].position, expected), qPrintable(QString::number(i)));
    }
}

// With no earlier segment in the log there is nothing to count back on, so negative positions stay
// on the first segment and extend its line backwards. The two expected values lie one wagon
// spacing of 0.006 apart.
void SimulatorTest::wagonsBehindTheFirstSegmentLieBeyondItsStart()
{
    const Network& network = sharedNetwork();
    const ScenarioLog log = loadScenarioLog(fixture("log-wagons.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    Simulator simulator(network, trains, log);
    simulator.placeTrains(5000);
    const ReplayTrain& basel = train(trains, "HST 10.1");
    QVERIFY(near(basel.wagons[0].position, simulator.positionOnEdge("10", -0.0015)));
    QVERIFY(near(basel.wagons[1].position, simulator.positionOnEdge("10", -0.0075)));
    // South of Basel, on the line from Freiburg through Basel.
    QVERIFY(basel.wagons[1].position.latitude < network.nodes.at("Basel").coordinate.latitude);
}

void SimulatorTest::trainsOutsideTheLogLeaveTheMap()
{
    const ScenarioLog log = loadScenarioLog(fixture("log-wagons.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    ReplayTrain& hidden = train(trains, "HST 0.1");
    // Starts the train and one wagon at a real place, because the default coordinate would already
    // look like the expected result.
    hidden.position = { 50.0, 8.0 };
    hidden.wagons[1].position = { 50.0, 8.0 };
    Simulator simulator(sharedNetwork(), trains, log);
    // The simulator works on the list it was given, so the reset is visible through the reference
    // taken before it was built.
    simulator.simulate(8);
    QCOMPARE(hidden.position, Coordinate {});
    for (const ReplayWagon& wagon : hidden.wagons)
        QCOMPARE(wagon.position, Coordinate {});
}

// A train whose samples start later is not hidden until then: at time 0 it already stands where
// its earliest kept sample puts it.
void SimulatorTest::earliestRemainingSampleStandsBeforeTheFirstTime()
{
    const ScenarioLog log = loadScenarioLog(fixture("log-wagons.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    Simulator simulator(sharedNetwork(), trains, log);
    simulator.simulate(8);
    QCOMPARE(train(trains, "HST 30.1").position, simulator.positionOnEdge("10", 0.003));
}

// Trains with two wagons run in scenario 1 but not in scenario 0. After the switch they must
// return to the default coordinate instead of staying at their last place.
void SimulatorTest::switchToBaseTakesTheShortUnitsOffTheMap()
{
    Simulator simulator(1);
    simulator.setSpeed(100);
    // 20 steps of 8 ms at speed 100 bring the clock to 16 s.
    for (int i = 0; i < 20; ++i)
        simulator.simulate(8);
    // Run anew for each use, so the pointers are taken from the simulator's current list even
    // after the switch.
    const auto shortUnits = [&] {
        std::vector<const ReplayTrain*> result;
        for (const ReplayTrain& train : simulator.trains()) {
            if (train.wagons.size() == 2)
                result.push_back(&train);
        }
        return result;
    };
    const ScenarioLog& single = scenarioLog(1);
    // Guards the second half: if no short unit had been on the map before, finding them off it
    // afterwards would prove nothing.
    bool anyShown = false;
    for (const ReplayTrain* unit : shortUnits())
        anyShown |= single.trains.count(unit->id) && unit->position != Coordinate {};
    QVERIFY(anyShown);

    simulator.setScenario(0);
    // The switch resets the clock but keeps the speed; the positions are checked after the
    // following step, which places the trains by the new log.
    QCOMPARE(simulator.simulationTimeMs(), std::int64_t(0));
    QCOMPARE(simulator.speed(), 100.0);
    simulator.simulate(8);
    for (const ReplayTrain* unit : shortUnits()) {
        QCOMPARE(unit->position, Coordinate {});
        for (const ReplayWagon& wagon : unit->wagons)
            QCOMPARE(wagon.position, Coordinate {});
    }
}

// The share of the segment's length travelled is applied to latitude and longitude alike, without
// limits at either end. The train list and log may be empty, as this calculation needs just the
// network.
void SimulatorTest::positionOnEdgeInterpolatesAndExtrapolates()
{
    const Network& network = sharedNetwork();
    std::vector<ReplayTrain> trains;
    const ScenarioLog empty;
    const Simulator simulator(network, trains, empty);
    const TrackEdge& edge = network.segments.at("44");
    const Coordinate stendal = edge.start.coordinate;
    const Coordinate berlin = edge.end.coordinate;
    // At 0 the start must come out exactly, while the far end allows for rounding.
    QCOMPARE(simulator.positionOnEdge("44", 0.0), stendal);
    QVERIFY(near(simulator.positionOnEdge("44", edge.length), berlin));
    const Coordinate middle = simulator.positionOnEdge("44", edge.length / 2);
    QVERIFY(near(middle,
        { (stendal.latitude + berlin.latitude) / 2, (stendal.longitude + berlin.longitude) / 2 }));
    // At one and a half lengths the point lies past Berlin on the same line, hence further east.
    const Coordinate beyond = simulator.positionOnEdge("44", edge.length * 1.5);
    QVERIFY(beyond.longitude > berlin.longitude);
    // Segment ids are text, not necessarily numbers, and this one starts at a switch instead of a
    // station.
    QVERIFY(near(simulator.positionOnEdge("Mannheim_track_2a", 0.0),
        network.nodes.at("Mannheim_switch_0").coordinate));
}

// Loading accepts an id the network does not know; the exception comes with the first placement.
// Asking for the position directly fails in the same way.
void SimulatorTest::unknownSegmentFails()
{
    const ScenarioLog log = loadScenarioLog(fixture("log-unknown-segment.json"));
    std::vector<ReplayTrain> trains = loadTrains(fixture("trains-replay.json"));
    Simulator simulator(sharedNetwork(), trains, log);
    QVERIFY_EXCEPTION_THROWN(simulator.simulate(8), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(simulator.positionOnEdge("45", 0.0), std::out_of_range);
}

void SimulatorTest::headBeyondSegmentEndEndsTheProgram()
{
    // The value is arbitrary, since main() looks only at whether the variable is set.
    const ChildRun child = ChildRun::of(beyondEndVariable, QStringLiteral("1"));
    QCOMPARE(child.exitCode, 1);
    // The directory prefix and line number are left open, so moving the code does not break the
    // test, while the anchors demand that the child prints this single line and nothing else.
    const QRegularExpression expected(QStringLiteral(
        "^\\[C\\] TODO found in [^\\n]*src/frw/views/overview/control/Simulator\\.cpp:[0-9]+ "
        "TODO-Message: THIS SHOULDN'T HAPPEN!\\?\\n$"));
    QVERIFY2(expected.match(child.output).hasMatch(), qPrintable(child.output));
}

void SimulatorTest::fullReplay_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("conventional") << 0;
    QTest::newRow("single slip coaching") << 1;
    QTest::newRow("double slip coaching") << 2;
}

// Replays a whole built-in scenario and checks the train list after each step: a train is on the
// map exactly when its log has an entry, and neighbouring wagons stay close together.
void SimulatorTest::fullReplay()
{
    QFETCH(int, scenario);
    Simulator simulator(static_cast<std::uint8_t>(scenario));
    const ScenarioLog& log = scenarioLog(static_cast<std::size_t>(scenario));
    // 100 ms per step, as the log was recorded: one pass and the wrap behind it.
    simulator.setSpeed(100);
    QSignalSpy updates(&simulator, &Simulator::simulationUpdate);
    int shownWagons = 0;
    // Step n announces n * 100 ms. Step 3200 therefore shows the end at 320 s, and step 3201, the
    // last of 3202 calls, shows 0 again.
    for (int step = 0; step <= 3201; ++step) {
        simulator.simulate(1);
        for (const ReplayTrain& train : simulator.trains()) {
            const bool logged = log.trains.count(train.id) > 0;
            QCOMPARE(train.position != Coordinate {}, logged);
            // Written as i + 1 < size, because size - 1 would wrap around to a huge number for a
            // train without wagons.
            for (std::size_t i = 0; logged && i + 1 < train.wagons.size(); ++i) {
                const Coordinate& a = train.wagons[i].position;
                const Coordinate& b = train.wagons[i + 1].position;
                // Never farther apart than along a straight segment.
                QVERIFY(std::hypot(a.latitude - b.latitude, a.longitude - b.longitude)
                    <= Simulator::WAGON_SPACING + 1e-9);
            }
            // Counts the wagons looked at, so that a replay showing no train cannot pass.
            shownWagons += logged ? int(train.wagons.size()) : 0;
        }
    }
    QCOMPARE(updates.count(), 3202);
    QCOMPARE(updates[3200][0].toInt(), 320);
    QCOMPARE(updates[3201][0].toInt(), 0);
    QVERIFY(shownWagons > 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Checked before the test object exists, so the child prints nothing of QtTest's own and its
    // output can be compared as a whole.
    if (qEnvironmentVariableIsSet(beyondEndVariable)) {
        ChildRun::logAsTheProgram();
        return replayBeyondSegmentEnd();
    }
    SimulatorTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_overviewsimulator.moc"
