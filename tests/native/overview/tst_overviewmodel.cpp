/*
 * Exercises Overview, the object a QML scene works with, together with its four list models and
 * its simulator. A step enters through simulate(), moves the simulator's trains and comes back as
 * one dataChanged from the wagon model and one update() from Overview, while stations, nodes and
 * tracks stay constant. Tests that need an Overview build their own, so no replay state passes
 * between them. Refusing a bad scenario ends the process, so that test starts a child run, for
 * which main() takes a short separate path when the scenario variable is set.
 */
#include "ChildRun.h"

#include "frw/startup/TypeRegistration.h"
#include "frw/views/overview/Overview.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringListModel>
#include <QtTest>

#include <memory>

using namespace frw::overview;

namespace {

// Serves as both switch and argument: its presence puts main() on the child's path, and its value
// is the scenario to set.
const char* const scenarioVariable = "FRW_OVERVIEW_SET_SCENARIO";

// Walks the role numbers upwards from Qt::UserRole, because the QHash from roleNames() has no
// order of its own. A gap in the numbering leaves an empty name in its place, so comparing the
// result also proves the roles contiguous: six roles must be UserRole + 0 to UserRole + 5.
QStringList roleTable(const QAbstractItemModel& model)
{
    const QHash<int, QByteArray> names = model.roleNames();
    QStringList result;
    for (int role = Qt::UserRole; role < Qt::UserRole + names.size(); ++role)
        result << QString::fromLatin1(names.value(role));
    return result;
}

// Lets data tables name a model as text. Whatever is not one of the first three names falls
// through to the wagon model, so a further model needs its own branch here before a data row can
// name it.
QAbstractListModel* listModel(const Overview& overview, const QString& name)
{
    if (name == QLatin1String("stations"))
        return overview.stations();
    if (name == QLatin1String("nodes"))
        return overview.nodes();
    if (name == QLatin1String("tracks"))
        return overview.tracks();
    return overview.trains();
}

} // namespace

// QtTest runs the private slots in the order of declaration and calls a slot once per row of the
// table filled by its namesake ending in _data.
class OverviewModelTest : public QObject {
    Q_OBJECT

private slots:
    void metaObjectInterface();
    void listModelsPassTheModelTester_data();
    void listModelsPassTheModelTester();
    void outsideRowsAndUnknownRolesAreEmpty_data();
    void outsideRowsAndUnknownRolesAreEmpty();
    void stationRows();
    void wagonRows();
    void trainsWithoutWagonsHaveNoRows();
    void oneStepNotifiesAllWagonRowsAndUpdate();
    void speedIsForwardedOnlyWhenItChanges();
    void speedZeroKeepsTheTime();
    void scenarioSwitchRestartsTheClock();
    void scenarioOutsideZeroToTwoIsRefused_data();
    void scenarioOutsideZeroToTwoIsRefused();
    void destroysSimulatorFirstThenModels();
    void sceneCreatesItAndNeverOwnsItsModels();
};

// Pins the names, types, order and notify signals that QML binds to by name. A rename in C++ would
// still compile and break a scene only at run time, so it has to fail here.
void OverviewModelTest::metaObjectInterface()
{
    const QMetaObject& meta = Overview::staticMetaObject;
    // The order counts: the meta-object numbers signals first, then slots, then invokable methods,
    // and the loop below compares by index.
    const QList<QPair<QMetaMethod::MethodType, QByteArray>> methods {
        { QMetaMethod::Signal, "update()" },
        { QMetaMethod::Signal, "setSpeed(double)" },
        { QMetaMethod::Slot, "simulationUpdate(int)" },
        { QMetaMethod::Method, "setScenario(int)" },
        { QMetaMethod::Method, "simulate(int)" },
    };
    // Subtracting the offset leaves out what is inherited from QObject, so an added method of
    // Overview itself changes this count.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), methods.size());
    for (int i = 0; i < methods.size(); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), methods[i].second);
        QCOMPARE(method.methodType(), methods[i].first);
    }

    struct Property {
        const char* name;
        const char* type;
        bool constant;
        bool writable;
        const char* notify;
    };
    // Constant properties need no notify signal, and simulationSpeed is writable without having
    // one; notifySignal() then returns an invalid method with an empty signature. trains and
    // simulationTime share update(), so one emission refreshes the bindings to both.
    const std::vector<Property> properties {
        { "stations", "frw::overview::StationListViewModel*", true, false, "" },
        { "nodes", "frw::overview::TrackNodeListViewModel*", true, false, "" },
        { "tracks", "frw::overview::TrackEdgeListViewModel*", true, false, "" },
        { "trains", "frw::overview::WagonListViewModel*", false, false, "update()" },
        { "simulationTime", "int", false, false, "update()" },
        { "simulationSpeed", "double", false, true, "" },
    };
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), int(properties.size()));
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + int(i));
        QCOMPARE(property.name(), properties[i].name);
        QCOMPARE(property.typeName(), properties[i].type);
        // The engine can only read a property whose type the meta-type system knows, which matters
        // here for the pointers to the models.
        QVERIFY(property.userType() != QMetaType::UnknownType);
        QCOMPARE(property.isConstant(), properties[i].constant);
        QCOMPARE(property.isWritable(), properties[i].writable);
        QCOMPARE(property.notifySignal().methodSignature(), QByteArray(properties[i].notify));
    }
}

