#pragma once

#include <QLockFile>

#include <memory>

namespace frw::startup {

/** Keeps a second demonstrator from starting on the same display while one runs. */
class SingleInstance {
public:
    SingleInstance();

    /** True when no other instance holds the display; a lock left by a crashed one is taken over.
     */
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace frw::startup
