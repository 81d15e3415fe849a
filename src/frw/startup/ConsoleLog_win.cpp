#include "ConsoleLog.h"

#include <spdlog/sinks/wincolor_sink.h>
#include <spdlog/spdlog.h>

namespace frw::startup {

void useConsoleLog()
{
    // Colours only on a console; written plain into a redirected file or pipe.
    spdlog::set_default_logger(std::make_shared<spdlog::logger>(
        "", std::make_shared<spdlog::sinks::wincolor_stdout_sink_mt>()));
}

} // namespace frw::startup
