#pragma once

namespace frw::startup {

/** Makes the default logger write to the console through the platform's colour sink, thread-safe,
 * colours where the output is a terminal or console. */
void useConsoleLog();

} // namespace frw::startup
