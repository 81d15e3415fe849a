#pragma once

#include "frw/utils/ExhibitOptions.h"

namespace frw::startup {

/** Lets the framework's debug messages into the log when the option or the framework's own
 * logging variables ask for them, and with the option turns on the scene graph's info and frame
 * timing; the log stays at info otherwise. */
void applyDiagnosticsOption(const utils::ExhibitOptions& options);

} // namespace frw::startup
