/*
 * Passes loadTrains the path of a file holding the fuzzer's raw bytes.
 */
#include "FuzzLoader.h"

#include "frw/views/overview/ReplayTrain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return loadFuzzInput(data, size, [](const QString& path) { frw::overview::loadTrains(path); });
}
