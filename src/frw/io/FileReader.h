#pragma once

#include <QObject>
#include <QString>

namespace frw::io {

/** Lets scenes read a file of the bundle as text. */
class FileReader : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /** The whole file decoded as UTF-8, line ends as stored; the empty text when it cannot be
     * opened. */
    Q_INVOKABLE QString readFile(const QString& fileName) const;
};

} // namespace frw::io
