/*
 * Runs the loaders of the overview's network and trains on the shipped data and on small fixtures,
 * and checks both what they return and how they fail. The shipped-data tests pin counts, order and
 * derived values, so an edit to those data files may need new numbers here. Failure tests come in
 * two forms: one looks at the underlying exception through failureOf, the other at the DataError a
 * caller of the loader catches. The last test covers the shared instances, whose train list can be
 * changed, and so resets what it writes.
 */
#include "DataFailure.h"
#include "LogCapture.h"

#include "frw/views/overview/Network.h"
#include "frw/views/overview/ReplayTrain.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

using namespace frw::overview;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(FRW_TEST_DATA "/") + QString::fromUtf8(name);
}

/** Runs load and names the kind of exception it threw, with its text. */
std::pair<QString, QString> failureOf(const std::function<void()>& load)
{
    try {
        // The loaders report a frw::io::DataError to their callers; going through throwCause lets
        // the handlers below see the exception behind it. The JSON library's out_of_range doesn't
        // derive from std::out_of_range, so the two get separate handlers and separate names.
        throwCause(load);
    } catch (const nlohmann::json::parse_error& error) {
        return { QStringLiteral("parse error"), QString::fromUtf8(error.what()) };
    } catch (const nlohmann::json::type_error& error) {
        return { QStringLiteral("type error"), QString::fromUtf8(error.what()) };
    } catch (const nlohmann::json::out_of_range& error) {
        return { QStringLiteral("json out of range"), QString::fromUtf8(error.what()) };
    } catch (const std::out_of_range& error) {
        return { QStringLiteral("std out of range"), QString::fromUtf8(error.what()) };
    }
    // Reached when load returns normally. "none" matches no expected kind, so a broken file that
    // gets accepted fails its row. An exception of a type not handled above passes through to the
    // caller.
    return { QStringLiteral("none"), QString() };
}

} // namespace

class OverviewDataTest : public QObject {
    Q_OBJECT

private slots:
    void shippedNetworkHasItsNodesAndEdges();
    void shippedStationListIsInByteOrder();
    void shippedTrains();

    void minimalNetwork();
    void firstInLoadOrderWins();
    void trainCountsAndOrder();

    void brokenFilesFail_data();
    void brokenFilesFail();
    void errorsNameTheFileAndTheEntry_data();
    void errorsNameTheFileAndTheEntry();
    void missingFileLogsAndFailsToParse();

    void sharedInstancesAreLoadedOnce();
};

void OverviewDataTest::shippedNetworkHasItsNodesAndEdges()
{
    const Network network = loadNetwork(QStringLiteral(":/data/overview/network.json"));
    QCOMPARE(network.nodes.size(), std::size_t(37));
    QCOMPARE(network.segments.size(), std::size_t(39));

    // The map key and the name stored in the node must agree, since lookups go by key while the
    // views can read the name.
    for (const auto& [name, node] : network.nodes)
        QCOMPARE(node.name, name);
    for (const auto& [id, segment] : network.segments) {
        QCOMPARE(segment.id, id);
        // Lengths are in degrees: the straight line between the two coordinates, with no
        // correction for the earth's curve. A segment whose ends lie one degree apart in both
        // directions has the length sqrt(2), about 1.414, as segment "100" does below.
        const double distance
            = std::hypot(segment.end.coordinate.longitude - segment.start.coordinate.longitude,
                segment.end.coordinate.latitude - segment.start.coordinate.latitude);
        QVERIFY2(std::abs(segment.length - distance) < 1e-12, id.c_str());
    }

    // Segment ids are text even where they look like numbers, so the lookup needs "44", not 44.
    const TrackEdge& toBerlin = network.segments.at("44");
    QCOMPARE(toBerlin.start.name, std::string("Stendal"));
    QCOMPARE(toBerlin.end.name, std::string("Berlin"));
    QCOMPARE(toBerlin.end.coordinate.latitude, 52.5248);
    QCOMPARE(toBerlin.end.coordinate.longitude, 13.3692);
    QVERIFY(std::abs(network.segments.at("40").length - 0.0904) < 1e-4);
    QVERIFY(std::abs(network.segments.at("100").length - std::sqrt(2.0)) < 1e-12);
    QCOMPARE(network.segments.at("Hannover_track_2b").end.name, std::string("Hannover_switch_1"));
}

