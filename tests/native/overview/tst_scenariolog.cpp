/*
 * Covers the way of a scenario log from JSON to replay: reading it, thinning out samples of
 * standing trains, looking up samples by time, checking it against the network and sharing the
 * built-in logs between threads. Lookup tests share one fixture whose trains A to H stand for one
 * case each, while failure tests load a broken file per row. Reading and checking against the
 * network are separate steps, so a log can load well and still be rejected by checkScenarioLog().
 */
#include "DataFailure.h"
#include "LogCapture.h"

#include "frw/views/overview/Network.h"
#include "frw/views/overview/ScenarioLog.h"

#include <QtTest>

#include <nlohmann/json.hpp>

#include <clocale>
#include <future>
#include <optional>
#include <vector>

using namespace frw::overview;

namespace {

QString fixture(const char* name)
{
    return QStringLiteral(FRW_TEST_DATA "/") + QString::fromUtf8(name);
}

// Loaded at the first call and kept for the rest of the run. Sharing is possible because it is
// const, so no test can change what the next one sees.
const ScenarioLog& lookups()
{
    static const ScenarioLog log = loadScenarioLog(fixture("log-lookups.json"));
    return log;
}

// Reduces the samples to their times, so that a whole compressed log can be compared in one go.
QList<qint64> times(const TrainLog& log)
{
    QList<qint64> result;
    for (const LogSample& sample : log.samples())
        result << sample.timeMs;
    return result;
}

} // namespace

class ScenarioLogTest : public QObject {
    Q_OBJECT

private slots:
    void emptyMembersHaveNoEntry();
    void compressionKeepsTheFirstOfEachRun_data();
    void compressionKeepsTheFirstOfEachRun();
    void sampleBefore_data();
    void sampleBefore();
    void lastSampleOnPreviousEdge();
    void timesRoundToMillisecondsAndTheFirstSampleWins();
    void brokenLogsFail_data();
    void brokenLogsFail();
    void missingLogLogsAndFailsToParse();
    void checkedAgainstTheNetwork_data();
    void checkedAgainstTheNetwork();
    void numbersReadAlikeInEveryLocale_data();
    void numbersReadAlikeInEveryLocale();
    void sharedLogs();
};

// Null, an empty array and an empty object all mean a train without samples. It gets no entry, so
// code that finds an entry can rely on at least one sample.
void ScenarioLogTest::emptyMembersHaveNoEntry()
{
    const ScenarioLog& log = lookups();
    QCOMPARE(log.trains.size(), std::size_t(8));
    for (const char* id : { "null", "empty array", "empty object" })
        QVERIFY2(!log.trains.count(id), id);
    QCOMPARE(log.trains.at("A").trainId(), std::string("A"));
    // This is the last time of train H, although H's last kept sample is at 200 ms: the end comes
    // from the times read, not from the samples kept.
    QCOMPARE(log.endTimeMs, std::int64_t(321500));
}

// kept lists the sample times left after compression, and lastTime is the time of the last sample
// before it. The two differ as soon as a log ends with a standing train.
void ScenarioLogTest::compressionKeepsTheFirstOfEachRun_data()
{
    QTest::addColumn<QString>("train");
    QTest::addColumn<QList<qint64>>("kept");
    QTest::addColumn<qint64>("lastTime");

    QTest::newRow("every sample moves")
        << QStringLiteral("A") << QList<qint64> { 0, 100, 200 } << qint64(200);
    QTest::newRow("late start loses its first sample")
        << QStringLiteral("B") << QList<qint64> { 31000, 31100 } << qint64(31100);
    // From 50000 ms the train stands, and the samples in between are dropped until it has moved at
    // 80100 ms.
    QTest::newRow("a stop keeps only its first sample")
        << QStringLiteral("C") << QList<qint64> { 50000, 80100 } << qint64(80100);
    QTest::newRow("the sample at 0 stays and is no reference")
        << QStringLiteral("F") << QList<qint64> { 0 } << qint64(100);
    // One sample must remain even without movement, or the lookup would have nothing to return.
    QTest::newRow("a train that never moves keeps its first")
        << QStringLiteral("G") << QList<qint64> { 5000 } << qint64(5200);
    // The position no longer changes after 200 ms, yet the log runs on to 321500 ms, and
    // lastTimeMs() has to keep that.
    QTest::newRow("standing at the end keeps the last time")
        << QStringLiteral("H") << QList<qint64> { 0, 100, 200 } << qint64(321500);
}

