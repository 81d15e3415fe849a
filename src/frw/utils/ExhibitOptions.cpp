/*
 * Turns the command line into ExhibitOptions in one pass from left to right. Plain flags only ever
 * switch something on. An option with a value is checked first and then goes to take() or
 * refuse(), which share a record of the last accepted argument per option so that their warnings
 * can name it. Whatever matches no branch ends in warnUnknown(). A bad argument costs a warning
 * and never stops the start: its field keeps the default or the earlier accepted value.
 */
#include "ExhibitOptions.h"

#include "Language.h"

#include <spdlog/spdlog.h>

#include <QHash>

namespace frw::utils {

namespace {

    // Each prefix serves three ends: recognising the argument, cutting off its value, and as the
    // option's key in the record of accepted arguments. The equals sign belongs to it, so
    // "--samples 4" is not recognised.
    const QString idleResetPrefix = QStringLiteral("--idle-reset=");
    const QString languagePrefix = QStringLiteral("--language=");
    const QString samplesPrefix = QStringLiteral("--samples=");

    /** Every option as a technician would write it, for naming the one a misspelt argument meant.
     */
    const QStringList& knownOptions()
    {
        // SECONDS, de|en and N are shown to the reader only; looseName() cuts them off with the
        // equals sign before comparing.
        static const QStringList options { QStringLiteral("--full-screen"),
            QStringLiteral("--hide-cursor"), QStringLiteral("--kiosk"),
            idleResetPrefix + QStringLiteral("SECONDS"), languagePrefix + QStringLiteral("de|en"),
            samplesPrefix + QStringLiteral("N"), QStringLiteral("--diagnostics") };
        return options;
    }

    /** An option's name without dashes, underscores, case or value, so that --Idle_Reset 90 and
     * --idle-reset=90 compare equal. */
    QString looseName(const QString& argument)
    {
        // "--Idle_Reset=90" loses its value, becomes "--idle_reset" and ends as "idlereset", the
        // same as the known option.
        QString name = argument.section(QLatin1Char('='), 0, 0).toLower();
        name.remove(QLatin1Char('-'));
        name.remove(QLatin1Char('_'));
        return name;
    }

    void warnUnknown(const QString& argument)
    {
        const QString loose = looseName(argument);
        for (const QString& option : knownOptions()) {
            // An argument such as "--" or "=5" has nothing left after loosening and must not be
            // matched to an option.
            if (!loose.isEmpty() && looseName(option) == loose) {
                spdlog::warn(
                    "Ignoring {}: did you mean {}?", argument.toStdString(), option.toStdString());
                return;
            }
        }
        spdlog::warn("Ignoring {}: not an option of this program.", argument.toStdString());
    }

} // namespace

ExhibitOptions ExhibitOptions::fromArguments(const QStringList& arguments)
{
    ExhibitOptions options;
    // The argument that set each value option, to name it when a later one replaces it.
    QHash<QString, QString> taken;
    // Called after a value was accepted. With "--samples=2 --samples=4" the later one counts and
    // the log says that it replaces the earlier; repeating the very same argument stays silent.
    const auto take = [&taken](const QString& option, const QString& argument) {
        const QString earlier = taken.value(option);
        if (!earlier.isEmpty() && earlier != argument)
            spdlog::warn(
                "{} replaces the earlier {}.", argument.toStdString(), earlier.toStdString());
        taken.insert(option, argument);
    };
    // Leaves the options and the record untouched. After "--samples=2", a "--samples=x" is ignored
    // and the log says that "--samples=2" stays; the otherwise text is used only when no earlier
    // argument was accepted.
    const auto refuse = [&taken](const QString& option, const QString& argument,
                            const std::string& expected, const char* otherwise) {
        const QString earlier = taken.value(option);
        if (earlier.isEmpty())
            spdlog::warn(
                "Ignoring {}: expected {}{}.", argument.toStdString(), expected, otherwise);
        else
            spdlog::warn("Ignoring {}: expected {}; {} stays.", argument.toStdString(), expected,
                earlier.toStdString());
    };
    // The first entry is the program's own name.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--hide-cursor")) {
            options.hideCursor = true;
        } else if (argument == QLatin1String("--full-screen")) {
            options.fullScreen = true;
        } else if (argument == QLatin1String("--story-pace")) {
            options.storyPace = true;
        } else if (argument == QLatin1String("--kiosk")) {
            options.kiosk = true;
            // Kiosk mode implies the full screen, wherever the two flags stand, since no branch
            // switches either off again.
            options.fullScreen = true;
        } else if (argument == QLatin1String("--diagnostics")) {
            options.diagnostics = true;
        } else if (argument.startsWith(samplesPrefix)) {
            bool isNumber = false;
            // toInt() reports failure for an empty value, for trailing letters as in "4x" and for
            // a number too large for an int, so all of these are refused below.
            const int count = argument.mid(samplesPrefix.size()).toInt(&isNumber);
            // Zero is a valid answer here, unlike for the idle time below, which starts at 1.
            if (isNumber && count >= 0 && count <= maxSamples) {
                options.samples = count;
                take(samplesPrefix, argument);
            } else {
                refuse(samplesPrefix, argument,
                    fmt::format("a whole number of samples from 0 to {}", maxSamples), "");
            }
        } else if (argument.startsWith(languagePrefix)) {
            const QString code = argument.mid(languagePrefix.size());
            // Checked before it is stored, so options.language only ever receives a code that
            // Language knows.
            if (Language::isKnown(code)) {
                options.language = code;
                take(languagePrefix, argument);
            } else {
                refuse(languagePrefix, argument, "de or en", "; the system locale decides");
            }
        } else if (argument.startsWith(idleResetPrefix)) {
            bool isNumber = false;
            const int seconds = argument.mid(idleResetPrefix.size()).toInt(&isNumber);
            if (isNumber && seconds > 0 && seconds <= maxIdleResetSeconds) {
                options.idleResetSeconds = seconds;
                take(idleResetPrefix, argument);
            } else {
                refuse(idleResetPrefix, argument,
                    fmt::format("a whole number of seconds from 1 to {}", maxIdleResetSeconds), "");
            }
        } else {
            // A value typed after a space arrives as an argument of its own: "--idle-reset 90"
            // brings a suggestion for the first part and a plain "not an option" for "90".
            warnUnknown(argument);
        }
    }
    return options;
}

} // namespace frw::utils