void OverviewDataTest::shippedStationListIsInByteOrder()
{
    const Network network = loadNetwork(QStringLiteral(":/data/overview/network.json"));
    std::vector<std::string> names;
    for (const StationNode& station : network.stations)
        names.push_back(station.name);
    QCOMPARE(names.size(), std::size_t(25));
    const std::vector<std::string> first(names.begin(), names.begin() + 6);
    // A name that is the beginning of another sorts first, so "Braunschweig" stands before
    // "Braunschweig_track_2".
    QCOMPARE(first,
        (std::vector<std::string> { "Augsburg", "Baden-Baden", "Basel", "Berlin", "Braunschweig",
            "Braunschweig_track_2" }));
    const std::vector<std::string> last(names.end() - 3, names.end());
    QCOMPARE(last, (std::vector<std::string> { "Stuttgart", "Ulm", "Wolfsburg" }));
    const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name); };
    // The names are UTF-8 and compare by unsigned bytes: "ü" starts with 0xC3, above "a" at 0x61,
    // which puts "München" behind the names in "Ma". A sort by language rules or by signed bytes
    // could place it elsewhere.
    QVERIFY(at("Göttingen") == at("Fulda") + 1);
    QVERIFY(at("München") == at("Mannheim_track_2") + 1);

    // Positions 1 and 5 rest on the comparison of the first six names above, which ends the test
    // if the order differs.
    const StationNode& badenBaden = network.stations[1];
    QCOMPARE(badenBaden.shortName, std::string("BAD"));
    QVERIFY(badenBaden.displayName);
    QVERIFY(badenBaden.showLeft);
    const StationNode& track = network.stations[5];
    // A station that isn't labelled stays in the list, with an empty short name.
    QVERIFY(!track.displayName);
    QCOMPARE(track.shortName, std::string());
}

void OverviewDataTest::shippedTrains()
{
    const std::vector<ReplayTrain> trains
        = loadTrains(QStringLiteral(":/data/overview/trains.json"));
    QCOMPARE(trains.size(), std::size_t(51));
    std::size_t wagons = 0;
    for (const ReplayTrain& train : trains) {
        wagons += train.wagons.size();
        // An id ending in ".1" marks the train of its group that has 8 wagons; the others have 2.
        // The size check comes first because size() - 2 is unsigned and would wrap around for a
        // shorter id.
        const bool first
            = train.id.size() > 2 && train.id.compare(train.id.size() - 2, 2, ".1") == 0;
        QCOMPARE(train.wagons.size(), std::size_t(first ? 8 : 2));
        // Loading sets no place on the map: trains and wagons start at the default coordinate.
        QCOMPARE(train.position, Coordinate {});
        for (std::size_t i = 0; i < train.wagons.size(); ++i) {
            QCOMPARE(train.wagons[i].index, std::uint32_t(i));
            QCOMPARE(train.wagons[i].position, Coordinate {});
        }
    }
    // With 51 trains of 8 or 2 wagons, 168 means 11 long and 40 short ones: 88 + 80.
    QCOMPARE(wagons, std::size_t(168));
    // Byte-wise key order: group 10 comes between groups 1 and 2.
    QCOMPARE(trains[0].id, std::string("HST 0.1"));
    QCOMPARE(trains[1].id, std::string("HST 1.1"));
    // "HST 1.1" and "HST 10.1" first differ at "." against "0", and "." is the lower byte. Group 1
    // therefore fills positions 1 to 5 before group 10 starts at 6.
    QCOMPARE(trains[6].id, std::string("HST 10.1"));
    QCOMPARE(trains[11].id, std::string("HST 2.1"));
}

void OverviewDataTest::minimalNetwork()
{
    const Network network = loadNetwork(fixture("network-minimal.json"));
    QCOMPARE(network.nodes.size(), std::size_t(2));
    // A junction needs no flags; a third element of "p" is ignored.
    QCOMPARE(network.nodes.at("B").coordinate.longitude, 9.0);
    QCOMPARE(network.nodes.at("B").coordinate.latitude, 50.0);
    // Both nodes are in the map, but only the station "A" is in the station list; the junction "B"
    // is left out.
    QCOMPARE(network.stations.size(), std::size_t(1));
    QCOMPARE(network.stations[0].shortName, std::string("A"));
    QVERIFY(network.stations[0].showLeft);
    QCOMPARE(network.segments.at("0").end.name, std::string("B"));
}

