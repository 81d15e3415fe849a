/*
 * Prints one reading of the process's memory, with the label padded so that successive lines
 * align.
 */
#include "ProcessMemory.h"

#include <cstdio>

namespace frw::bench {

void printMemory(const char* when)
{
    const ProcessMemory memory = ProcessMemory::now();
    std::printf(
        "memory %-37s resident %7.1f MiB  peak %7.1f MiB\n", when, memory.resident, memory.peak);
}

} // namespace frw::bench
