/*
 * Helpers for the generators' main functions: takeOption strips options from the arguments,
 * drawGroups runs the groups named by the rest, and reportingErrors wraps that work to turn
 * exceptions into an exit status.
 */
#include "common/CommandLine.h"

#include <QElapsedTimer>

#include <cstdio>
#include <exception>

namespace tools {

std::optional<QString> takeOption(QStringList& arguments, const QString& name)
{
    const int at = arguments.indexOf(name);
    // A name in last place has no value, so the list stays untouched.
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    const QString value = arguments.at(at + 1);
    arguments.erase(arguments.begin() + at, arguments.begin() + at + 2);
    return value;
}

void printUsage(const char* usage, const Groups& groups)
{
    std::printf("%s\ngroups:", usage);
    for (const auto& entry : groups)
        std::printf(" %s", qPrintable(entry.first));
    std::printf("\n");
}

int drawGroups(const Groups& groups, QStringList names, const QString& folder)
{
    // names is a copy, so filling it leaves the caller's list empty.
    if (names.isEmpty())
        for (const auto& entry : groups)
            names << entry.first;
    for (const QString& name : names) {
        const auto found = groups.find(name);
        if (found == groups.end()) {
            std::fprintf(stderr, "unknown group %s\n", qPrintable(name));
            // Names are checked one at a time, so groups listed before the unknown one have
            // already been drawn.
            return 2;
        }
        QElapsedTimer timer;
        timer.start();
        found->second(folder);
        std::printf("%s: %.1f s\n", qPrintable(name), timer.elapsed() / 1000.0);
    }
    return 0;
}

int reportingErrors(const std::function<int()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}
