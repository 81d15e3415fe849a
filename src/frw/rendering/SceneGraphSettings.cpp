#include "SceneGraphSettings.h"

#include "SurfaceFormat.h"

#include <QtGlobal>

namespace frw::rendering {

namespace {

    void setUnlessSet(const char* name, const QByteArray& value)
    {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, value);
    }

} // namespace

void applySceneGraphSettings(const Renderer& renderer)
{
    if (!renderer.software)
        return;
    // The blit shader each glyph cache compiles when it first grows cost a page's first frame
    // 20 to 45 ms in llvmpipe; the copy it keeps instead is a byte per glyph pixel.
    setUnlessSet("QML_USE_GLYPHCACHE_WORKAROUND", "1");
    // Qt sizes the atlas after the window, 2048 x 2048 at 1920 x 1080: 16 MiB, all of it resident
    // once a first icon goes in. Half of it still takes the pages' tiles of up to 1024 pixels,
    // which drew slower as textures of their own.
    setUnlessSet("QSG_ATLAS_WIDTH", "2048");
    setUnlessSet("QSG_ATLAS_HEIGHT", "1024");
}

} // namespace frw::rendering
