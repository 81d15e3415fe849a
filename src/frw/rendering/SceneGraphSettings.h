#pragma once

namespace frw::rendering {

struct Renderer;

/**
 * Tells the scene graph, through its environment, how to keep textures where the renderer draws on
 * the processor: there every texture takes the process's own memory and every shader is compiled
 * on the processor. A glyph cache then grows by uploading its copy again instead of drawing with
 * a shader of its own, and the texture atlas is half the size Qt gives it for a full-screen
 * window. On a graphics card nothing changes. Settings already in the environment win.
 * Call before the first window.
 */
void applySceneGraphSettings(const Renderer& renderer);

} // namespace frw::rendering
