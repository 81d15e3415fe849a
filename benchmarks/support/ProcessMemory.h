#pragma once

namespace frw::bench {

/** This process's memory as the system counts it (/proc/self/status, or the working set on
 * Windows), in MiB. */
struct ProcessMemory {
    double resident = 0; // VmRSS
    double peak = 0; // VmHWM: the highest resident size since start or since resetPeak()

    static ProcessMemory now();
    /** Hands freed heap back to the system, so that resident memory shows what is still in use. */
    static void trimHeap();
    /** Starts counting the peak afresh from the current resident size. */
    static void resetPeak();
};

/** Prints one line: when, then the resident and the peak size. */
void printMemory(const char* when);

} // namespace frw::bench
