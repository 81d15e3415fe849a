#pragma once

#include <QStringList>

namespace frw::bench {

/** A timing harness's command line: its positional arguments, with the program's name first, and
 *  its options "--name" or "--name=value"; an option no harness knows names a page to measure. */
class HarnessArguments {
public:
    explicit HarnessArguments(const QStringList& arguments);

    const QStringList& positional() const { return m_positional; }
    /** The value of "--name=value", or the fallback without one. */
    QString value(const QString& name, const QString& fallback = {}) const;
    bool has(const QString& name) const;
    /** The options other than the ones named: the pages to measure, every page when empty. */
    QStringList pagesBesides(const QStringList& known) const;

private:
    QStringList m_positional;
    QStringList m_options; // without their "--"
};

} // namespace frw::bench
