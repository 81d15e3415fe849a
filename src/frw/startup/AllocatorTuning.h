#pragma once

namespace frw::startup {

/** Takes large blocks (decoded pictures, textures, decoder buffers) straight from the system and
 * gives them back when freed, so that a closed page's pictures leave nothing resident behind. */
void returnLargeBlocksToTheSystem();

} // namespace frw::startup
