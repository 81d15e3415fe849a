#include "Failure.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace frw::utils {

int reportFailure(const std::exception& error)
{
    try {
        spdlog::critical("{}", error.what());
    } catch (...) {
        std::cerr << "There seems to be an issue with logging via 'spdlog'. Logging with "
                     "'iostream' instead.\n"
                  << "The original error is:\n"
                  << error.what() << std::endl;
    }
    return -1;
}

void endProgram(const std::exception& error)
{
    const int code = reportFailure(error);
    spdlog::default_logger()->flush();
    std::fflush(nullptr);
    // Nothing is torn down: the scene engine is midway through building a page.
    std::_Exit(code);
}

} // namespace frw::utils
