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
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (display.isEmpty())
            display = SingleInstance::xServer(qEnvironmentVariable("DISPLAY"));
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

QString SingleInstance::xServer(const QString& display)
{
    // [host]:number[.screen], the host empty or "unix" for the local socket; the screen is one of
    // the same server's.
    static const QRegularExpression form(QStringLiteral("^(?<host>.*):(?<number>\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch parts = form.match(display);
    if (!parts.hasMatch())
        return display;
    QString host = parts.captured(QStringLiteral("host"));
    if (host == QLatin1String("unix"))
        host.clear();
    QString number = parts.captured(QStringLiteral("number"));
    while (number.size() > 1 && number.startsWith(QLatin1Char('0')))
        number.remove(0, 1);
    return host + QLatin1Char(':') + number;
}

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
