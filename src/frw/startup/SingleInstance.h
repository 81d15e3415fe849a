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

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace frw::startup