// The order of the role names is part of the expectation, as roleTable() returns them by number.
// The 168 rows of trains count wagons, not trains.
void OverviewModelTest::listModelsPassTheModelTester_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("roles");
    QTest::addColumn<int>("rows");
    QTest::newRow("stations") << QStringLiteral("stations")
                              << QStringList { QStringLiteral("latitude"),
                                     QStringLiteral("longitude"), QStringLiteral("name"),
                                     QStringLiteral("shortName"), QStringLiteral("displayName"),
                                     QStringLiteral("showLeft") }
                              << 25;
    QTest::newRow("nodes") << QStringLiteral("nodes")
                           << QStringList { QStringLiteral("latitude"), QStringLiteral("longitude"),
                                  QStringLiteral("uid") }
                           << 37;
    QTest::newRow("tracks") << QStringLiteral("tracks")
                            << QStringList { QStringLiteral("startLat"), QStringLiteral("startLon"),
                                   QStringLiteral("endLat"), QStringLiteral("endLon"),
                                   QStringLiteral("length") }
                            << 39;
    QTest::newRow("trains") << QStringLiteral("trains")
                            << QStringList { QStringLiteral("trainId"), QStringLiteral("lat"),
                                   QStringLiteral("lon") }
                            << 168;
}

void OverviewModelTest::listModelsPassTheModelTester()
{
    QFETCH(QString, model);
    QFETCH(QStringList, roles);
    QFETCH(int, rows);

    Overview overview;
    QAbstractListModel* list = listModel(overview, model);
    // The tester checks the model's contract at once and again on its signals; in this mode a
    // violation counts as a failure of the running test.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(list->rowCount(), rows);
    // A row of a flat list has no children, so rowCount() must answer 0 for a valid parent.
    QCOMPARE(list->rowCount(list->index(0)), 0);
    QCOMPARE(list->roleNames().size(), roles.size());
    QCOMPARE(roleTable(*list), roles);
    // The replay's refresh runs under the tester's eyes too.
    overview.setSimulationSpeed(5);
    // Three steps of 8 ms at speed 5 move the clock to 120 ms, with the wagon model refreshed
    // along the way.
    for (int i = 0; i < 3; ++i)
        overview.simulate(8);
}

