#include "ExhibitOptions.h"

#include "Language.h"

#include <spdlog/spdlog.h>

namespace frw::utils {

ExhibitOptions ExhibitOptions::fromArguments(const QStringList& arguments)
{
    static const QString idleReset = QStringLiteral("--idle-reset=");
    static const QString language = QStringLiteral("--language=");
    ExhibitOptions options;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--hide-cursor")) {
            options.hideCursor = true;
        } else if (argument == QLatin1String("--full-screen")) {
            options.fullScreen = true;
        } else if (argument == QLatin1String("--story-pace")) {
            options.storyPace = true;
        } else if (argument.startsWith(language)) {
            const QString code = argument.mid(language.size());
            if (Language::isKnown(code))
                options.language = code;
            else
                spdlog::warn("Ignoring {}: expected de or en; the system locale decides.",
                    argument.toStdString());
        } else if (argument.startsWith(idleReset)) {
            bool isNumber = false;
            const int seconds = argument.mid(idleReset.size()).toInt(&isNumber);
            if (isNumber && seconds > 0 && seconds <= maxIdleResetSeconds)
                options.idleResetSeconds = seconds;
            else
                spdlog::warn("Ignoring {}: expected a whole number of seconds from 1 to {}.",
                    argument.toStdString(), maxIdleResetSeconds);
        }
    }
    return options;
}

} // namespace frw::utils
