#pragma once

namespace frw::startup {

/** Starts the demonstrator and runs it until its window closes; returns the process exit code. */
int run(int argc, char* argv[]);

/** Registers the bundle's fonts and makes every request for "Arial" find them where Arial is missing. */
void registerFonts();

} // namespace frw::startup