void OverviewModelTest::outsideRowsAndUnknownRolesAreEmpty_data()
{
    QTest::addColumn<QString>("model");
    // The name is both the label of the data row and the argument for listModel().
    for (const char* name : { "stations", "nodes", "tracks", "trains" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void OverviewModelTest::outsideRowsAndUnknownRolesAreEmpty()
{
    QFETCH(QString, model);
    Overview overview;
    const QAbstractListModel* list = listModel(overview, model);
    const int rows = list->rowCount();
    // Both ends of the valid range have data; the default QModelIndex further down has row -1 and
    // must give none.
    QVERIFY(list->data(list->index(0), Qt::UserRole).isValid());
    QVERIFY(list->data(list->index(rows - 1), Qt::UserRole).isValid());
    QVERIFY(!list->data(QModelIndex(), Qt::UserRole).isValid());
    // A valid index of a longer list names a row that this one does not have.
    QStringList rowsOfLonger;
    // Running up to and including rows gives the longer list one extra entry: for 25 stations it
    // has 26, and its row 25 is valid there but one past the end here. The list's own index(rows)
    // would not do, because it already returns an invalid index and data() would never see the row
    // number.
    for (int i = 0; i <= rows; ++i)
        rowsOfLonger << QStringLiteral("row");
    QStringListModel longer(rowsOfLonger);
    QVERIFY(!list->data(longer.index(rows), Qt::UserRole).isValid());
    // DisplayRole lies below Qt::UserRole, and the next check takes the first number after the
    // last role, so both edges of the role range are covered.
    QVERIFY(!list->data(list->index(0), Qt::DisplayRole).isValid());
    QVERIFY(!list->data(list->index(0), Qt::UserRole + list->roleNames().size()).isValid());
}

// Checks one known row through every role, then looks for a name with an umlaut.
void OverviewModelTest::stationRows()
{
    Overview overview;
    const StationListViewModel& stations = *overview.stations();
    const QModelIndex augsburg = stations.index(0);
    QCOMPARE(stations.data(augsburg, StationListViewModel::NameRole),
        QVariant(QStringLiteral("Augsburg")));
    QCOMPARE(stations.data(augsburg, StationListViewModel::LatitudeRole), QVariant(48.3655));
    QCOMPARE(stations.data(augsburg, StationListViewModel::LongitudeRole), QVariant(10.8857));
    QCOMPARE(stations.data(augsburg, StationListViewModel::ShortNameRole),
        QVariant(QStringLiteral("A")));
    QCOMPARE(stations.data(augsburg, StationListViewModel::DisplayNameRole), QVariant(true));
    QCOMPARE(stations.data(augsburg, StationListViewModel::ShowLeftRole), QVariant(false));
    // Text arrives decoded from UTF-8.
    bool foundGoettingen = false;
    // Searches by name, so the test does not depend on that station's row. Without the flag, a
    // list lacking the name would pass unnoticed.
    for (int row = 0; row < stations.rowCount(); ++row) {
        const QModelIndex index = stations.index(row);
        if (stations.data(index, StationListViewModel::NameRole)
            == QVariant(QStringLiteral("Göttingen"))) {
            foundGoettingen = true;
            QCOMPARE(stations.data(index, StationListViewModel::ShortNameRole),
                QVariant(QStringLiteral("GÖ")));
        }
    }
    QVERIFY(foundGoettingen);
}

// Wagon rows run through the trains in order, and through the wagons within each train. The first
// train has 8 wagons, so rows 0 to 7 carry its id and row 8 starts the second train.
void OverviewModelTest::wagonRows()
{
    Overview overview;
    const WagonListViewModel& trains = *overview.trains();
    // A reference, not a copy: the loop below reads the positions the simulator has written after
    // the scenario change and the step.
    const std::vector<ReplayTrain>& list = overview.simulator().trains();
    QCOMPARE(list[0].wagons.size(), std::size_t(8));
    QCOMPARE(trains.data(trains.index(0), WagonListViewModel::TrainIdRole),
        QVariant(QString::fromStdString(list[0].id)));
    QCOMPARE(trains.data(trains.index(7), WagonListViewModel::TrainIdRole),
        QVariant(QString::fromStdString(list[0].id)));
    QCOMPARE(trains.data(trains.index(8), WagonListViewModel::TrainIdRole),
        QVariant(QString::fromStdString(list[1].id)));

    overview.setScenario(1);
    overview.simulate(8);
    // Counts across both loops, rebuilding the flat row number from the nested lists; its final
    // value proves that no wagon row was left out.
    int row = 0;
    for (const ReplayTrain& train : list) {
        for (const ReplayWagon& wagon : train.wagons) {
            const QModelIndex index = trains.index(row++);
            QCOMPARE(
                trains.data(index, WagonListViewModel::LatRole), QVariant(wagon.position.latitude));
            QCOMPARE(trains.data(index, WagonListViewModel::LonRole),
                QVariant(wagon.position.longitude));
        }
    }
    QCOMPARE(row, 168);
}

// The mapping from row to train must hold when wagon counts differ. Row 1 still belongs to one
// train, while rows 2 and 9 both belong to the next one shown, and a train without wagons takes up
// no row.
void OverviewModelTest::trainsWithoutWagonsHaveNoRows()
{
    const std::vector<ReplayTrain> trains
        = loadTrains(QStringLiteral(FRW_TEST_DATA "/trains-counts.json"));
    WagonListViewModel model(trains);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.data(model.index(1), WagonListViewModel::TrainIdRole),
        QVariant(QStringLiteral("HST 1.1")));
    QCOMPARE(model.data(model.index(2), WagonListViewModel::TrainIdRole),
        QVariant(QStringLiteral("HST 2.1")));
    QCOMPARE(model.data(model.index(9), WagonListViewModel::TrainIdRole),
        QVariant(QStringLiteral("HST 2.1")));

    // With no rows there is no first or last index to report, so refresh() must stay silent
    // instead of emitting dataChanged with invalid indexes.
    const std::vector<ReplayTrain> none;
    WagonListViewModel empty(none);
    QSignalSpy changed(&empty, &QAbstractItemModel::dataChanged);
    empty.refresh();
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(changed.count(), 0);
}

// One step must cost the views one notification for the whole range, not one per wagon.
void OverviewModelTest::oneStepNotifiesAllWagonRowsAndUpdate()
{
    Overview overview;
    QSignalSpy changed(overview.trains(), &QAbstractItemModel::dataChanged);
    QSignalSpy updates(&overview, &Overview::update);
    // A spy that failed to connect would count 0 and make the later numbers misleading.
    QVERIFY(changed.isValid() && updates.isValid());
    // These three models are constant, so a dataChanged from them is an error. QFAIL leaves just
    // the lambda, yet still marks the test as failed.
    for (auto* model : std::initializer_list<QAbstractItemModel*> {
             overview.stations(), overview.nodes(), overview.tracks() })
        connect(
            model, &QAbstractItemModel::dataChanged, this, [] { QFAIL("constant data changed"); });

    overview.simulate(8);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex().row(), 0);
    // 168 rows end at index 167. The empty role list checked next is Qt's way of saying that any
    // role may have changed.
    QCOMPARE(changed[0][1].toModelIndex().row(), 167);
    QCOMPARE(changed[0][2].value<QVector<int>>(), QVector<int>());
}

void OverviewModelTest::speedIsForwardedOnlyWhenItChanges()
{
    Overview overview;
    QSignalSpy speed(&overview, &Overview::setSpeed);
    QVERIFY(speed.isValid());
    // 1.0 is the speed a new Overview starts with, so setting it again must not emit setSpeed.
    overview.setSimulationSpeed(1.0);
    QCOMPARE(speed.count(), 0);
    QCOMPARE(overview.simulator().speed(), 1.0);

    overview.setSimulationSpeed(5);
    QCOMPARE(speed.count(), 1);
    QCOMPARE(speed[0][0].toDouble(), 5.0);
    QCOMPARE(overview.simulationSpeed(), 5.0);
    QCOMPARE(overview.simulator().speed(), 5.0);
    // 25 steps of 8 ms at speed 5 make one second of replay time.
    for (int i = 0; i < 26; ++i)
        overview.simulate(8);
    // A step announces the time first and advances the clock afterwards. The 25th step announces
    // 24 * 40 = 960 ms, still second 0; the 26th announces the 1000 ms reached before it.
    QCOMPARE(overview.simulationTime(), 1);
}

// Standing still is not the same as being silent: update() still comes once per step, while the
// clock stays at 0.
void OverviewModelTest::speedZeroKeepsTheTime()
{
    Overview overview;
    overview.setSimulationSpeed(0);
    QSignalSpy updates(&overview, &Overview::update);
    overview.simulate(8);
    overview.simulate(8);
    QCOMPARE(updates.count(), 2);
    QCOMPARE(overview.simulationTime(), 0);
    QCOMPARE(overview.simulator().simulationTimeMs(), std::int64_t(0));
}

void OverviewModelTest::scenarioSwitchRestartsTheClock()
{
    Overview overview;
    overview.setSimulationSpeed(1000);
    for (int i = 0; i < 4; ++i)
        overview.simulate(8);
    // At speed 1000 a step of 8 ms covers 8 s, so the four steps announce 0, 8, 16 and 24; the
    // clock itself is already at 32 s.
    QCOMPARE(overview.simulationTime(), 24);

    QSignalSpy updates(&overview, &Overview::update);
    overview.setScenario(2);
    // The switch alone emits nothing, and simulationTime() keeps the last announced second until
    // the next step announces 0. The speed survives the switch.
    QCOMPARE(updates.count(), 0);
    QCOMPARE(overview.simulationTime(), 24);
    QCOMPARE(overview.simulator().speed(), 1000.0);

    overview.simulate(8);
    QCOMPARE(overview.simulationTime(), 0);
    const ScenarioLog& log = scenarioLog(2);
    for (const ReplayTrain& train : overview.simulator().trains()) {
        const auto entry = log.trains.find(train.id);
        if (entry == log.trains.end()) {
            // A train missing from the scenario's log stands at the default coordinate, and the
            // continue keeps the end iterator from being dereferenced.
            QCOMPARE(train.position, Coordinate {});
            continue;
        }
        // Nothing lies before time 0, so sampleBefore(0) falls back to the train's earliest
        // sample, where the restarted replay must show it.
        const LogSample& sample = entry->second.sampleBefore(0);
        QCOMPARE(train.position, overview.simulator().positionOnEdge(sample.edge, sample.position));
    }
}

void OverviewModelTest::scenarioOutsideZeroToTwoIsRefused_data()
{
    QTest::addColumn<int>("scenario");
    QTest::newRow("-1") << -1;
    QTest::newRow("3") << 3;
    // The range check has to come before any narrowing: cut to eight bits, 256 would pass as
    // scenario 0.
    QTest::newRow("256, which is 0 in eight bits") << 256;
}

// The scene calls it: the refusal must not unwind through the engine, so it ends the program.
void OverviewModelTest::scenarioOutsideZeroToTwoIsRefused()
{
    QFETCH(int, scenario);
    const ChildRun child = ChildRun::of(scenarioVariable, QString::number(scenario));
    // The child's main() returns 0 if setScenario() comes back, so 255 shows that the call ended
    // the process.
    QCOMPARE(child.exitCode, 255);
    QCOMPARE(child.output,
        QStringLiteral("[C] OverviewModel.setScenario: no overview scenario %1\n").arg(scenario));
}

// Records the destroyed() signals while the Overview goes away. C++ destroys members in reverse
// order of declaration, so reordering them can change this list.
void OverviewModelTest::destroysSimulatorFirstThenModels()
{
    auto overview = std::make_unique<Overview>();
    QStringList order;
    const auto record = [&](QObject* object, const char* name) {
        connect(object, &QObject::destroyed, this,
            [&order, name] { order << QString::fromLatin1(name); });
    };
    // simulator() hands out a const reference, while record takes a plain QObject pointer; the
    // cast serves the connection and changes nothing in the simulator.
    record(const_cast<Simulator*>(&overview->simulator()), "simulator");
    record(overview->trains(), "trains");
    record(overview->tracks(), "tracks");
    record(overview->nodes(), "nodes");
    record(overview->stations(), "stations");
    // Without parents, neither object is deleted through Qt's child lists, which would bring an
    // order of their own.
    QVERIFY(!overview->parent());
    QVERIFY(!overview->trains()->parent());
    overview.reset();
    QCOMPARE(order,
        (QStringList { QStringLiteral("simulator"), QStringLiteral("trains"),
            QStringLiteral("tracks"), QStringLiteral("nodes"), QStringLiteral("stations") }));
}

// Creates the type from QML, lets script hold the models and drop them again, and checks that
// garbage collection leaves the wagon model alive.
void OverviewModelTest::sceneCreatesItAndNeverOwnsItsModels()
{
    // Must precede the component, whose import of Overview 1.0 is resolved against the registered
    // types.
    frw::registerTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport Overview 1.0\n"
                      "OverviewModel { property var held: [stations, nodes, tracks, trains] }",
        QUrl());
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the QML does not compile or the type is unknown; the error string
    // then tells which.
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* overview = qobject_cast<Overview*>(object.get());
    QVERIFY(overview);

    // QPointer turns null when its object is deleted, which makes the last check of this test a
    // check for survival.
    QPointer<QObject> trains = overview->trains();
    QCOMPARE(object->property("trains").value<QObject*>(), trains.data());
    QCOMPARE(QQmlEngine::objectOwnership(trains), QQmlEngine::CppOwnership);
    // Drops the script's own references, so that the collection below would be free to take the
    // models if the engine owned them.
    object->setProperty("held", QVariant());
    engine.collectGarbage();
    // The engine may delete through deleteLater(), and no event loop runs here, so pending
    // deletions are delivered by hand before looking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(trains);
}

// Written out instead of using QTEST_MAIN, because the child run has to branch off before the
// tests start.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(scenarioVariable)) {
        // Set before the Overview exists, so that its messages already have the form the parent
        // compares.
        ChildRun::logAsTheProgram();
        Overview overview;
        overview.setScenario(qEnvironmentVariableIntValue(scenarioVariable));
        return 0;
    }
    OverviewModelTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_overviewmodel.moc"
