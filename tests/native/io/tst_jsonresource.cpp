/*
 * Runs loadJsonResource over a directory of sample files whose names say whether a strict parser
 * must accept them, and over a missing resource, which must be logged and then fail as a parse
 * error.
 */
#include "LogCapture.h"

#include "frw/io/ResourceFile.h"

#include <QDir>
#include <QtTest>

using frw::io::loadJsonResource;

class JsonResourceTest : public QObject {
    Q_OBJECT

private slots:
    void parsesStrictly_data();
    void parsesStrictly();
    void missingFileIsLoggedAndFailsToParse();
};

void JsonResourceTest::parsesStrictly_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    const QDir cases(QStringLiteral(FRW_TEST_DATA "/jsontestsuite"));
    const auto files = cases.entryList({ QStringLiteral("y_*.json"), QStringLiteral("n_*.json") });
    // entryList() gives an empty list for a missing directory, and the loop would then add no
    // rows; the minimum shows that the samples are really there.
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
        // A normal return means accepted. Only JSON exceptions count as a rejection; another kind
        // escapes and fails the test.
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

QTEST_GUILESS_MAIN(JsonResourceTest)
#include "tst_jsonresource.moc"
