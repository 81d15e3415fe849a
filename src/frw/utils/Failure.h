#pragma once

#include <exception>
#include <string>

namespace frw::utils {

/** Logs an exception that ends the program at critical level; falls back to the standard error
 *  stream when the log itself fails. Returns the exit code, -1. */
int reportFailure(const std::exception& error);

/**
 * Ends the process at once with code after logging text at critical level. For failures inside
 * the scene engine, which cannot be unwound through safely: nothing is torn down, so no destructor
 * runs beside a live engine, and the log is flushed first.
 */
[[noreturn]] void endProgram(const std::string& text, int code = -1);

/** Ends the program with the exception's text alone as its critical line, and -1. */
[[noreturn]] void endProgram(const std::exception& error);

/** Runs call, which the scene engine made. An exception that escapes it ends the program with
 *  the critical line "<name>: <its text>" instead of unwinding through the engine. */
template <typename Call> void guardSceneCall(const char* name, Call&& call) noexcept
{
    try {
        call();
    } catch (const std::exception& error) {
        endProgram(std::string(name) + ": " + error.what());
    } catch (...) {
        endProgram(std::string(name) + ": an exception of unknown type");
    }
}

} // namespace frw::utils

/** A state that the checked data cannot reach: logged with the place in the source, then the
 *  program ends with status 1. */
#define FRW_UNREACHABLE_STATE()                                                                    \
    ::frw::utils::endProgram(std::string("TODO found in ") + __FILE__ + ":"                        \
            + std::to_string(__LINE__) + " TODO-Message: THIS SHOULDN'T HAPPEN!?",                 \
        1)
