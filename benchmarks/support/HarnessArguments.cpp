/*
 * Sorts a command line into positional arguments and options by their leading dashes, then answers
 * lookups from the two lists.
 */
#include "HarnessArguments.h"

namespace frw::bench {

HarnessArguments::HarnessArguments(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("--")))
            m_options << argument.mid(2);
        else
            m_positional << argument;
    }
}

QString HarnessArguments::value(const QString& name, const QString& fallback) const
{
    // The "=" keeps "page" from matching "pages=3"; the first match wins.
    const QString prefix = name + QLatin1Char('=');
    for (const QString& option : m_options) {
        if (option.startsWith(prefix))
            return option.mid(prefix.size());
    }
    return fallback;
}

// Compares the whole option, so one given as "name=value" is not found by its name alone.
bool HarnessArguments::has(const QString& name) const { return m_options.contains(name); }

QStringList HarnessArguments::pagesBesides(const QStringList& known) const
{
    QStringList pages;
    for (const QString& option : m_options) {
        if (!known.contains(option.section(QLatin1Char('='), 0, 0)))
            pages << option;
    }
    return pages;
}

} // namespace frw::bench
