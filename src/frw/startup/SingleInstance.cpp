#include "SingleInstance.h"

#include "LockFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <spdlog/spdlog.h>

namespace frw::startup {

namespace {

    /** One lock per display, so that separate screens may each run one. */
    QString lockName()
    {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
        display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
        return display.isEmpty() ? QStringLiteral("ferrowline.lock")
                                 : QStringLiteral("ferrowline-%1.lock").arg(display);
    }

    /** What an operator can mend, as far as the folder tells. */
    const char* whyNotLocked(const QString& folder, QLockFile::LockError error)
    {
        const QFileInfo info(folder);
        if (!info.exists())
            return "its folder does not exist";
        if (!info.isDir())
            return "its folder is a file";
        if (error == QLockFile::PermissionError)
            return "its folder cannot be written";
        return "the file cannot be created";
    }

} // namespace

SingleInstance::SingleInstance()
    : m_path(QDir(lockFolder()).filePath(lockName()))
    , m_lock(std::make_unique<QLockFile>(m_path))
{
    // Never time out a running instance's lock; a dead owner is detected by its process id.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire()
{
    if (m_lock->tryLock(0))
        return true;
    const QLockFile::LockError error = m_lock->error();
    if (error == QLockFile::LockFailedError)
        return false;
    spdlog::warn("Can't take the single-instance lock {}: {}. Starting anyway.",
        m_path.toStdString(), whyNotLocked(QFileInfo(m_path).path(), error));
    return true;
}

} // namespace frw::startup
