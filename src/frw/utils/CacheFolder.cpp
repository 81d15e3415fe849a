/*
 * Chooses one cache folder, tries it with a real write, and tells the libraries the outcome
 * through environment variables. They read these when they set up their caches, so a later call
 * would come too late for them.
 */
#include "CacheFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <spdlog/spdlog.h>

namespace frw::utils {

namespace {

    /** Why the folder cannot hold a cache, or the empty text when it can: a read-only or full
     * disk shows only when a file is written. */
    QString whyNotWritable(const QString& folder)
    {
        // Also succeeds when the folder exists already.
        if (!QDir().mkpath(folder))
            return QStringLiteral("it cannot be created");
        QFile probe(QDir(folder).filePath(QStringLiteral(".write-probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return probe.errorString();
        // An empty file can often still be created on a full disk, so a whole block is written,
        // and flushed because QFile would otherwise just buffer it.
        const QByteArray block(4096, '\0');
        const bool written = probe.write(block) == block.size() && probe.flush();
        // Taken before close() and remove(), which reset the file's error.
        const QString error = probe.errorString();
        probe.close();
        probe.remove();
        return written ? QString() : error;
    }

} // namespace

QString placeCaches()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString folder = runtime.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        : QDir(runtime).filePath(QStringLiteral("ferrowline-cache"));
    const QString why = whyNotWritable(folder);
    if (why.isEmpty()) {
        // Needed only for the runtime folder, as /run/user/1000/ferrowline-cache for
        // /run/user/1000; the other choice is the platform's own default.
        if (!runtime.isEmpty())
            qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
        return folder;
    }
    spdlog::warn("Can't write the cache folder {}: {}. Scenes and shaders are compiled anew on "
                 "every start.",
        folder.toStdString(), why.toStdString());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_DISABLE_SHADER_DISK_CACHE", "1");
    qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    return {};
}

} // namespace frw::utils
