#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>

/** The command line of the picture generators: options with a value, and named picture groups. */
namespace tools {

/** Draws one group of pictures into the folder it is given. */
using Group = std::function<void(const QString& folder)>;
using Groups = std::map<QString, Group>;

/** Removes `name value` from the arguments and returns the value; nothing when either is
    missing, so that a lone option is left to be reported as an unknown group. */
std::optional<QString> takeOption(QStringList& arguments, const QString& name);

/** Prints the usage lines and the names of the groups. */
void printUsage(const char* usage, const Groups& groups);

/**
 * Draws the named groups, or all of them when none is named, into folder and times each.
 * Returns 0, or 2 at the first unknown name; lets what a group throws pass.
 */
int drawGroups(const Groups& groups, QStringList names, const QString& folder);

/** The exit status of work, or 1 after printing what it throws. */
int reportingErrors(const std::function<int()>& work);

}