void ScenarioLogTest::compressionKeepsTheFirstOfEachRun()
{
    QFETCH(QString, train);
    QFETCH(QList<qint64>, kept);
    QFETCH(qint64, lastTime);
    const TrainLog& log = lookups().trains.at(train.toStdString());
    QCOMPARE(times(log), kept);
    QCOMPARE(log.lastTimeMs(), lastTime);
}

// The lookup takes the latest sample strictly before t and falls back to the earliest one when
// there is none. It therefore has an answer for every t, including negative ones.
void ScenarioLogTest::sampleBefore_data()
{
    QTest::addColumn<QString>("train");
    QTest::addColumn<qint64>("t");
    QTest::addColumn<qint64>("sample");

    QTest::newRow("at 0: the earliest") << QStringLiteral("A") << qint64(0) << qint64(0);
    // Strictly before: at exactly 100 ms the sample at 100 does not count yet.
    QTest::newRow("on a sample: the one before") << QStringLiteral("A") << qint64(100) << qint64(0);
    QTest::newRow("between two") << QStringLiteral("A") << qint64(150) << qint64(100);
    QTest::newRow("after the last") << QStringLiteral("A") << qint64(250) << qint64(200);
    QTest::newRow("far after the last") << QStringLiteral("A") << qint64(999999) << qint64(200);
    QTest::newRow("before a late start") << QStringLiteral("B") << qint64(0) << qint64(31000);
    // The samples of the stop are gone, so the one at 50000 ms stands in for the whole time until
    // 80100 ms.
    QTest::newRow("during a stop") << QStringLiteral("C") << qint64(80050) << qint64(50000);
    QTest::newRow("before the clock's start") << QStringLiteral("F") << qint64(-50) << qint64(0);
    QTest::newRow("standing at the end") << QStringLiteral("H") << qint64(400000) << qint64(200);
}

void ScenarioLogTest::sampleBefore()
{
    QFETCH(QString, train);
    QFETCH(qint64, t);
    QFETCH(qint64, sample);
    QCOMPARE(lookups().trains.at(train.toStdString()).sampleBefore(t).timeMs, sample);
}

// Finds the sample from which wagons are placed on the segment behind the head. It is empty while
// the train is still on its first edge, whatever the time.
void ScenarioLogTest::lastSampleOnPreviousEdge()
{
    const TrainLog& oneEdge = lookups().trains.at("D");
    for (const qint64 t : { 0, 150, 250, 100000 })
        QVERIFY(!oneEdge.lastSampleOnPreviousEdge(t));

    const TrainLog& changes = lookups().trains.at("E");
    QVERIFY(!changes.lastSampleOnPreviousEdge(350));
    // At 550 ms the head is on edge 43, and the last kept sample on edge 42 is the one at 200 ms.
    const std::optional<LogSample> previous = changes.lastSampleOnPreviousEdge(550);
    QVERIFY(previous);
    QCOMPARE(previous->timeMs, std::int64_t(200));
    QCOMPARE(previous->edge, std::string("42"));
    QCOMPARE(previous->position, 0.3485);
    // The sample at 400 ms is the first on edge 43 and shown only after 400 ms.
    QVERIFY(!changes.lastSampleOnPreviousEdge(400));
    // One millisecond later the sample at 400 ms lies strictly before t, the head counts as being
    // on edge 43, and edge 42 becomes the previous one.
    QVERIFY(changes.lastSampleOnPreviousEdge(401));
}

