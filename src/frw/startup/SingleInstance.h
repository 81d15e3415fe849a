#pragma once

#include <QLockFile>

#include <memory>

namespace frw::startup {

/** Keeps a second demonstrator from starting on the same display while one runs. */
class SingleInstance {
public:
    SingleInstance();

    /** False only while another instance holds the display; a lock left by a crashed one is taken
     * over. When no lock can be taken for another reason it logs why and answers true, since an
     * exhibit that cannot check must still start. */
    bool acquire();

    /** The X server a DISPLAY value names, as the server knows itself: ":72" for ":72", ":72.0"
     * and "unix:72"; a value of another form is returned as it is. */
    static QString xServer(const QString& display);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace frw::startup
