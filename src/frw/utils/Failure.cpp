/*
 * Turns a fatal error into one critical log line and an exit code: reportFailure hands the code
 * back to its caller, while endProgram stops the process on the spot.
 */
#include "Failure.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace frw::utils {

namespace {

    void logCritical(const char* text)
    {
        try {
            spdlog::critical("{}", text);
        } catch (...) {
            std::cerr << "There seems to be an issue with logging via 'spdlog'. Logging with "
                         "'iostream' instead.\n"
                      << "The original error is:\n"
                      << text << std::endl;
        }
    }

} // namespace

int reportFailure(const std::exception& error)
{
    logCritical(error.what());
    return -1;
}

void endProgram(const std::string& text, int code)
{
    logCritical(text.c_str());
    spdlog::default_logger()->flush();
    // _Exit need not write out buffered C streams, so they are flushed here first.
    std::fflush(nullptr);
    std::_Exit(code);
}

void endProgram(const std::exception& error) { endProgram(error.what(), -1); }

} // namespace frw::utils
