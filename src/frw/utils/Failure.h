#pragma once

#include <exception>

namespace frw::utils {

/** Logs an exception that ends the program at critical level; falls back to the standard error
 *  stream when the log itself fails. Returns the exit code, -1. */
int reportFailure(const std::exception& error);

/** Reports the exception and ends the process with -1 at once. For failures inside the scene
 *  engine, which cannot be unwound through safely. */
[[noreturn]] void endProgram(const std::exception& error);

} // namespace frw::utils
