#include "AllocatorTuning.h"

namespace frw::startup {

// The Windows heap serves large blocks from the system and returns them when freed already.
void returnLargeBlocksToTheSystem() { }

} // namespace frw::startup
