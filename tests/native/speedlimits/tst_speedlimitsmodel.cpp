// The scene-facing speed-limits model and its two train view models, read the way the scene reads
// them.
#include "frw/startup/TypeRegistration.h"
#include "frw/views/speed-limits/SpeedLimits.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace frw::speedlimits;

namespace {

// A missing property, or one holding another type, comes back as a null pointer, because
// QVariant::value default-constructs what it cannot convert.
TrackSegmentListViewModel* trackProperty(const SpeedLimits& model, const char* name)
{
    return model.property(name).value<TrackSegmentListViewModel*>();
}

// Each call passes 8 ms, which the default speed of 10 turns into 80 ms of simulated time. The
// first tick of a run steps at 0 ms, so n ticks end at (n - 1) * 80 ms.
void tick(SpeedLimits& model, int times = 1)
{
    for (int i = 0; i < times; ++i)
        model.simulate(8);
}

} // namespace

// Each test builds its own model, so no run carries over into the next one. The slots ending in
// _data fill the table whose rows QtTest feeds to the slot of the same name. Roles are written as
// plain numbers, so shifting a role number in the models fails these tests.
class TestSpeedLimitsModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stateAfterConstruction();
    void firstTickAnnouncesTheUnits();
    void equalSpeedIsNotForwarded();
    void nextRunSettingsAreReadBack();
    void nextRunAnnouncesTheNewRun();
    void nextRunInTheFirstSecondShowsTheNewLimits();
    void boundsFollowTheTrains();
    void trainRounding_data();
    void trainRounding();
    void trainListRows_data();
    void trainListRows();
    void trainListRefresh();
};

// QtTest calls this once before the first test. The two Qt types registered by hand are the
// argument types of the item model layout signals, which the meta-object system can only carry by
// value once it knows them.
void TestSpeedLimitsModel::initTestCase()
{
    frw::registerTypes();
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
}

void TestSpeedLimitsModel::stateAfterConstruction()
{
    SpeedLimits model;
    QCOMPARE(model.property("simulationTime").toInt(), 0);
    QCOMPARE(model.property("simulationSpeed").toDouble(), 10.0);
    QCOMPARE(model.property("trainLength").toDouble(), 200.0);
    QCOMPARE(model.property("numTrains").toInt(), 4);

    auto* vcts = model.property("vcts").value<TrainListViewModel*>();
    QVERIFY(vcts);
    QCOMPARE(vcts->property("numTrains").toInt(), 4);
    auto* mcts = model.property("mcts").value<TrainViewModel*>();
    QVERIFY(mcts);
    QCOMPARE(mcts->property("speed").toInt(), 40);
    QCOMPARE(mcts->property("length").toInt(), 800);
    QCOMPARE(mcts->property("position").toDouble(), 0.0);
    QVERIFY(trackProperty(model, "track"));
    QCOMPARE(trackProperty(model, "track")->property("totalLength").toDouble(), 65.0);
    QCOMPARE(trackProperty(model, "nextTrack")->property("numSegments").toInt(), 5);
    // The two tracks have to be separate objects, or an edit meant for the next run would change
    // the limits of the one under way.
    QVERIFY(trackProperty(model, "track") != trackProperty(model, "nextTrack"));

    // x is the rearmost point of both sets and y the foremost, in km. The fourth unit starts at
    // -0.96 and is 0.2 long, so its rear is at -1.16, behind the MCTS rear at -0.8; both leading
    // fronts stand at 0.
    QCOMPARE(model.property("bounds").toPointF(), QPointF(-1.16, 0));
    QVERIFY(model.property("mctsSpeeds").value<std::vector<double>>().empty());
    QCOMPARE(model.property("vctsSpeeds").value<QList<QList<double>>>(),
        (QList<QList<double>> { {}, {}, {}, {} }));
    // The expected times are known to two decimals, so the tolerance is half of the last one.
    QVERIFY(std::abs(model.property("mctsTime").toDouble() - 1351.55) < 0.005);
    QVERIFY(std::abs(model.property("vctsTime").toDouble() - 1337.15) < 0.005);
}

