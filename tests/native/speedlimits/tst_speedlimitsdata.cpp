// The speed-limits data file, the route built from it and the two position look-ups.
#include "DataFailure.h"

#include "frw/views/speed-limits/SpeedLimitsData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace frw::speedlimits;

namespace {

// The leading colon makes this a Qt resource, built into the program and read-only.
const QString shippedPath = QStringLiteral(":/data/speed-limits/speed-limits.json");

// FRW_TEST_DATA has to be a string literal from the build, since it is joined to the slash at
// compile time.
QString fixture(const char* name)
{
    return QStringLiteral(FRW_TEST_DATA "/") + QLatin1String(name);
}

/** A data file whose train property `key` holds the JSON text `value`, in a folder of its own. */
QString fileWith(const QTemporaryDir& folder, const char* key, const QString& value)
{
    // These defaults are edited as text, so the value can be any JSON, even of the wrong type. The
    // key must be one of these five, and no default may contain a comma, because a comma marks
    // where a property ends.
    QString properties = QStringLiteral(
        R"("wagons": 4, "vctsMinDistance": 120, "length": 200, "acceleration": 1, "deceleration": -1)");
    const QString quotedKey = QLatin1Char('"') + QLatin1String(key) + QLatin1Char('"');
    // Searching with the quotes included matches whole keys only. For wagons and 0.5, the stretch
    // "wagons": 4 up to the comma becomes "wagons": 0.5.
    const int at = properties.indexOf(quotedKey);
    // The last property, deceleration, has no comma after it. The search then gives -1, and the
    // replacement runs to the end of the text.
    const int end = properties.indexOf(QLatin1Char(','), at);
    properties.replace(
        at, (end < 0 ? properties.size() : end) - at, quotedKey + QStringLiteral(": ") + value);
    // Named after the current table row, so this is meant for tests that have a data table.
    const QString path
        = folder.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".json"));
    QFile file(path);
    // QVERIFY cannot be used here, as it returns without a value. The empty path reports the
    // failure, and callers have to check for it.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The section's own length is outside the edited properties, so replacing "length" changes the
    // train only. The file is flushed and closed when it goes out of scope, before the caller can
    // load it.
    file.write(QStringLiteral(
        R"({ "trainProperties": { %1 }, "track": [ { "length": 1, "speedLimit": 40, "min": 30, "max": 50 } ] })")
                   .arg(properties)
                   .toUtf8());
    return path;
}

// The sections are keyed by their start, so the keys alone show where each one begins.
std::vector<double> starts(const Route& route)
{
    std::vector<double> result;
    for (const auto& entry : route.sections)
        result.push_back(entry.first);
    return result;
}

} // namespace

// Covers loading, refusing and remembering data files, and looking up sections by position. A path
// that loaded once is not read again, so tests that write or change a file do it in a temporary
// folder of their own instead of reusing a path.
class TestSpeedLimitsData : public QObject {
    Q_OBJECT

private slots:
    void shippedFile_data();
    void shippedFile();
    void shippedTrainParameters();
    void sectionAt_data();
    void sectionAt();
    void sectionAfter_data();
    void sectionAfter();
    void emptyRouteRefusesLookups();
    void zeroLengthSectionKeepsItsStart();
    void ignoresUnreadKeysAndTruncatesWagons();
    void brokenFiles_data();
    void brokenFiles();
    void noSectionsIsRefused();
    void unitCount_data();
    void unitCount();
    void numbersOnly_data();
    void numbersOnly();
    void secondLoadDoesNotReadAgain();
    void failedLoadIsNotRemembered();
};

void TestSpeedLimitsData::shippedFile_data()
{
    // Each start is the sum of the lengths before it: 0, 1, 1 + 2 = 3, 3 + 57 = 60 and 60 + 4 =
    // 64. The last section's 1 brings the total to 65.
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("speedLimit");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("section 1") << 0.0 << 1.0 << 40.0 << 30.0 << 50.0;
    QTest::newRow("section 2") << 1.0 << 2.0 << 80.0 << 60.0 << 120.0;
    QTest::newRow("section 3") << 3.0 << 57.0 << 300.0 << 260.0 << 330.0;
    QTest::newRow("section 4") << 60.0 << 4.0 << 120.0 << 100.0 << 160.0;
    QTest::newRow("section 5") << 64.0 << 1.0 << 40.0 << 30.0 << 50.0;
}

