#pragma once

#include "frw/utils/ExhibitOptions.h"

#include <exception>

namespace frw::startup {

/** Starts the demonstrator and runs it until its window closes; returns the process exit code. */
int run(int argc, char* argv[]);

/** Hides the mouse cursor everywhere, the scenes' own cursor shapes included, when the options ask
 * for it. */
void applyCursorOption(const utils::ExhibitOptions& options);

/** Registers the bundle's fonts and makes every request for "Arial" find them where Arial is
 * missing. */
void registerFonts();

} // namespace frw::startup
