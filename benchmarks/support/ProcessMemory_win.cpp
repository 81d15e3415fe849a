#include "ProcessMemory.h"

#include <malloc.h>

#include <windows.h>
#include <psapi.h>

namespace frw::bench {

ProcessMemory ProcessMemory::now()
{
    PROCESS_MEMORY_COUNTERS counters {};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    constexpr double mebibyte = 1024.0 * 1024.0;
    return { counters.WorkingSetSize / mebibyte, counters.PeakWorkingSetSize / mebibyte };
}

void ProcessMemory::trimHeap() { _heapmin(); }

// Windows counts one peak for the whole process: the peaks printed here are never reset.
void ProcessMemory::resetPeak() { }

} // namespace frw::bench
