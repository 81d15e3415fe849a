/*
 * Chooses the window's sample count according to what draws it. surfaceFormat probes OpenGL
 * through a temporary offscreen context, lets the scene graph settings react to the renderer
 * found, and only then fills in the format.
 */
#include "SurfaceFormat.h"

#include "SceneGraphSettings.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <spdlog/spdlog.h>

namespace frw::rendering {

namespace {
    constexpr int hardwareSamples = 8;
}

bool isSoftwareRenderer(const QString& name)
{
    // Mesa's rasterisers and the renderers Windows falls back to without a driver.
    static const char* const names[] = { "llvmpipe", "softpipe", "swrast", "Software Rasterizer",
        "Microsoft Basic Render", "GDI Generic", "SwiftShader" };
    for (const char* software : names) {
        // A match anywhere in the name counts, whatever its case, since drivers put further
        // details around it.
        if (name.contains(QLatin1String(software), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Renderer probeRenderer()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    // glGetString needs the context to be current, so the name is read and copied before
    // doneCurrent.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    Renderer renderer;
    renderer.name = QString::fromUtf8(name ? name : "");
    renderer.software = isSoftwareRenderer(renderer.name);
    context.doneCurrent();
    return renderer;
}

int windowSamples(const Renderer& renderer, const utils::ExhibitOptions& options)
{
    // Zero is a choice too and turns multisampling off on any renderer; a negative value leaves it
    // to the renderer, giving 0 in software and 8 otherwise.
    if (options.samples >= 0)
        return options.samples;
    return renderer.software ? 0 : hardwareSamples;
}

QSurfaceFormat surfaceFormat(const utils::ExhibitOptions& options)
{
    const Renderer renderer = probeRenderer();
    if (renderer.software)
        spdlog::info("Software renderer: {}.", renderer.name.toStdString());
    applySceneGraphSettings(renderer);
    QSurfaceFormat format;
    format.setSamples(windowSamples(renderer, options));
    return format;
}

} // namespace frw::rendering