void OverviewDataTest::firstInLoadOrderWins()
{
    const Network network = loadNetwork(fixture("network-repeats.json"));
    QCOMPARE(network.nodes.size(), std::size_t(2));
    // The map holds one entry per name, so the later record of "Station" must not overwrite the
    // latitude of the first.
    QCOMPARE(network.nodes.at("Station").coordinate.latitude, 50.0);

    // Both records of the repeated station are listed; the unlabelled one has no short name.
    QCOMPARE(network.stations.size(), std::size_t(2));
    // Both records have the same name, so sorting by name alone doesn't decide between them; the
    // labelled one is expected in front.
    QCOMPARE(network.stations[0].shortName, std::string("ST"));
    QVERIFY(!network.stations[1].displayName);
    QCOMPARE(network.stations[1].shortName, std::string());
    QVERIFY(!network.stations[1].showLeft);

    // The integer 7 under key "10" sorts before the text "7" under key "x".
    QCOMPARE(network.segments.size(), std::size_t(2));
    // Both ids end up as the text "7", and the length 1.5 shows which record was kept.
    QCOMPARE(network.segments.at("7").length, 1.5);
    QCOMPARE(network.segments.at("7").start.name, std::string("Station"));
    QCOMPARE(network.segments.at("Station_track_1a").length, 0.1);
}

void OverviewDataTest::trainCountsAndOrder()
{
    const std::vector<ReplayTrain> trains = loadTrains(fixture("trains-counts.json"));
    QCOMPARE(trains.size(), std::size_t(3));
    QCOMPARE(trains[0].id, std::string("HST 1.1"));
    // The counts come from the file, not from the id: these three ids all end in ".1", yet have 2,
    // 0 and 8 wagons.
    QCOMPARE(trains[0].wagons.size(), std::size_t(2));
    QCOMPARE(trains[1].id, std::string("HST 10.1"));
    // Zero is a valid count and gives a train without wagons; a negative one is an error, as a row
    // of brokenFilesFail shows.
    QVERIFY(trains[1].wagons.empty());
    QCOMPARE(trains[2].id, std::string("HST 2.1"));
    QCOMPARE(trains[2].wagons.size(), std::size_t(8));
}

void OverviewDataTest::brokenFilesFail_data()
{
    // "kind" must equal one of the names failureOf returns. "text" only has to occur somewhere in
    // the message, so an empty text accepts any message of that kind.
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    const auto row
        = [](const char* name, bool network, const char* file, const char* kind, const char* text) {
              QTest::newRow(name) << network << fixture(file) << QString::fromUtf8(kind)
                                  << QString::fromUtf8(text);
          };
    // Comments and trailing commas are not part of JSON, so these two files must fail in the
    // parser, before any entry is looked at.
    row("network: comment", true, "network-not-json.json", "parse error", "");
    row("trains: trailing comma", false, "trains-not-json.json", "parse error", "");
    row("network document is an array", true, "network-document-array.json", "type error", "");
    row("nodes is an array", true, "network-nodes-array.json", "type error",
        "type must be object, but is array");
    row("edges is a string", true, "network-edges-string.json", "type error",
        "type must be object, but is string");
    row("trains document is an array", false, "trains-document-array.json", "type error",
        "type must be object, but is array");
    row("node is a number", true, "network-node-number.json", "type error", "");
    row("edge is an array", true, "network-edge-array.json", "type error", "");
    row("train is a string", false, "trains-train-string.json", "type error", "");
    // A missing key is reported by the JSON library as out_of_range, with the key in quotes; a key
    // holding the wrong type gives a type error instead.
    row("node without name", true, "network-node-without-name.json", "json out of range", "'name'");
    row("station without display_name", true, "network-station-without-display-name.json",
        "json out of range", "'display_name'");
    // The side is required once a station has a label; without a label it may be absent and
    // showLeft is false.
    row("label without side", true, "network-label-without-side.json", "json out of range",
        "'left'");
    row("edge without length", true, "network-edge-without-length.json", "json out of range",
        "'length'");
    row("train without waggons", false, "trains-without-waggons.json", "json out of range",
        "'waggons'");
    row("p is an object", true, "network-p-object.json", "type error",
        "type must be array, but is object");
    // Two elements are the minimum for "p": index 1 is missing here, while a third element does no
    // harm.
    row("p has one element", true, "network-p-one-element.json", "json out of range",
        "array index 1");
    row("name is a number", true, "network-name-number.json", "type error",
        "type must be string, but is number");
    row("is_station is text", true, "network-station-flag-text.json", "type error",
        "type must be boolean, but is string");
    // true must not pass as the number 1, here or in the rows for "length" and "waggons".
    row("longitude is a boolean", true, "network-longitude-boolean.json", "type error",
        "type must be number, but is boolean");
    row("length is a boolean", true, "network-length-boolean.json", "type error",
        "type must be number, but is boolean");
    row("edge id is negative", true, "network-edge-id-negative.json", "type error", "");
    row("waggons is text", false, "trains-waggons-text.json", "type error",
        "type must be number, but is string");
    row("waggons is a boolean", false, "trains-waggons-boolean.json", "type error",
        "type must be number, but is boolean");
    row("train id is a number", false, "trains-id-number.json", "type error",
        "type must be string, but is number");
    // In this row and the next the JSON values have acceptable types but unusable contents, so the
    // failure is the standard library's out_of_range, not the JSON library's.
    row("waggons is negative", false, "trains-negative-waggons.json", "std out of range", "");
    row("edge to an unknown node", true, "network-unknown-end-node.json", "std out of range", "");
}