void TestSpeedLimitsModel::firstTickAnnouncesTheUnits()
{
    SpeedLimits model;
    // The spies attach after construction, so they count only what the ticks emit.
    QSignalSpy numTrainsChanged(model.vcts(), &TrainListViewModel::change);
    QSignalSpy reset(model.vcts(), &QAbstractItemModel::modelReset);
    QSignalSpy dataChanged(model.vcts(), &QAbstractItemModel::dataChanged);
    QSignalSpy mctsChanged(model.mcts(), &TrainViewModel::change);
    QSignalSpy updated(&model, &SpeedLimits::update);
    QSignalSpy restarted(&model, &SpeedLimits::restart);
    // A spy that failed to connect would count 0 for ever and let the checks for absent signals
    // pass unnoticed.
    QVERIFY(numTrainsChanged.isValid() && reset.isValid() && dataChanged.isValid());
    QVERIFY(mctsChanged.isValid() && updated.isValid() && restarted.isValid());

    // The rows were there from the start: only their values and the count's notification come.
    tick(model);
    QCOMPARE(numTrainsChanged.count(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(dataChanged.count(), 1);
    // One signal covers rows 0 to 3 at once. The empty role list is Qt's way of saying that every
    // role may have changed.
    QCOMPARE(dataChanged[0][0].value<QModelIndex>().row(), 0);
    QCOMPARE(dataChanged[0][1].value<QModelIndex>().row(), 3);
    QVERIFY(dataChanged[0][2].value<QVector<int>>().isEmpty());
    QCOMPARE(mctsChanged.count(), 1);
    QCOMPARE(updated.count(), 1);

    tick(model, 20);
    QCOMPARE(numTrainsChanged.count(), 1);
    QCOMPARE(reset.count(), 0);
    // One tick before and 20 now: the row values are announced on every tick, while the count
    // stays at its single notification because it has not changed.
    QCOMPARE(dataChanged.count(), 21);
    QCOMPARE(updated.count(), 21);
    QCOMPARE(restarted.count(), 0);
    QCOMPARE(model.simulationTime(), 1); // the 21st tick stepped at 1600 ms
    // One whole second has been passed, so there is one entry per train; all of them still hold
    // the first limit of 40 km/h.
    QCOMPARE(
        model.property("mctsSpeeds").value<std::vector<double>>(), std::vector<double> { 40.0 });
    const auto unitSpeeds = model.property("vctsSpeeds").value<QList<QList<double>>>();
    QCOMPARE(unitSpeeds.size(), 4);
    QCOMPARE(unitSpeeds.last(), QList<double> { 40.0 });
}

void TestSpeedLimitsModel::equalSpeedIsNotForwarded()
{
    SpeedLimits model;
    QSignalSpy forwarded(&model, &SpeedLimits::setSpeed);
    QVERIFY(forwarded.isValid());
    // The model starts at 10, so the first 0 is a change and is forwarded; the second equals the
    // stored value and stops in the setter.
    QVERIFY(model.setProperty("simulationSpeed", 0.0));
    QVERIFY(model.setProperty("simulationSpeed", 0.0));
    QCOMPARE(forwarded.count(), 1);
    QCOMPARE(model.simulationSpeed(), 0.0);

    // Speed 0 holds the trains.
    tick(model, 5);
    QCOMPARE(model.mcts()->position(), 0.0);

    // Not a number never equals the stored value.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    model.setSimulationSpeed(nan);
    model.setSimulationSpeed(nan);
    // One forward for the 0 above and one for each of the two NaN calls, the second included.
    QCOMPARE(forwarded.count(), 3);
}

void TestSpeedLimitsModel::nextRunSettingsAreReadBack()
{
    SpeedLimits model;
    tick(model);
    QVERIFY(model.setProperty("numTrains", 6));
    QVERIFY(model.setProperty("trainLength", 250.0));
    QCOMPARE(model.property("numTrains").toInt(), 6);
    QCOMPARE(model.property("trainLength").toDouble(), 250.0);
    tick(model);
    // The settings read back at once, but the run under way keeps its 4 units and its MCTS of 4 *
    // 200 = 800 m, even after another tick.
    QCOMPARE(model.vcts()->numTrains(), 4);
    QCOMPARE(model.mcts()->length(), 800);

    // Only the low 8 bits of the count are kept.
    model.setNumTrains(260);
    // 260 - 256 = 4, so a count above 255 wraps around instead of being capped.
    QCOMPARE(model.numTrains(), 4);
}

void TestSpeedLimitsModel::nextRunAnnouncesTheNewRun()
{
    SpeedLimits model;
    tick(model, 1251); // the last tick stepped at 100 000 ms
    QCOMPARE(model.simulationTime(), 100);
    // 40 km/h held for 100 s covers 1.11 km, so the return to 0 below is a visible jump.
    QVERIFY(model.mcts()->position() > 1);

    model.setNumTrains(6);
    auto* nextTrack = trackProperty(model, "nextTrack");
    // Role 258 of a track is the section's speed limit. The edit goes to the next track and
    // reaches the running one only through nextRun().
    QVERIFY(nextTrack->setData(nextTrack->index(0), 50.0, 258));
    QSignalSpy restarted(&model, &SpeedLimits::restart);
    QSignalSpy trackReset(model.track(), &QAbstractItemModel::modelReset);
    QSignalSpy unitsReset(model.vcts(), &QAbstractItemModel::modelReset);
    QSignalSpy numTrainsChanged(model.vcts(), &TrainListViewModel::change);
    QSignalSpy mctsChanged(model.mcts(), &TrainViewModel::change);
    QVERIFY(restarted.isValid() && trackReset.isValid() && unitsReset.isValid());
    QVERIFY(numTrainsChanged.isValid() && mctsChanged.isValid());
    // Four units become six: the views must hear of every row before they can read it.
    QAbstractItemModelTester unitsTester(
        model.vcts(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester trackTester(
        model.track(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    model.nextRun();
    // nextRun() makes its announcements before it returns. Views that still believed in four rows
    // would otherwise read a list that already holds six.
    QCOMPARE(restarted.count(), 1);
    QCOMPARE(trackReset.count(), 1);
    QCOMPARE(unitsReset.count(), 1);
    QCOMPARE(model.vcts()->rowCount(), 6);
    // The count and the MCTS are announced with the rows, not a tick later.
    QCOMPARE(numTrainsChanged.count(), 1);
    QCOMPARE(mctsChanged.count(), 1);
    QCOMPARE(model.mcts()->position(), 0.0);
    // The MCTS starts at the first limit of the track just taken over, hence 50 instead of 40.
    QCOMPARE(model.mcts()->speed(), 50);

    // The next tick sees the clock fall: the run is announced to the scene.
    tick(model);
    // The shown second drops from 100 to 0, which makes the model announce the run a second time
    // and reset both lists again. The count was already announced as 6, so its signal stays at
    // one.
    QCOMPARE(restarted.count(), 2);
    QCOMPARE(trackReset.count(), 2);
    QCOMPARE(unitsReset.count(), 2);
    QCOMPARE(numTrainsChanged.count(), 1);
    QCOMPARE(model.simulationTime(), 0);
    QCOMPARE(model.vcts()->rowCount(), 6);
    QCOMPARE(model.track()->data(model.track()->index(0), 258).toDouble(), 50.0);

    // The tick above stepped the new run with no elapsed time; these two move the trains, and the
    // rising clock must not trigger another restart.
    tick(model, 2);
    QVERIFY(model.mcts()->position() > 0);
    QCOMPARE(restarted.count(), 2);
}

void TestSpeedLimitsModel::nextRunInTheFirstSecondShowsTheNewLimits()
{
    SpeedLimits model;
    // Both the old and the new run show second 0, so a later tick has no fall to notice. The reset
    // has to come from nextRun() itself, or the views would keep the old limits.
    tick(model, 5); // 320 ms: the clock will not be seen to fall
    auto* nextTrack = model.nextTrack();
    QVERIFY(nextTrack->setData(nextTrack->index(2), 280.0, 258));
    QSignalSpy trackReset(model.track(), &QAbstractItemModel::modelReset);
    QVERIFY(trackReset.isValid());

    model.nextRun();
    tick(model, 3);
    QCOMPARE(trackReset.count(), 1);
    QCOMPARE(model.track()->data(model.track()->index(2), 258).toDouble(), 280.0);
}

void TestSpeedLimitsModel::boundsFollowTheTrains()
{
    SpeedLimits model;
    // The last of these ticks steps at 1999 * 80 ms, just under 160 s, when the trains have moved
    // well apart from their starting places.
    tick(model, 2000);
    const QPointF bounds = model.bounds();
    const auto& units = *model.vcts();
    // Row 3 is the last of the four units. Positions are fronts in km, so the rear lies one train
    // length behind: 200 m is 0.2 and 800 m is 0.8.
    const double lastRear = units.data(units.index(3), 256).toDouble() - 0.2;
    const double mctsRear = model.mcts()->position() - 0.8;
    QCOMPARE(bounds.x(), std::min(lastRear, mctsRear));
    QCOMPARE(
        bounds.y(), std::max(units.data(units.index(0), 256).toDouble(), model.mcts()->position()));
    QVERIFY(bounds.y() > bounds.x());
}

void TestSpeedLimitsModel::trainRounding_data()
{
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("shownSpeed");
    QTest::addColumn<int>("shownLength");
    QTest::newRow("half rounds up") << 39.5 << 200.0 << 40 << 200;
    QTest::newRow("below half rounds down") << 40.49 << 199.9 << 40 << 199;
    QTest::newRow("just above a limit") << 40.000000000000043 << 800.0 << 40 << 800;
    QTest::newRow("standing") << 0.0 << 0.5 << 0 << 0;
}

void TestSpeedLimitsModel::trainRounding()
{
    QFETCH(double, speed);
    QFETCH(double, length);
    const TrainState train { 12.5, speed, length };
    const TrainViewModel view(&train);
    QTEST(view.property("speed").toInt(), "shownSpeed");
    QTEST(view.property("length").toInt(), "shownLength");
    QCOMPARE(view.property("position").toDouble(), 12.5);

    // The same train goes through the list model as well, so both views must show identical
    // numbers for it.
    const std::vector<TrainState> units { train };
    const TrainListViewModel list(&units);
    QTEST(list.data(list.index(0), 257).toInt(), "shownSpeed");
    QTEST(list.data(list.index(0), 258).toInt(), "shownLength");
}

void TestSpeedLimitsModel::trainListRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("position of the leading unit") << 0 << 256 << QVariant(3.5);
    QTest::newRow("speed of the second unit") << 1 << 257 << QVariant(121);
    QTest::newRow("length of the second unit") << 1 << 258 << QVariant(300);
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("role after the table") << 0 << 259 << QVariant();
    // The list holds rows 0 and 1, so index(2) is an invalid index and data() has to answer it
    // with an empty value.
    QTest::newRow("row after the list") << 2 << 256 << QVariant();
}

void TestSpeedLimitsModel::trainListRows()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    const std::vector<TrainState> units { { 3.5, 120.2, 300 }, { 3.08, 120.5, 300 } };
    TrainListViewModel list(&units);
    // The tester checks the model's consistency on construction and again on its signals, and
    // reports a violation as a failure of this test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list.roleNames(),
        (QHash<int, QByteArray> { { 256, "position" }, { 257, "speed" }, { 258, "length" } }));
    const QVariant value = list.data(list.index(row), role);
    QCOMPARE(value, expected);
    // QVariant can call an int and a double equal when their values match, so the type is compared
    // separately: position is a double, speed and length are ints.
    QCOMPARE(value.userType(), expected.userType());
}

void TestSpeedLimitsModel::trainListRefresh()
{
    // The list model reads this vector through the pointer it is given, so the vector is declared
    // first and outlives it.
    std::vector<TrainState> units(4);
    TrainListViewModel list(&units);
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&list, &TrainListViewModel::change);
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    QVERIFY(changed.isValid() && reset.isValid());

    list.refresh();
    list.refresh();
    // The first refresh announces the count of 4; the second finds it unchanged and stays silent.
    QCOMPARE(changed.count(), 1);
    // The vector may change size only between these two calls, which bracket it as a model reset.
    // Resizing outside them would leave attached views with rows that no longer exist.
    list.unitsAboutToBeReplaced();
    units.resize(2);
    list.unitsReplaced();
    QCOMPARE(reset.count(), 1);
    QCOMPARE(list.rowCount(), 2);
    list.refresh();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(list.property("numTrains").toInt(), 2);
}

QTEST_GUILESS_MAIN(TestSpeedLimitsModel)

#include "tst_speedlimitsmodel.moc"
