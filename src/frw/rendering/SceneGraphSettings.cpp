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
    // once a first icon goes in. Pictures over half its side get a texture of their own size.
    setUnlessSet("QSG_ATLAS_WIDTH", "512");
    setUnlessSet("QSG_ATLAS_HEIGHT", "512");
}

} // namespace frw::rendering