void OverviewDataTest::brokenFilesFail()
{
    QFETCH(bool, network);
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, text);

    const auto [thrown, what] = failureOf([&] {
        if (network)
            loadNetwork(file);
        else
            loadTrains(file);
    });
    QCOMPARE(thrown, kind);
    // On a mismatch the message actually thrown is printed, which shows what the file failed on.
    QVERIFY2(what.contains(text), qPrintable(what));
}

void OverviewDataTest::errorsNameTheFileAndTheEntry_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    // The file column holds the bare name here, since the test builds the path itself. Plain
    // literals fit the QString columns because QTestData stores a const char* as a QString.
    QTest::newRow("not JSON") << true << "network-not-json.json"
                              << ": [json.exception.parse_error.101] parse error";
    // 'a' is the entry's key in the document; the node's own name can't be used, as it is what's
    // missing.
    QTest::newRow("node") << true << "network-node-without-name.json"
                          << ": node 'a': [json.exception.out_of_range.403] key 'name' not found";
    QTest::newRow("unresolved node") << true << "network-unknown-end-node.json"
                                     << ": edge '0': node 'Z' is not in the network";
    QTest::newRow("train") << false << "trains-without-waggons.json"
                           << ": train 'HST 1.1': [json.exception.out_of_range.403] key 'waggons' "
                              "not found";
}

// An operator reads the line alone: it must say which file and which entry are broken.
void OverviewDataTest::errorsNameTheFileAndTheEntry()
{
    QFETCH(bool, network);
    QFETCH(QString, file);
    QFETCH(QString, text);
    // The path is kept because the message must begin with it in full. The temporary from toUtf8
    // lives until the call ends, so the pointer stays valid inside fixture.
    const QString path = fixture(file.toUtf8().constData());
    try {
        if (network)
            loadNetwork(path);
        else
            loadTrains(path);
        // Reached only if the loader returns, so a file that loads without error can't pass
        // unnoticed.
        QFAIL("The broken file was accepted.");
    } catch (const frw::io::DataError& error) {
        const QString what = QString::fromUtf8(error.what());
        // Comparing the beginning alone leaves the rest of the parser's wording free, such as the
        // position in the text.
        QVERIFY2(what.startsWith(path + text), qPrintable(what));
    }
}

void OverviewDataTest::missingFileLogsAndFailsToParse()
{
    for (const bool network : { true, false }) {
        // Each loader gets its own capture, so the single expected line can't come from the other
        // pass.
        LogCapture log;
        const QString path = QStringLiteral(":/data/overview/missing.json");
        const auto [thrown, what] = failureOf([&] {
            if (network)
                loadNetwork(path);
            else
                loadTrains(path);
        });
        // A file that can't be opened ends in the same kind of failure as one that isn't JSON; the
        // log line is what tells the two apart.
        QCOMPARE(thrown, QStringLiteral("parse error"));
        QCOMPARE(log.lines(),
            std::vector<std::string> { "[C] Can't open resource file: " + path.toStdString() });
    }
}

void OverviewDataTest::sharedInstancesAreLoadedOnce()
{
    // The addresses are compared, not the contents: a second load would give equal data in another
    // object and lose positions already written.
    const Network* network = &sharedNetwork();
    std::vector<ReplayTrain>* trains = &sharedTrains();
    QCOMPARE(&sharedNetwork(), network);
    QCOMPARE(&sharedTrains(), trains);
    QCOMPARE(network->segments.size(), std::size_t(39));

    // The list is the one place where positions live between two overview pages.
    (*trains)[0].position = Coordinate { 50.0, 8.0 };
    // Read through a new call, so the value must have reached the shared list itself. The reset
    // after it keeps the changed position from staying in the process.
    QCOMPARE(sharedTrains()[0].position, (Coordinate { 50.0, 8.0 }));
    (*trains)[0].position = {};
}

QTEST_GUILESS_MAIN(OverviewDataTest)
#include "tst_overviewdata.moc"