// Times in the file are seconds from a base of 1000: 1000.1004 is 100.4 ms after it and rounds to
// 100, the same millisecond as 1000.1.
void ScenarioLogTest::timesRoundToMillisecondsAndTheFirstSampleWins()
{
    const TrainLog& log = lookups().trains.at("H");
    // 1000.1004 rounds onto the 100 ms of 1000.1, which came first; integer and text ids agree.
    QCOMPARE(log.samples()[1].timeMs, std::int64_t(100));
    // The two samples share a time, so the position tells which of them was kept.
    QCOMPARE(log.samples()[1].position, 0.1);
    for (const LogSample& sample : log.samples())
        QCOMPARE(sample.edge, std::string("44"));
}

// kind names the class of JSON exception expected, and text is a part of its message that tells
// the cause apart from others of the same class.
void ScenarioLogTest::brokenLogsFail_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("not JSON") << fixture("log-not-json.json") << QStringLiteral("parse")
                              << QString();
    QTest::newRow("document is an array")
        << fixture("log-document-array.json") << QStringLiteral("type")
        << QStringLiteral("type must be object, but is array");
    QTest::newRow("member is a number")
        << fixture("log-member-number.json") << QStringLiteral("type")
        << QStringLiteral("type must be array, but is number");
    QTest::newRow("member is an object")
        << fixture("log-member-object.json") << QStringLiteral("type")
        << QStringLiteral("type must be array, but is object");
    // A sample needs three elements; with two, reading the third at index 2 fails.
    QTest::newRow("sample of two elements")
        << fixture("log-short-sample.json") << QStringLiteral("range")
        << QStringLiteral("array index 2");
    QTest::newRow("time is text") << fixture("log-time-text.json") << QStringLiteral("type")
                                  << QStringLiteral("type must be number, but is string");
    QTest::newRow("position is a boolean")
        << fixture("log-position-boolean.json") << QStringLiteral("type")
        << QStringLiteral("type must be number, but is boolean");
    // Only the end of the message is compared, so the test leaves open which type the reader asks
    // for first.
    QTest::newRow("edge id is a fraction")
        << fixture("log-edge-float.json") << QStringLiteral("type")
        << QStringLiteral("but is number");
}

void ScenarioLogTest::brokenLogsFail()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // Stays empty if nothing is thrown, so a broken file that loads fails the comparison with
    // kind.
    QString thrown;
    QString what;
    try {
        // throwCause brings the JSON library's own exception out to the handlers below.
        throwCause([&] { loadScenarioLog(file); });
    } catch (const nlohmann::json::parse_error& error) {
        thrown = QStringLiteral("parse");
        what = QString::fromUtf8(error.what());
    } catch (const nlohmann::json::type_error& error) {
        thrown = QStringLiteral("type");
        what = QString::fromUtf8(error.what());
    } catch (const nlohmann::json::out_of_range& error) {
        thrown = QStringLiteral("range");
        what = QString::fromUtf8(error.what());
    }
    QCOMPARE(thrown, kind);
    QVERIFY2(what.contains(text), qPrintable(what));
}

// A file that cannot be opened is reported in the log first, and the failure itself then comes
// from parsing, which has no text to work on.
void ScenarioLogTest::missingLogLogsAndFailsToParse()
{
    // Has to exist before the loading starts, or the message would pass it by.
    LogCapture log;
    const QString path = QStringLiteral(":/data/overview/log_pos_missing.json");
    QVERIFY_EXCEPTION_THROWN(
        throwCause([&] { loadScenarioLog(path); }), nlohmann::json::parse_error);
    QCOMPARE(log.lines(),
        std::vector<std::string> { "[C] Can't open resource file: " + path.toStdString() });
}

// The texts start with a colon, because the test puts the file's path in front. In the second row,
// 0.2 exceeds the segment's length of 0.0904.
void ScenarioLogTest::checkedAgainstTheNetwork_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown segment")
        << fixture("log-unknown-segment.json")
        << QStringLiteral(": train 'HST 41.1' at 0 ms: segment '99' is not in the network");
    QTest::newRow("head beyond its segment's end")
        << fixture("log-beyond-segment-end.json")
        << QStringLiteral(": train 'HST 41.1' at 100 ms: position 0.200000 lies outside segment "
                          "'40' of length 0.0904");
}

