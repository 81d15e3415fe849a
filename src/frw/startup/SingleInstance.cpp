#include "SingleInstance.h"

#include <QDir>
#include <QRegularExpression>

namespace frw::startup {

namespace {

    /** One lock per user and display, so that separate screens may each run one. */
    QString lockPath()
    {
        QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
        display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
        const QString name = display.isEmpty() ? QStringLiteral("ferrowline.lock")
                                               : QStringLiteral("ferrowline-%1.lock").arg(display);
        return QDir(QDir::tempPath()).filePath(name);
    }

} // namespace

SingleInstance::SingleInstance()
    : m_lock(std::make_unique<QLockFile>(lockPath()))
{
    // Never time out a running instance's lock; a dead owner is detected by its process id.
    m_lock->setStaleLockTime(0);
}

bool SingleInstance::acquire() { return m_lock->tryLock(0); }

} // namespace frw::startup
