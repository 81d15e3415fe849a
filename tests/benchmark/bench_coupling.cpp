// Times the Coupling page in a real window: building the page, decoding its pictures, one picture
// update, and the frame intervals and run-loop firings through a whole run at speed 100, with the
// process's memory along the way. Prints figures and judges nothing; run it on a display of its
// own, e.g. DISPLAY=:NN bench_coupling [width height].
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <malloc.h>
#include <iterator>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace {

void printFigures(const char* what, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%-44s no samples\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double value : values)
        sum += value;
    const auto at = [&values](double fraction) {
        return values[std::min(values.size() - 1, static_cast<size_t>(fraction * values.size()))];
    };
    std::printf("%-44s n %5zu  mean %7.3f  median %7.3f  p95 %7.3f  max %7.3f ms\n", what,
        values.size(), sum / values.size(), at(0.5), at(0.95), values.back());
}

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

/** Resident and peak resident memory of this process in MiB, from /proc. */
std::pair<double, double> memory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return { 0, 0 };
    const QString text = QString::fromLatin1(status.readAll());
    const auto kib = [&text](const char* key) {
        const QRegularExpression pattern(QLatin1String(key) + QStringLiteral(":\\s+(\\d+) kB"));
        return pattern.match(text).captured(1).toDouble() / 1024;
    };
    return { kib("VmRSS"), kib("VmHWM") };
}

void printMemory(const char* when)
{
    const auto [resident, peak] = memory();
    std::printf("memory %-37s resident %7.1f MiB  peak %7.1f MiB\n", when, resident, peak);
}

/** Frame swaps and the start of each frame's synchronisation, taken on the render thread. The
 *  window draws only when something changed, so the interval between frames follows the page's
 *  refreshes; the time from synchronising to the swap is what one frame costs. */
class FrameRecorder {
public:
    explicit FrameRecorder(QQuickWindow* window)
    {
        clock.start();
        swapped = QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { record(swaps); },
            Qt::DirectConnection);
        synchronizing = QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [this] { record(starts); },
            Qt::DirectConnection);
    }

    ~FrameRecorder()
    {
        QObject::disconnect(swapped);
        QObject::disconnect(synchronizing);
    }

    qint64 now() const { return clock.nsecsElapsed(); }

    void print(qint64 from, qint64 to)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<double> intervals;
        std::vector<double> frameTimes;
        for (size_t i = 1; i < swaps.size(); ++i) {
            if (swaps[i - 1] >= from && swaps[i] <= to)
                intervals.push_back((swaps[i] - swaps[i - 1]) / 1e6);
        }
        for (qint64 swap : swaps) {
            const auto began = std::upper_bound(starts.begin(), starts.end(), swap);
            if (swap >= from && swap <= to && began != starts.begin())
                frameTimes.push_back((swap - *(began - 1)) / 1e6);
        }
        printFigures("  frame interval", intervals);
        printFigures("  synchronising and drawing one frame", frameTimes);
    }

private:
    void record(std::vector<qint64>& into)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        into.push_back(clock.nsecsElapsed());
    }

    QElapsedTimer clock;
    std::mutex mutex;
    std::vector<qint64> swaps;
    std::vector<qint64> starts;
    QMetaObject::Connection swapped;
    QMetaObject::Connection synchronizing;
};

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
    return page->findChild<QObject*>(QString::fromLatin1(train))->property("trackPositionMeter").toDouble();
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
        pictures.insert(source.fileName() + QStringLiteral(" at %1 x %2").arg(size.width()).arg(size.height()));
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

/** Runs the event loop for the given time. Unlike QTest::qWait, which sleeps 10 ms between its
 *  rounds of events, this leaves the run loop's timer its own pace. */
void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "1");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    const int width = arguments.size() > 2 ? arguments.at(1).toInt() : 1600;
    const int height = arguments.size() > 2 ? arguments.at(2).toInt() : 900;

    frw::startup::registerFonts();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 14));
    frw::registerTypes();
    QSurfaceFormat format;
    format.setSamples(8);
    QSurfaceFormat::setDefaultFormat(format);

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    window->showNormal();
    window->setGeometry(0, 0, width, height);
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    QTest::qWait(500);
    printMemory("with the first page");

    // The page's own share: the first page goes, its freed memory is handed back, and the peak
    // is counted afresh from here.
    auto* loader = window->findChild<QObject*>(QStringLiteral("pageLoader"));
    loader->setProperty("source", QUrl());
    QTest::qWait(500);
    malloc_trim(0);
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) {
        clearRefs.write("5");
        clearRefs.close();
    }
    printMemory("without a page");
    QElapsedTimer building;
    building.start();
    loader->setProperty("source", QUrl(QStringLiteral("qrc:/gui/coupling.qml")));
    auto* page = qvariant_cast<QObject*>(loader->property("item"));
    if (!page)
        return 1;
    const double built = milliseconds(building);
    if (!QTest::qWaitFor([page] { return allPicturesReady(page); }, 30000))
        std::printf("pictures still loading after 30 s\n");
    const double decoded = milliseconds(building);
    std::printf("Coupling at %dx%d, render loop %s, graphics %s\n", window->width(), window->height(),
        qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData(),
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "OpenGL");
    std::printf("page built in %.1f ms, all pictures decoded after %.1f ms\n", built, decoded);
    printPictures(page);
    runFor(1000);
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
    runFor(3000);
    std::printf("speed 0 for 3 s: %d firings (%.1f per second)\n", firings.count, firings.count / 3.0);
    printFigures("  firing interval", firings.intervals);
    frames.print(start, frames.now());

    // What a frame of the page costs at all: the unchanged page redrawn as fast as it goes.
    {
        QTimer redraw;
        redraw.setInterval(1);
        QObject::connect(&redraw, &QTimer::timeout, window, &QQuickWindow::update);
        start = frames.now();
        redraw.start();
        runFor(2000);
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
        runFor(2000);
        const bool finished = loop->property("wait").toInt() > 0;
        std::printf("run at speed 100, %3d-%3d s: %d firings (%.1f per second), map scale %.4f, "
                    "leaders at %.0f and %.0f m, followers at %.0f and %.0f m%s\n",
            stretch * 2, stretch * 2 + 2, firings.count, firings.count / 2.0,
            map->property("scale").toDouble(), position(page, "mctsTrainB"), position(page, "vctsTrainB"),
            position(page, "mctsTrainA"), position(page, "vctsTrainA"), finished ? ", finished" : "");
        printFigures("  firing interval", firings.intervals);
        frames.print(start, frames.now());
        if (finished)
            break;
    }
    printMemory("after the run");
    return 0;
}

#include "bench_coupling.moc"