void ScenarioLogTest::checkedAgainstTheNetwork()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    const ScenarioLog log = loadScenarioLog(file);
    try {
        checkScenarioLog(log, sharedNetwork(), file);
        // Reached when the check returns without throwing, which is the failure this test looks
        // for.
        QFAIL("A log that does not fit the network was accepted.");
    } catch (const frw::io::DataError& error) {
        const QString what = QString::fromUtf8(error.what());
        // Comparing from the start of the message makes sure that the file is named first,
        // followed by train, time and reason.
        QVERIFY2(what.startsWith(file + text), qPrintable(what));
    }
}

void ScenarioLogTest::numbersReadAlikeInEveryLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("German: decimal comma") << QByteArray("de_DE.UTF-8");
    QTest::newRow("Turkish") << QByteArray("tr_TR.UTF-8");
}

// The application object sets the process's locale from the environment while the logs may be
// read on another thread: a decimal comma arriving midway must not cut their numbers short.
void ScenarioLogTest::numbersReadAlikeInEveryLocale()
{
    QFETCH(QByteArray, locale);
    const QString path = QStringLiteral(":/data/overview/log_pos_single.json");
    // The reference is read before this test touches the locale.
    const ScenarioLog classic = loadScenarioLog(path);
    // setlocale() returns null for a locale that is not installed; going on would test nothing.
    QVERIFY2(std::setlocale(LC_ALL, locale.constData()),
        "locale missing: scripts/install-dependencies.sh generates it");

    // The launch policy is needed: a deferred task would never report ready, and the loop below
    // would not end.
    auto reading = std::async(std::launch::async, [&path] { return loadScenarioLog(path); });
    while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // Switches back and forth while the other thread reads, so that a change can fall in the
        // middle of a number.
        std::setlocale(LC_ALL, "C");
        std::setlocale(LC_ALL, locale.constData());
    }
    // The locale belongs to the whole process, so it is set back before get(), which could throw,
    // and before the next row starts.
    std::setlocale(LC_ALL, "C");
    const ScenarioLog local = reading.get();
    // The count comes first because a missing sample is easier to understand than two differing
    // digests.
    QCOMPARE(sampleCount(local), sampleCount(classic));
    QCOMPARE(sampleDigest(local), sampleDigest(classic));
}

// Loaded once for the process on a thread of its own: every thread that asks meanwhile, and every
// later preload, gets the same logs.
void ScenarioLogTest::sharedLogs()
{
    // Held in an optional so that the test can end this preload midway, while the process goes on.
    std::optional<ScenarioLogPreload> preload(std::in_place);
    std::vector<std::future<const ScenarioLog*>> askers;
    // Started on threads of their own, so they may ask while the preload is still at work, as the
    // main thread does below.
    for (int i = 0; i < 4; ++i)
        askers.push_back(std::async(std::launch::async, [] { return &scenarioLog(0); }));
    const ScenarioLog* base = &scenarioLog(0);
    for (auto& asker : askers)
        QCOMPARE(asker.get(), base);
    // The logs have to outlive the object that loaded them, and the second preload must neither
    // load them anew nor move them.
    preload.reset();
    const ScenarioLogPreload again;
    QCOMPARE(&scenarioLog(0), base);
    // Different scenarios must give different logs, not the same one under several numbers.
    QVERIFY(&scenarioLog(1) != base);
    QVERIFY(&scenarioLog(2) != &scenarioLog(1));
    QCOMPARE(base->trains.size(), std::size_t(6));
    // 3 is the first number past the end, and 255 the largest that fits in eight bits.
    QVERIFY_EXCEPTION_THROWN(scenarioLog(3), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(scenarioLog(255), std::out_of_range);
}

// Supplies a main() with a QCoreApplication; no test here needs a window or a child run.
QTEST_GUILESS_MAIN(ScenarioLogTest)
#include "tst_scenariolog.moc"
