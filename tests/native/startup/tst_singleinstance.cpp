/*
 * Tests that a second start is refused while the first instance holds its lock, and that the
 * program still starts when no lock can be taken. init() builds a fresh folder tree and sets a
 * known display; the tests point environment variables into that tree and then create
 * SingleInstance objects. The environment belongs to the whole process, so the variables must be
 * set before acquire() is called, and cleanup() removes the folder variables again. LogCapture
 * shows whether a warning was written.
 */
#include "LogCapture.h"

#include "frw/startup/SingleInstance.h"

#include <QtTest>

using frw::startup::SingleInstance;

// The variables that name the user's lock folder and the temporary folder on this platform.
#ifdef Q_OS_WIN
static const char* const userFolderVariable = "LOCALAPPDATA";
static const char* const tempFolderVariable = "TMP";
#else
static const char* const userFolderVariable = "XDG_RUNTIME_DIR";
static const char* const tempFolderVariable = "TMPDIR";
#endif

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lockFolder_data();
    void lockFolder();
    void secondInstanceIsRefusedUntilTheFirstEnds();
    void oneInstancePerXServer_data();
    void oneInstancePerXServer();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

void SingleInstanceTest::init()
{
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its tree, so no
    // lock file carries over from the test before.
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("runtime")));
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("temp")));
    QFile plainFile(m_root->filePath(QStringLiteral("plain-file")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    // The expected lock files end in _7 because DISPLAY is :7. oneInstancePerXServer() changes
    // DISPLAY, so it has to be set anew before each test.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DISPLAY", ":7");
}

void SingleInstanceTest::cleanup()
{
    qunsetenv(userFolderVariable);
    // On Unix, QTemporaryDir in init() builds on TMPDIR. Left at plain-file by the last row of
    // lockFolder(), it would keep the next root from being created.
    qunsetenv(tempFolderVariable);
}

void SingleInstanceTest::lockFolder_data()
{
    // Folders relative to the test's own root; an empty runtime folder is an unset variable.
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<QString>("tempFolder");
    QTest::addColumn<QString>("lockFile");
    QTest::addColumn<int>("warnings");

    QTest::newRow("runtime folder") << "runtime"
                                    << "temp"
                                    << "runtime/ferrowline-_7.lock" << 0;
    QTest::newRow("no runtime folder: the temporary folder") << ""
                                                             << "temp"
                                                             << "temp/ferrowline-_7.lock" << 0;
    // A runtime folder that is named but absent still brings the warning, although temp exists and
    // could hold a lock.
    QTest::newRow("runtime folder missing") << "runtime/missing"
                                            << "temp"
                                            << "" << 1;
    QTest::newRow("temporary folder is a file") << ""
                                                << "plain-file"
                                                << "" << 1;
}

void SingleInstanceTest::lockFolder()
{
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, tempFolder);
    QFETCH(QString, lockFile);
    QFETCH(int, warnings);
    if (!runtimeFolder.isEmpty())
        qputenv(userFolderVariable, QDir::toNativeSeparators(m_root->filePath(runtimeFolder)).toUtf8());
    qputenv(tempFolderVariable, QDir::toNativeSeparators(m_root->filePath(tempFolder)).toUtf8());

    LogCapture log;
    SingleInstance instance;
    // This must hold in the rows with a warning too: a lock that cannot be created does not stop
    // the program from starting.
    QVERIFY(instance.acquire());
    if (!lockFile.isEmpty())
        QVERIFY(QFileInfo::exists(m_root->filePath(lockFile)));
    QCOMPARE(int(log.lines().size()), warnings);
    for (const std::string& line : log.lines())
        QVERIFY2(line.rfind("[W] Can't take the single-instance lock ", 0) == 0, line.c_str());
}

void SingleInstanceTest::secondInstanceIsRefusedUntilTheFirstEnds()
{
    qputenv(userFolderVariable, QDir::toNativeSeparators(m_root->filePath(QStringLiteral("runtime"))).toUtf8());
    LogCapture log;
    {
        SingleInstance first;
        QVERIFY(first.acquire());
        SingleInstance second;
        QVERIFY(!second.acquire());
    }
    // Leaving the block destroyed second and then first. The lock is free again without an
    // explicit release, and the refused second has not disturbed it.
    SingleInstance next;
    QVERIFY(next.acquire());
    QVERIFY(log.lines().empty());
}

void SingleInstanceTest::oneInstancePerXServer_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("sameServer");

    QTest::newRow("same value") << ":72"
                                << ":72" << true;
    QTest::newRow("with the screen") << ":72"
                                     << ":72.0" << true;
    QTest::newRow("another screen of the server") << ":72.0"
                                                  << ":72.1" << true;
    QTest::newRow("local socket named") << ":72"
                                        << "unix:72" << true;
    QTest::newRow("local socket with the screen") << "unix:72.0"
                                                  << ":72" << true;
    QTest::newRow("leading zero") << ":072"
                                  << ":72" << true;
    QTest::newRow("another display") << ":72"
                                     << ":73" << false;
    // One number is the beginning of the other, so comparing displays by prefix would wrongly
    // refuse this pair.
    QTest::newRow("display 7 is not 72") << ":7"
                                         << ":72" << false;
    QTest::newRow("another host") << ":72"
                                  << "exhibit-2:72" << false;
    QTest::newRow("same host") << "exhibit-2:72"
                               << "exhibit-2:72.0" << true;
}

void SingleInstanceTest::oneInstancePerXServer()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, sameServer);
    qputenv("XDG_RUNTIME_DIR", m_root->filePath(QStringLiteral("runtime")).toUtf8());

    LogCapture log;
    qputenv("DISPLAY", first.toUtf8());
    SingleInstance running;
    QVERIFY(running.acquire());
    qputenv("DISPLAY", second.toUtf8());
    SingleInstance starting;
    // For :72 and :72.0 sameServer is true, so acquire() must return false; for :72 and :73 it
    // must return true.
    QCOMPARE(starting.acquire(), !sameServer);
    QVERIFY(log.lines().empty());
}

// Runs with a QCoreApplication, which opens no display, so DISPLAY can name servers that do not
// exist.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
