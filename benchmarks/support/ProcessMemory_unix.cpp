/*
 * Reads and resets the process's memory figures through Linux's /proc and glibc's heap call.
 */
#include "ProcessMemory.h"

#include <fstream>
#include <malloc.h>
#include <string>

namespace frw::bench {

ProcessMemory ProcessMemory::now()
{
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel reports kB: "VmRSS: 20480 kB" becomes 20 MiB. A figure whose line is not
        // found stays 0.
        if (line.rfind("VmRSS:", 0) == 0)
            memory.resident = std::stod(line.substr(6)) / 1024;
        else if (line.rfind("VmHWM:", 0) == 0)
            memory.peak = std::stod(line.substr(6)) / 1024;
    }
    return memory;
}

void ProcessMemory::trimHeap() { malloc_trim(0); }

void ProcessMemory::resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace frw::bench
