#pragma once

#include <QString>

namespace frw::startup {

/** The folder of the single-instance lock: the user's own, which no other user can fill or lock
 * down. */
QString lockFolder();

} // namespace frw::startup
