// Times the Coupling page in a real window: building the page, decoding its pictures, one picture
// update, and the frame intervals and run-loop firings through a whole run at speed 100, with the
// process's memory along the way. Prints figures and judges nothing; run it on a display of its
// own, e.g. DISPLAY=:NN bench_coupling [width height].
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/ProcessMemory.h"
#include "../support/ProgramWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <vector>

using namespace frw::bench;

namespace {

/** Counts the firings of the run loop and keeps the time between them. */
class Firings : public QObject {
    Q_OBJECT

public:
    int count = 0;
    std::vector<double> intervals;

    void reset()
    {
        count = 0;
        intervals.clear();
        clock.invalidate();
    }

public slots:
    void add()
    {
        ++count;
        if (clock.isValid())
            intervals.push_back(milliseconds(clock));
        clock.start();
    }

private:
    QElapsedTimer clock;
};

double position(QObject* page, const char* train)
{
    return page->findChild<QObject*>(QString::fromLatin1(train))
        ->property("trackPositionMeter")
        .toDouble();
}

/** Every item below the given one, in the visual tree. */
void collectItems(QQuickItem* item, std::vector<QQuickItem*>& into)
{
    for (QQuickItem* child : item->childItems()) {
        into.push_back(child);
        collectItems(child, into);
    }
}

std::vector<QQuickItem*> images(QObject* page)
{
    std::vector<QQuickItem*> all;
    collectItems(qobject_cast<QQuickItem*>(page), all);
    std::vector<QQuickItem*> found;
    std::copy_if(all.begin(), all.end(), std::back_inserter(found),
        [](QQuickItem* item) { return item->inherits("QQuickImage"); });
    return found;
}

/** Images of the page, and how many distinct pictures at which decoded sizes they ask for. */
void printPictures(QObject* page)
{
    int tiles = 0;
    int ready = 0;
    std::set<QString> pictures;
    for (auto* item : images(page)) {
        const QUrl source = item->property("source").toUrl();
        if (source.isEmpty() || !source.path().contains(QLatin1String("/top-down/")))
            continue;
        ++tiles;
        if (item->property("status").toInt() == 1)
            ++ready;
        const QSize size = item->property("sourceSize").toSize();
        pictures.insert(
            source.fileName() + QStringLiteral(" at %1 x %2").arg(size.width()).arg(size.height()));
    }
    std::printf("%d top-down images (%d ready), %zu distinct pictures and sizes:\n", tiles, ready,
        pictures.size());
    for (const QString& picture : pictures)
        std::printf("  %s\n", qPrintable(picture));
}

bool allPicturesReady(QObject* page)
{
    for (auto* item : images(page)) {
        if (item->property("status").toInt() == 2)
            return false; // still loading
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    const QSize size = ProgramWindow::requestedSize(arguments);

    ProgramWindow program;
    if (!program.show(size.width(), size.height()))
        return 1;
    QQuickWindow* window = program.window();
    QTest::qWait(500);
    printMemory("with the first page");

    // The page's own share: the first page goes, its freed memory is handed back, and the peak
    // is counted afresh from here.
    program.closePage();
    QTest::qWait(500);
    ProcessMemory::trimHeap();
    ProcessMemory::resetPeak();
    printMemory("without a page");
    QElapsedTimer building;
    building.start();
    QObject* page = program.openPage(QStringLiteral("coupling.qml"));
    if (!page)
        return 1;
    const double built = milliseconds(building);
    if (!QTest::qWaitFor([page] { return allPicturesReady(page); }, 30000))
        std::printf("pictures still loading after 30 s\n");
    const double decoded = milliseconds(building);
    std::printf("Coupling at %dx%d, render loop %s, graphics %s\n", window->width(),
        window->height(),
        qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData(),
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                     : "OpenGL");
    std::printf("page built in %.1f ms, all pictures decoded after %.1f ms\n", built, decoded);
    printPictures(page);
    runEventsFor(1000);
    printMemory("with the page shown");

    std::vector<double> updates;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(page, "update");
        updates.push_back(milliseconds(timer));
    }
    printFigures("one picture update (positions, bindings)", updates);

    QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("description")), "close");
    QObject* loop = page->findChild<QObject*>(QStringLiteral("simLoop"));
    QObject* timeRow = page->findChild<QObject*>(QStringLiteral("timeRow"));
    QObject* map = page->findChild<QObject*>(QStringLiteral("trackMap"));
    Firings firings;
    QObject::connect(loop, SIGNAL(triggered()), &firings, SLOT(add()));
    FrameRecorder frames(window);

    // Speed 0: the picture is refreshed, nothing moves.
    timeRow->setProperty("speed", 0);
    qint64 start = frames.now();
    firings.reset();
    runEventsFor(3000);
    std::printf(
        "speed 0 for 3 s: %d firings (%.1f per second)\n", firings.count, firings.count / 3.0);
    printFigures("  firing interval", firings.intervals);
    frames.print(start, frames.now());

    // What a frame of the page costs at all: the unchanged page redrawn as fast as it goes.
    {
        QTimer redraw;
        redraw.setInterval(1);
        QObject::connect(&redraw, &QTimer::timeout, window, &QQuickWindow::update);
        start = frames.now();
        redraw.start();
        runEventsFor(2000);
        redraw.stop();
        std::printf("redrawing the unchanged page for 2 s:\n");
        frames.print(start, frames.now());
    }

    // A whole run at speed 100, in stretches of two seconds.
    QMetaObject::invokeMethod(page, "restart");
    timeRow->setProperty("speed", 100);
    for (int stretch = 0; stretch < 60; ++stretch) {
        start = frames.now();
        firings.reset();
        runEventsFor(2000);
        const bool finished = loop->property("wait").toInt() > 0;
        std::printf("run at speed 100, %3d-%3d s: %d firings (%.1f per second), map scale %.4f, "
                    "leaders at %.0f and %.0f m, followers at %.0f and %.0f m%s\n",
            stretch * 2, stretch * 2 + 2, firings.count, firings.count / 2.0,
            map->property("scale").toDouble(), position(page, "mctsLeaderTrain"),
            position(page, "vctsLeaderTrain"), position(page, "mctsFollowerTrain"),
            position(page, "vctsFollowerTrain"), finished ? ", finished" : "");
        printFigures("  firing interval", firings.intervals);
        frames.print(start, frames.now());
        if (finished)
            break;
    }
    printMemory("after the run");
    return 0;
}

#include "bench_coupling.moc"
