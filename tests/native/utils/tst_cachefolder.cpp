/*
 * Tests where placeCaches() puts the caches and what it does when that folder cannot be written.
 * On success it returns the folder, publishes it in XDG_CACHE_HOME and stays silent; on failure it
 * returns an empty string, sets the three switches and logs one warning with the reason. The rows
 * choose the outcome by pointing two environment variables at good or bad places under a temporary
 * root. cleanup() also undoes the variables that placeCaches() itself sets.
 */
#include "LogCapture.h"

#include "frw/utils/CacheFolder.h"

#include <QtTest>

class CacheFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placesTheCaches_data();
    void placesTheCaches();

private:
    std::unique_ptr<QTemporaryDir> m_root;
};

// Setting these turns off the disk caches of QML, of Qt's shaders and of Mesa's shaders, so
// nothing tries to write to a folder that failed the check.
static const char* const switches[]
    = { "QML_DISABLE_DISK_CACHE", "QT_DISABLE_SHADER_DISK_CACHE", "MESA_SHADER_CACHE_DISABLE" };

void CacheFolderTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QFile plainFile(m_root->filePath(QStringLiteral("plain-file")));
    QVERIFY(plainFile.open(QIODevice::WriteOnly));
    // A disk that is full: every write to the probe fails for want of space.
    QVERIFY(QDir(m_root->path()).mkpath(QStringLiteral("full")));
    // The link has to carry the name of the file that placeCaches() writes as its trial. Opening
    // it leads to /dev/full, where a write fails with ENOSPC; that gives the reason expected in
    // the "full disk" row.
    QVERIFY(QFile::link(
        QStringLiteral("/dev/full"), m_root->filePath(QStringLiteral("full/.write-probe"))));
}

void CacheFolderTest::cleanup()
{
    for (const char* name : { "XDG_RUNTIME_DIR", "XDG_CACHE_HOME" })
        qunsetenv(name);
    // Switches left over from a failing row would make the next row pass or fail for the wrong
    // reason.
    for (const char* name : switches)
        qunsetenv(name);
}

void CacheFolderTest::placesTheCaches_data()
{
    // Folders relative to the test's root; an empty one is an unset variable.
    QTest::addColumn<QString>("runtimeFolder");
    QTest::addColumn<QString>("cacheHome");
    QTest::addColumn<QString>("caches");
    QTest::addColumn<QString>("why");

    // init() creates neither runtime nor home-cache, so the first two rows start without their
    // folder.
    QTest::newRow("runtime folder") << "runtime"
                                    << "home-cache"
                                    << "runtime/ferrowline-cache" << QString();
    QTest::newRow("no runtime folder: the platform's place") << ""
                                                             << "home-cache"
                                                             << "home-cache" << QString();
    // The runtime folder takes precedence even when it is unusable: home-cache would work here,
    // yet the row expects no folder at all.
    QTest::newRow("runtime folder is a file") << "plain-file"
                                              << "home-cache"
                                              << ""
                                              << "it cannot be created";
    QTest::newRow("home's cache folder cannot be made") << ""
                                                        << "plain-file/cache"
                                                        << ""
                                                        << "it cannot be created";
    QTest::newRow("full disk") << ""
                               << "full"
                               << ""
                               << "No space left on device";
}

void CacheFolderTest::placesTheCaches()
{
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, cacheHome);
    QFETCH(QString, caches);
    QFETCH(QString, why);
    if (!runtimeFolder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_root->filePath(runtimeFolder)));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root->filePath(cacheHome)));

    LogCapture log;
    const QString placed = frw::utils::placeCaches();
    QCOMPARE(placed, caches.isEmpty() ? QString() : m_root->filePath(caches));
    if (!caches.isEmpty()) {
        // Where every library in the process looks for its cache, and nothing else is left behind.
        QCOMPARE(qEnvironmentVariable("XDG_CACHE_HOME"), placed);
        // The hidden entries are listed because the trial file's name starts with a dot and would
        // otherwise go unnoticed.
        QCOMPARE(QDir(placed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        QVERIFY(log.lines().empty());
        for (const char* name : switches)
            QVERIFY2(!qEnvironmentVariableIsSet(name), name);
        return;
    }
    const std::vector<std::string> lines = log.lines();
    QCOMPARE(lines.size(), std::size_t(1));
    const std::string& line = lines.front();
    QVERIFY2(line.rfind("[W] Can't write the cache folder ", 0) == 0, line.c_str());
    // The folder's path differs from run to run, so the line is checked by its beginning and by
    // the reason that follows the path. For the full disk the text sought starts with ": No space
    // left on device. Scenes".
    QVERIFY2(line.find(": " + why.toStdString() + ". Scenes and shaders are compiled anew")
            != std::string::npos,
        line.c_str());
    for (const char* name : switches)
        QVERIFY2(qEnvironmentVariableIsSet(name), name);
}

QTEST_GUILESS_MAIN(CacheFolderTest)
#include "tst_cachefolder.moc"
