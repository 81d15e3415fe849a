/*
 * Checks that FileReader returns a file's text unchanged, line ends included, and that a file it
 * can't open gives an empty string and one critical log line. The expected text is read separately
 * through QFile. A LogCapture has to exist before the read whose lines it is meant to hold.
 */
#include "LogCapture.h"

#include "frw/io/FileReader.h"
#include "frw/utils/AppInfo.h"

#include <QFile>
#include <QtTest>

using frw::io::FileReader;

class FileReaderTest : public QObject {
    Q_OBJECT

private slots:
    void returnsTheFileAsStored();
    void pathWithoutSlashNamesTheSameFile();
    void missingFileGivesEmptyTextAndOneCriticalLine_data();
    void missingFileGivesEmptyTextAndOneCriticalLine();
    void appInfoIsNeverWeb();
};

void FileReaderTest::returnsTheFileAsStored()
{
    const QString path = QStringLiteral(FRW_TEST_DATA "/utf8-crlf.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Makes sure the file still has its CRLF line ends; if they had been converted on disk, the
    // test would prove nothing about them.
    QVERIFY(bytes.contains("\r\n"));

    const QString text = FileReader().readFile(path);
    QCOMPARE(text, QString::fromUtf8(bytes));
    // An en dash and an ö, both several bytes long in UTF-8, would come out as other characters if
    // the bytes were read as Latin-1.
    QVERIFY(text.contains(QChar(0x2013)));
    QVERIFY(text.contains(QChar(0x00F6)));
    QVERIFY(text.contains(QStringLiteral("\r\n")));
}

void FileReaderTest::pathWithoutSlashNamesTheSameFile()
{
    LogCapture log;
    const QString withSlash = FileReader().readFile(QStringLiteral(":/data/legal.html"));
    QVERIFY(!withSlash.isEmpty());
    QCOMPARE(FileReader().readFile(QStringLiteral(":data/legal.html")), withSlash);
    QVERIFY(log.lines().empty());
}

void FileReaderTest::missingFileGivesEmptyTextAndOneCriticalLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("not in the bundle") << QStringLiteral(":/gui/missing.html");
    QTest::newRow("bundle path written without slash") << QStringLiteral(":gui/missing.qml");
    QTest::newRow("outside the bundle") << QStringLiteral("/nonexistent/legal.html");
}

void FileReaderTest::missingFileGivesEmptyTextAndOneCriticalLine()
{
    QFETCH(QString, path);
    LogCapture log;
    QCOMPARE(FileReader().readFile(path), QString());
    // The message repeats the path as the caller wrote it: ":gui/missing.qml" is logged without an
    // added slash.
    QCOMPARE(log.lines(),
        std::vector<std::string> { "[C] Can't open resource file: " + path.toStdString() });
}

void FileReaderTest::appInfoIsNeverWeb()
{
    const frw::utils::AppInfo info;
    QVERIFY(!info.isWeb());
    QVERIFY(!info.isWeb());
}

QTEST_GUILESS_MAIN(FileReaderTest)
#include "tst_filereader.moc"