void TestSpeedLimitsData::shippedFile()
{
    QFETCH(double, start);
    const Route route = loadSpeedLimitsData(shippedPath).route;
    QCOMPARE(route.sections.size(), std::size_t(5));
    QCOMPARE(route.totalLength, 65.0);
    // Looking up a double by exact value works here because the starts are sums of whole numbers.
    const auto it = route.sections.find(start);
    QVERIFY(it != route.sections.end());
    // QTEST fetches the named column itself, so only the start needs a QFETCH above.
    QTEST(it->second.length, "length");
    QTEST(it->second.speedLimit, "speedLimit");
    QTEST(it->second.min, "min");
    QTEST(it->second.max, "max");
}

void TestSpeedLimitsData::shippedTrainParameters()
{
    const TrainParameters parameters = loadSpeedLimitsData(shippedPath).trainParameters;
    // QCOMPARE wants the same type on both sides, hence the cast to the one-byte type of the
    // count.
    QCOMPARE(parameters.wagons, std::uint8_t(4));
    QCOMPARE(parameters.vctsMinDistance, 120.0);
    QCOMPARE(parameters.length, 200.0);
    QCOMPARE(parameters.acceleration, 1.0);
    QCOMPARE(parameters.deceleration, -1.0);
}

void TestSpeedLimitsData::sectionAt_data()
{
    // A position belongs to the last section that starts at or before it, so 3.0 is already in
    // section 3 while 59.999 is not yet in section 4. Positions before the route take the first
    // section, and those past its end take the last.
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("speedLimit");
    QTest::addColumn<double>("length");
    QTest::newRow("unit waiting behind the start") << -0.96 << 40.0 << 1.0;
    QTest::newRow("on the start of the route") << 0.0 << 40.0 << 1.0;
    QTest::newRow("inside section 2") << 2.5 << 80.0 << 2.0;
    QTest::newRow("exactly on the start of section 3") << 3.0 << 300.0 << 57.0;
    QTest::newRow("just before section 4") << 59.999 << 300.0 << 57.0;
    QTest::newRow("on the start of the last section") << 64.0 << 40.0 << 1.0;
    QTest::newRow("end of the route") << 65.0 << 40.0 << 1.0;
    QTest::newRow("in the station beyond the route") << 70.0 << 40.0 << 1.0;
}

void TestSpeedLimitsData::sectionAt()
{
    QFETCH(double, position);
    const Route route = loadSpeedLimitsData(shippedPath).route;
    // The namespace is spelled out because the plain name would find this test's own slot first.
    const RouteSection& section = frw::speedlimits::sectionAt(route, position);
    QTEST(section.speedLimit, "speedLimit");
    QTEST(section.length, "length");
}

void TestSpeedLimitsData::sectionAfter_data()
{
    // The answer is the first section that starts strictly after the position: 0.0 gives the one
    // at 1, but -0.32 gives the one at 0. Once no later section exists, the last one is returned,
    // so 64.0 and 66.0 both give 64.
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("speedLimit");
    QTest::newRow("behind the start") << -0.32 << 0.0 << 40.0;
    QTest::newRow("on the start of section 1") << 0.0 << 1.0 << 80.0;
    QTest::newRow("inside section 2") << 2.5 << 3.0 << 300.0;
    QTest::newRow("inside section 4") << 63.9 << 64.0 << 40.0;
    QTest::newRow("on the start of the last section") << 64.0 << 64.0 << 40.0;
    QTest::newRow("beyond the end") << 66.0 << 64.0 << 40.0;
}

void TestSpeedLimitsData::sectionAfter()
{
    QFETCH(double, position);
    const Route route = loadSpeedLimitsData(shippedPath).route;
    const auto& [start, section] = frw::speedlimits::sectionAfter(route, position);
    QTEST(start, "start");
    QTEST(section.speedLimit, "speedLimit");
}

