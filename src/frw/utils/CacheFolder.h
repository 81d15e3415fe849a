#pragma once

#include <QString>

namespace frw::utils {

/** Points the caches of the scene engine, the shader compilers and the font library at the user's
 * runtime folder, which lasts the session and keeps the home folder untouched; without one they
 * stay where the platform puts them. When the chosen folder cannot be written, logs one warning and
 * switches the caches off, so that nothing fails halfway. Call before the application object
 * exists. Returns the folder, or the empty text when the caches are off. */
QString placeCaches();

} // namespace frw::utils
