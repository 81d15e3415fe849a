/*
 * Checks how many samples a window gets, how long a frame waits for the display's refresh, and
 * which environment variables the scene graph settings leave behind. Each check is a table: the
 * slot ending in _data fills the rows, and the slot of the same name runs once per row. The first
 * two compare returned values, while the last reads its result back from the process environment,
 * which outlives a row and so has to be cleared first.
 */
#include "frw/rendering/FramePacer.h"
#include "frw/rendering/SceneGraphSettings.h"
#include "frw/rendering/SurfaceFormat.h"

#include <QtTest>

using frw::rendering::FramePacer;
using frw::rendering::Renderer;

class RenderingTest : public QObject {
    Q_OBJECT

private slots:
    void samplesFollowTheRenderer_data();
    void samplesFollowTheRenderer();
    void framesWaitForTheNextRefresh_data();
    void framesWaitForTheNextRefresh();
    void softwareKeepsTexturesSmall_data();
    void softwareKeepsTexturesSmall();
};

void RenderingTest::samplesFollowTheRenderer_data()
{
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("software");
    QTest::addColumn<int>("samples");

    QTest::newRow("llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << -1 << true << 0;
    QTest::newRow("softpipe") << "softpipe" << -1 << true << 0;
    QTest::newRow("Windows without a driver") << "GDI Generic" << -1 << true << 0;
    QTest::newRow("Windows basic renderer") << "Microsoft Basic Render Driver" << -1 << true << 0;
    QTest::newRow("a graphics card")
        << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << -1 << false << 8;
    QTest::newRow("a card's name with 'pipe' in it")
        << "NVIDIA GeForce RTX 3060/PCIe/SSE2" << -1 << false << 8;
    // An option of -1 leaves the choice to the renderer. Any other value here wins over it, in
    // both directions: 4 samples in software, 0 on a card.
    QTest::newRow("the option in software") << "llvmpipe" << 4 << true << 4;
    QTest::newRow("the option on a card") << "AMD Radeon RX 6600" << 0 << false << 0;
    QTest::newRow("no OpenGL at all") << "" << -1 << false << 8;
}

void RenderingTest::samplesFollowTheRenderer()
{
    QFETCH(QString, renderer);
    QFETCH(int, option);
    QFETCH(bool, software);
    QFETCH(int, samples);

    QCOMPARE(frw::rendering::isSoftwareRenderer(renderer), software);
    frw::utils::ExhibitOptions options;
    options.samples = option;
    // The renderer is built with the flag the row expects, so a wrong answer from
    // isSoftwareRenderer cannot distort this comparison.
    QCOMPARE(frw::rendering::windowSamples(Renderer { renderer, software }, options), samples);
}

void RenderingTest::framesWaitForTheNextRefresh_data()
{
    QTest::addColumn<qint64>("previousStart");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("wait");

    // Times are in nanoseconds, so this is one millisecond.
    constexpr qint64 ms = 1'000'000;
    // Refresh every 16 ms throughout.
    QTest::newRow("the first frame goes at once") << qint64(-1) << 5 * ms << qint64(0);
    // The refresh after 100 ms falls at 100 + 16 = 116 ms, and 116 - 104 leaves 12 ms.
    QTest::newRow("a frame 4 ms after the last waits for the refresh")
        << 100 * ms << 104 * ms << 12 * ms;
    QTest::newRow("after a slow frame, at once") << 100 * ms << 130 * ms << qint64(0);
    // This frame comes at 115.8 ms, 0.2 ms early. So small a rest must count as none, or the frame
    // would be held back a second time.
    QTest::newRow("a frame a swap that waited for the display let go goes at once")
        << 100 * ms << 116 * ms - 200'000 << qint64(0);
    QTest::newRow("exactly one refresh later") << 100 * ms << 116 * ms << qint64(0);
}

void RenderingTest::framesWaitForTheNextRefresh()
{
    QFETCH(qint64, previousStart);
    QFETCH(qint64, now);
    QFETCH(qint64, wait);
    QCOMPARE(FramePacer::waitBeforeFrame(previousStart, now, 16'000'000), wait);
}

void RenderingTest::softwareKeepsTexturesSmall_data()
{
    QTest::addColumn<bool>("software");
    QTest::addColumn<QByteArray>("atlasHeightBefore");
    QTest::addColumn<QByteArray>("atlasHeight");
    QTest::addColumn<bool>("glyphCacheCopy");

    QTest::newRow("in software") << true << QByteArray() << QByteArray("1024") << true;
    QTest::newRow("on a graphics card") << false << QByteArray() << QByteArray() << false;
    QTest::newRow("the environment's own atlas wins")
        << true << QByteArray("4096") << QByteArray("4096") << true;
}

void RenderingTest::softwareKeepsTexturesSmall()
{
    QFETCH(bool, software);
    QFETCH(QByteArray, atlasHeightBefore);
    QFETCH(QByteArray, atlasHeight);
    QFETCH(bool, glyphCacheCopy);

    // Without this, the variables set for one row would look like the environment's own in the
    // next.
    for (const char* name :
        { "QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT", "QML_USE_GLYPHCACHE_WORKAROUND" })
        qunsetenv(name);
    if (!atlasHeightBefore.isEmpty())
        qputenv("QSG_ATLAS_HEIGHT", atlasHeightBefore);
    // The name stays llvmpipe even in the graphics card row, so the flag alone must decide.
    frw::rendering::applySceneGraphSettings(Renderer { QStringLiteral("llvmpipe"), software });
    QCOMPARE(qgetenv("QSG_ATLAS_HEIGHT"), atlasHeight);
    QCOMPARE(qEnvironmentVariableIsSet("QML_USE_GLYPHCACHE_WORKAROUND"), glyphCacheCopy);
}

QTEST_GUILESS_MAIN(RenderingTest)
#include "tst_rendering.moc"