void TestSpeedLimitsData::emptyRouteRefusesLookups()
{
    // Built directly, because a file without sections is already refused on loading.
    const Route empty(std::vector<RouteSection> {});
    QCOMPARE(empty.totalLength, 0.0);
    QVERIFY_EXCEPTION_THROWN(frw::speedlimits::sectionAt(empty, 0), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(frw::speedlimits::sectionAfter(empty, 0), std::out_of_range);
}

void TestSpeedLimitsData::zeroLengthSectionKeepsItsStart()
{
    const Route route = loadSpeedLimitsData(fixture("zero-length-section.json")).route;
    // The section after the zero-length one would start at 2 + 0 = 2 as well. One start holds one
    // section, and the length of 0 found there shows that the earlier one stays. The next start is
    // still moved on by the dropped 3, to 5.
    QCOMPARE(starts(route), (std::vector<double> { 0, 2, 5 }));
    // The dropped 3 km section still counts into the length.
    QCOMPARE(route.totalLength, 9.0);
    QCOMPARE(route.sections.at(2).length, 0.0);
    // The zero-length section's limit now governs the dropped section's stretch.
    QCOMPARE(frw::speedlimits::sectionAt(route, 3.5).speedLimit, 50.0);
    QCOMPARE(frw::speedlimits::sectionAt(route, 5).speedLimit, 120.0);
}

void TestSpeedLimitsData::ignoresUnreadKeysAndTruncatesWagons()
{
    const SpeedLimitsData data = loadSpeedLimitsData(fixture("fractional-wagons.json"));
    // Only the count is cut to a whole number; the other parameters keep their fractions.
    QCOMPARE(data.trainParameters.wagons, std::uint8_t(3));
    QCOMPARE(data.trainParameters.vctsMinDistance, 80.5);
    QCOMPARE(data.trainParameters.length, 250.0);
    QCOMPARE(data.trainParameters.acceleration, 0.7);
    QCOMPARE(data.trainParameters.deceleration, -1.2);
    QCOMPARE(data.route.totalLength, 1.5);
}

void TestSpeedLimitsData::brokenFiles_data()
{
    // The ids are those of the JSON library: 403 for a missing key, 302 for a wrong type and 101
    // for text that does not parse. The message is compared with the end of the error text only,
    // so the library's prefix does not matter.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("message");
    QTest::newRow("train property missing")
        << fixture("missing-gap.json") << 403 << "key 'vctsMinDistance' not found";
    QTest::newRow("section key missing")
        << fixture("missing-limit.json") << 403 << "key 'speedLimit' not found";
    QTest::newRow("number given as text")
        << fixture("text-length.json") << 302 << "type must be number, but is string";
    QTest::newRow("track not an array")
        << fixture("track-object.json") << 302 << "type must be array, but is object";
    // A missing file is expected to surface as a parse error too, not as an error kind of its own.
    QTest::newRow("file missing") << fixture("no-such-file.json") << 101 << "";
}

void TestSpeedLimitsData::brokenFiles()
{
    QFETCH(QString, path);
    QFETCH(int, id);
    QFETCH(QString, message);
    try {
        // The test looks at the JSON library's own exception, which it expects to come out of
        // throwCause.
        throwCause([&] { loadSpeedLimitsData(path); });
        QFAIL("The broken file was accepted.");
    } catch (const nlohmann::json::exception& error) {
        QCOMPARE(error.id, id);
        QVERIFY2(QString::fromUtf8(error.what()).endsWith(message), error.what());
    }
}

// Every position of a run lies in some section: a route without one has nowhere to run.
void TestSpeedLimitsData::noSectionsIsRefused()
{
    const QString path = fixture("no-sections.json");
    // Here the DataError itself is caught, and its whole text is compared, including the path that
    // tells which file is at fault.
    try {
        loadSpeedLimitsData(path);
        QFAIL("A route without sections was accepted.");
    } catch (const frw::io::DataError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
            path + QStringLiteral(": track: the route has no sections"));
    }
}

void TestSpeedLimitsData::unitCount_data()
{
    QTest::addColumn<QString>("value");
    // A count of 0 marks a value that must be refused.
    QTest::addColumn<int>("count");
    QTest::newRow("whole") << "6" << 6;
    // Cut, not rounded: 5.99 gives 5. By the same rule 0.5 would give 0, which is why it is among
    // the refused values below.
    QTest::newRow("fraction cut off") << "5.99" << 5;
    QTest::newRow("written as a fraction") << "4.0" << 4;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("the most a count holds") << "255" << 255;
    // Refused, with the value as written: no run without a unit, and no silent wrap.
    QTest::newRow("none") << "0" << 0;
    QTest::newRow("less than one") << "0.5" << 0;
    QTest::newRow("256, which wraps to none") << "256" << 0;
    // In one byte 260 becomes 260 - 256 = 4, a believable count, so only a check before the
    // conversion can notice it.
    QTest::newRow("260, which wraps to four") << "260" << 0;
    QTest::newRow("negative") << "-1" << 0;
    // Converting a double this large to an integer is undefined in C++, so the range has to be
    // checked on the double.
    QTest::newRow("beyond any integer") << "1e300" << 0;
}

