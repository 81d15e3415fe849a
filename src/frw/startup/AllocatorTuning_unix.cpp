#include "AllocatorTuning.h"

#include <malloc.h>

namespace frw::startup {

void returnLargeBlocksToTheSystem()
{
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, and
    // keep the next pictures in its per-thread heaps for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

} // namespace frw::startup
