/*
 * Answers the scene's property from the namespace's free function itemSamples.
 */
#include "SceneRendering.h"

#include "SurfaceFormat.h"

namespace frw::rendering {

int SceneRendering::itemSamples() const { return rendering::itemSamples(); }

} // namespace frw::rendering
