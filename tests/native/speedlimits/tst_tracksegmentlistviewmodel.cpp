// The route as a list model: its roles and the one editable role.
#include "frw/views/speed-limits/SpeedLimitsData.h"
#include "frw/views/speed-limits/TrackSegmentListViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace frw::speedlimits;

// The slots build their own models over m_route and compare what the model reports, or writes,
// with the route itself. Role numbers are written out as plain integers, so a renumbering in the
// model fails here as well as a renaming.
class TestTrackSegmentListViewModel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void properties();
    void roleNames();
    void data_data();
    void data();
    void setData_data();
    void setData();
    void setDataOutsideTheList();
    void showsLaterChangesOfTheRoute();

private:
    // The models are given the address of this member, and edits through them land in it. It
    // therefore has to outlive them, which holds because the models are locals of the slots.
    Route m_route;
};

void TestTrackSegmentListViewModel::init()
{
    // Qt Test calls init() before each slot and each data row, so an edit such as the speed limit
    // of 500 is gone when the next row starts.
    m_route = loadSpeedLimitsData(QStringLiteral(":/data/speed-limits/speed-limits.json")).route;
}

void TestTrackSegmentListViewModel::properties()
{
    TrackSegmentListViewModel model(&m_route);
    QCOMPARE(model.property("totalLength").toDouble(), 65.0);
    QCOMPARE(model.property("numSegments").toInt(), 5);
    QCOMPARE(model.rowCount(), 5);
    // A list is flat: asking for the rows below a row must give 0, or views and the model tester
    // would take the item for a tree node.
    QCOMPARE(model.rowCount(model.index(0)), 0);
}

void TestTrackSegmentListViewModel::roleNames()
{
    TrackSegmentListViewModel model(&m_route);
    const QHash<int, QByteArray> expected { { 256, "start" }, { 257, "length" },
        { 258, "speedLimit" }, { 259, "minSpeed" }, { 260, "maxSpeed" } };
    QCOMPARE(model.roleNames(), expected);
}

void TestTrackSegmentListViewModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("start of the first section") << 0 << 256 << QVariant(0.0);
    QTest::newRow("start of the fourth section") << 3 << 256 << QVariant(60.0);
    QTest::newRow("length") << 2 << 257 << QVariant(57.0);
    QTest::newRow("speed limit") << 1 << 258 << QVariant(80.0);
    QTest::newRow("minimum speed") << 3 << 259 << QVariant(100.0);
    QTest::newRow("maximum speed") << 4 << 260 << QVariant(50.0);
    QTest::newRow("display role") << 0 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("role after the table") << 0 << 261 << QVariant();
    // model.index() returns an invalid index for a row outside 0 to 4, so this row and the one
    // with -1 both hand data() an invalid index.
    QTest::newRow("row after the list") << 5 << 256 << QVariant();
    QTest::newRow("invalid index") << -1 << 256 << QVariant();
}

void TestTrackSegmentListViewModel::data()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    TrackSegmentListViewModel model(&m_route);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVariant value = model.data(model.index(row), role);
    QCOMPARE(value.isValid(), expected.isValid());
    if (expected.isValid()) {
        // The type is checked on its own because QVariant compares numbers by value: an int 60
        // would equal the expected 60.0.
        QCOMPARE(value.userType(), int(QMetaType::Double));
        QCOMPARE(value, expected);
    }
}

void TestTrackSegmentListViewModel::setData_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("speedLimit");
    QTest::addColumn<double>("length");
    QTest::newRow("length cannot be set") << 257 << QVariant(5.0) << false << 80.0 << 2.0;
    // The edit role is refused like the length; 258 is the one role the rows show being accepted.
    QTest::newRow("edit role cannot be set")
        << int(Qt::EditRole) << QVariant(90.0) << false << 80.0 << 2.0;
    QTest::newRow("number") << 258 << QVariant(110.0) << true << 110.0 << 2.0;
    // The model does not clamp: 500 is stored as it is and reported as accepted.
    QTest::newRow("outside the allowed range") << 258 << QVariant(500.0) << true << 500.0 << 2.0;
    QTest::newRow("whole number") << 258 << QVariant(70) << true << 70.0 << 2.0;
    QTest::newRow("text of a number")
        << 258 << QVariant(QStringLiteral("120")) << true << 120.0 << 2.0;
    // Text goes through a number conversion, and "abc" yields 0.0. The edit still counts as
    // accepted, so the old limit of 80 is overwritten.
    QTest::newRow("text that is no number")
        << 258 << QVariant(QStringLiteral("abc")) << true << 0.0 << 2.0;
}

void TestTrackSegmentListViewModel::setData()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    TrackSegmentListViewModel model(&m_route);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(changed.isValid());

    const QModelIndex second = model.index(1);
    QCOMPARE(model.setData(second, value, role), accepted);
    // sections is looked up by the start of a section, not by its row. Row 1 starts at 1, so here
    // the two numbers happen to agree.
    QTEST(m_route.sections.at(1).speedLimit, "speedLimit");
    QTEST(m_route.sections.at(1).length, "length");
    if (accepted) {
        QCOMPARE(changed.count(), 1);
        // Both corners of the changed range are the edited row, so no neighbour is announced as
        // changed.
        QCOMPARE(changed[0][0].value<QModelIndex>(), second);
        QCOMPARE(changed[0][1].value<QModelIndex>(), second);
        QCOMPARE(
            changed[0][2].value<QVector<int>>(), (QVector<int> { Qt::EditRole, Qt::DisplayRole }));
    } else {
        QCOMPARE(changed.count(), 0);
    }
}

void TestTrackSegmentListViewModel::setDataOutsideTheList()
{
    TrackSegmentListViewModel model(&m_route);
    QVERIFY(!model.setData(QModelIndex(), 100.0, 258));
    QVERIFY(!model.setData(model.index(5), 100.0, 258));
    // The first section keeps its 40.0, so an invalid index is not mistaken for row 0.
    QCOMPARE(m_route.sections.at(0).speedLimit, 40.0);
}

void TestTrackSegmentListViewModel::showsLaterChangesOfTheRoute()
{
    TrackSegmentListViewModel model(&m_route);
    // The key 60 is the start of the fourth section, which is row 3. The route is changed behind
    // the model's back after construction, so the model must read it on each call instead of
    // keeping a copy.
    m_route.sections.at(60).speedLimit = 150;
    QCOMPARE(model.data(model.index(3), 258).toDouble(), 150.0);
}

QTEST_GUILESS_MAIN(TestTrackSegmentListViewModel)

#include "tst_tracksegmentlistviewmodel.moc"
