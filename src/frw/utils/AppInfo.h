#pragma once

#include <QObject>

namespace frw::utils {

/** Tells scenes about the platform they run on. */
class AppInfo : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /** True only in a web-browser build, where scenes hide their cursor areas. */
    Q_INVOKABLE bool isWeb() const;
};

} // namespace frw::utils
