/*
 * Writes each fuzzer input to a file and has loadScenarioLog parse it.
 */
#include "FuzzLoader.h"

#include "frw/views/overview/ScenarioLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return loadFuzzInput(
        data, size, [](const QString& path) { frw::overview::loadScenarioLog(path); });
}
