#pragma once

#include "frw/utils/ExhibitOptions.h"

#include <exception>

namespace frw::startup {

/** Starts the demonstrator and runs it until its window closes; returns the process exit code. */
int run(int argc, char* argv[]);

/** Hides the mouse cursor everywhere, the scenes' own cursor shapes included, when the options ask
 * for it. */
void applyCursorOption(const utils::ExhibitOptions& options);

/** Takes large blocks (decoded pictures, textures, decoder buffers) straight from the system and
 * gives them back when freed, so that a closed page's pictures leave nothing resident behind. */
void returnLargeBlocksToTheSystem();

/** Registers the bundle's fonts and makes every request for "Arial" find them where Arial is
 * missing. */
void registerFonts();

} // namespace frw::startup
