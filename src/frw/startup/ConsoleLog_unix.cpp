/*
 * Replaces spdlog's default logger with an unnamed one on standard output, coloured only on a
 * terminal.
 */
#include "ConsoleLog.h"

#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/spdlog.h>

namespace frw::startup {

void useConsoleLog()
{
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::ansicolor_stdout_sink_mt>()));
}

} // namespace frw::startup