void TestSpeedLimitsData::unitCount()
{
    QFETCH(QString, value);
    QFETCH(int, count);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = fileWith(folder, "wagons", value);
    QVERIFY(!path.isEmpty());
    if (count > 0) {
        // Compared as int, so that a failure prints a number and not a character.
        QCOMPARE(int(loadSpeedLimitsData(path).trainParameters.wagons), count);
        return;
    }
    try {
        loadSpeedLimitsData(path);
        QFAIL("A count outside 1 to 255 was accepted.");
    } catch (const frw::io::DataError& error) {
        // The message shows the value as the JSON library writes it, which can differ from the
        // input: 1e300 comes out as 1e+300. Parsing and dumping the input gives the same form.
        const QString written
            = QString::fromStdString(nlohmann::json::parse(value.toStdString()).dump());
        QCOMPARE(QString::fromUtf8(error.what()),
            path
                + QStringLiteral(
                    ": trainProperties: wagons must be a count of 1 to 255 units, but is ")
                + written);
    }
}

void TestSpeedLimitsData::numbersOnly_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // The JSON library would read true into a small integer as 1, so a boolean count needs
    // refusing explicitly.
    QTest::newRow("count as a boolean") << "wagons"
                                        << "true"
                                        << "type must be number, but is boolean";
    QTest::newRow("count as text") << "wagons"
                                   << "\"4\""
                                   << "type must be number, but is string";
    QTest::newRow("gap as a boolean") << "vctsMinDistance"
                                      << "false"
                                      << "type must be number, but is boolean";
    QTest::newRow("length as null") << "length"
                                    << "null"
                                    << "type must be number, but is null";
    // The array has a single element and no comma, and it replaces the last property of the text.
    QTest::newRow("deceleration as an array") << "deceleration"
                                              << "[-1]"
                                              << "type must be number, but is array";
}

void TestSpeedLimitsData::numbersOnly()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The temporary byte array lives until the call returns, so the pointer into it stays valid
    // for fileWith.
    const QString path = fileWith(folder, key.toLatin1().constData(), value);
    QVERIFY(!path.isEmpty());
    try {
        throwCause([&] { loadSpeedLimitsData(path); });
        QFAIL("A value that is no number was accepted.");
    } catch (const nlohmann::json::type_error& error) {
        QCOMPARE(error.id, 302);
        QVERIFY2(QString::fromUtf8(error.what()).endsWith(message), error.what());
    }
}

void TestSpeedLimitsData::secondLoadDoesNotReadAgain()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("speed-limits.json"));
    QVERIFY(QFile::copy(shippedPath, path));
    // A copy of a resource is read-only as well. Without write permission the file could not be
    // opened for breaking it below.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const SpeedLimitsData first = loadSpeedLimitsData(path);

    // Break the file: a second read would throw.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{");
    // Closing writes the lone brace out before the second load, so a repeated read would meet it.
    file.close();

    const SpeedLimitsData second = loadSpeedLimitsData(path);
    QVERIFY(second.route == first.route);
    QCOMPARE(second.trainParameters.wagons, first.trainParameters.wagons);
    // Rules out that the two routes are equal merely because both are empty.
    QCOMPARE(second.route.sections.size(), std::size_t(5));
}

void TestSpeedLimitsData::failedLoadIsNotRemembered()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("later.json"));
    // Nothing exists at this path yet, so the first load has to fail.
    QVERIFY_EXCEPTION_THROWN(
        throwCause([&] { loadSpeedLimitsData(path); }), nlohmann::json::parse_error);

    // The same path now holds a valid file. QFile::copy does not overwrite, so this also needs the
    // failed load to have left no file behind.
    QVERIFY(QFile::copy(fixture("zero-length-section.json"), path));
    // A remembered failure would throw again here; the length of 9 shows that the file was read
    // afresh.
    QCOMPARE(loadSpeedLimitsData(path).route.totalLength, 9.0);
}

QTEST_GUILESS_MAIN(TestSpeedLimitsData)

#include "tst_speedlimitsdata.moc"
