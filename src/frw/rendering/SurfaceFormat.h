#pragma once

#include "frw/utils/ExhibitOptions.h"

#include <QString>
#include <QSurfaceFormat>

namespace frw::rendering {

/** The OpenGL implementation the program gets, as its own context names it. */
struct Renderer {
    QString name;
    bool software = false;
};

/** True for the implementations that rasterise on the processor. */
bool isSoftwareRenderer(const QString& name);

/** Asks a throwaway context, made before any window, what draws the program's frames. */
Renderer probeRenderer();

/** Multisampling pays on a graphics card; in software it costs every page two to three times its
 * frame time, so there the window draws without it. An exhibit option overrides both. */
int windowSamples(const Renderer& renderer, const utils::ExhibitOptions& options);

/** The format every scene window asks for: probes the renderer, logs a software one once, applies
 * its scene-graph settings and asks for its window samples. */
QSurfaceFormat surfaceFormat(const utils::ExhibitOptions& options);

} // namespace frw::rendering
