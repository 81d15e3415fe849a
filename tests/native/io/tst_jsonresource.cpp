/*
 * Checks how JSON resources are read: which texts the parser accepts, what a path that can't be
 * opened leads to, and whether decimals survive a change of locale. The strictness test is
 * data-driven, with file names supplying the expected outcome. The locale test changes state of
 * the whole process, so it puts the "C" locale back before it judges its result.
 */
#include "LogCapture.h"

#include "frw/io/ClassicNumbers.h"
#include "frw/io/ResourceFile.h"

#include <QDir>
#include <QtTest>

#include <atomic>
#include <clocale>
#include <future>

using frw::io::loadJsonResource;

class JsonResourceTest : public QObject {
    Q_OBJECT

private slots:
    void parsesStrictly_data();
    void parsesStrictly();
    void missingFileIsLoggedAndFailsToParse();
    void decimalPointHoldsWhileOtherThreadsAskForIt();
};

void JsonResourceTest::parsesStrictly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    const QDir cases(QStringLiteral(FRW_TEST_DATA "/jsontestsuite"));
    const auto files = cases.entryList({ QStringLiteral("y_*.json"), QStringLiteral("n_*.json") });
    // A wrong directory gives an empty list, not an error; this floor keeps the test from passing
    // on next to no cases.
    QVERIFY(files.size() > 250);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file))
            << cases.filePath(file) << file.startsWith(QLatin1Char('y'));
}

void JsonResourceTest::parsesStrictly()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    bool parsed = true;
    try {
        // Only exceptions of the JSON library count as a rejection; another type leaves the test
        // function and fails the row.
        loadJsonResource(path);
    } catch (const nlohmann::json::exception&) {
        parsed = false;
    }
    QCOMPARE(parsed, accepted);
}

void JsonResourceTest::missingFileIsLoggedAndFailsToParse()
{
    LogCapture log;
    QVERIFY_EXCEPTION_THROWN(
        loadJsonResource(QStringLiteral(":/data/missing.json")), nlohmann::json::parse_error);
    QCOMPARE(log.lines(),
        std::vector<std::string> { "[C] Can't open resource file: :/data/missing.json" });
}

// Libraries such as fontconfig ask for the decimal point under the process's locale on the user
// interface thread while the program's data is read on another; under a German locale that once
// left a parse with a decimal comma in about one of 200,000 reads.
void JsonResourceTest::decimalPointHoldsWhileOtherThreadsAskForIt()
{
    QVERIFY2(std::setlocale(LC_ALL, "de_DE.UTF-8"),
        "locale missing: scripts/install-dependencies.sh generates it");
    frw::io::useClassicNumbersInTheProcess();
    std::atomic<bool> reading { true };
    auto asking = std::async(std::launch::async, [&reading] {
        while (reading)
            static_cast<void>(std::localeconv());
    });
    // Failures are counted and compared after the loop. A QCOMPARE inside the lambda would return
    // from the lambda alone, and leaving the test early would wait forever on a thread whose flag
    // is still true.
    int cut = 0;
    for (int i = 0; i < 1000000; ++i)
        frw::io::withClassicNumbers([&cut] {
            if (nlohmann::json::parse("0.5").get<double>() != 0.5)
                ++cut;
        });
    // The flag has to fall before the wait, since the thread loops until it reads false.
    reading = false;
    asking.wait();
    std::setlocale(LC_ALL, "C");
    QCOMPARE(cut, 0);
}

QTEST_GUILESS_MAIN(JsonResourceTest)
#include "tst_jsonresource.moc"
