// Times the overview page in a real window: decoding the map picture, one replay step with all
// its wagon bindings, and the frame intervals while the replay runs at speeds 5 and 100. Prints
// figures and judges nothing; run it on a display of its own, e.g.
// DISPLAY=:NN bench_overview_frames [width height [samples [hidden...]]]
// where samples overrides the program's 8 multisamples and each hidden part (picture, tracks,
// nodes, stations, wagons, panels) is left out, to see what a frame's time goes to.
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSurfaceFormat>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// Picks an existing value without interpolating: of 10 values, 0.5 gives index 5, and of 250
// values, 0.99 gives index 247. The min() keeps a fraction of 1 inside the vector. The values must
// be in ascending order and not empty, as size() - 1 would wrap around at zero.
double percentile(const std::vector<double>& sorted, double fraction)
{
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * sorted.size()))];
}

// Takes its own copy, because the percentiles and the maximum at the back need sorted values while
// the caller's order stays as it was. The empty case returns early, before the division by the
// size and the percentile lookup.
void printFigures(const char* what, std::vector<double> values)
{
    if (values.empty()) {
        std::printf("%-40s no samples\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (double value : values)
        sum += value;
    std::printf("%-40s n %5zu  mean %7.2f  p50 %7.2f  p99 %7.2f  max %7.2f ms\n", what, values.size(),
        sum / values.size(), percentile(values, 0.5), percentile(values, 0.99), values.back());
}

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

/** Frame swaps and the start of each frame's synchronisation; both arrive on the render thread. */
class FrameRecorder {
public:
    explicit FrameRecorder(QQuickWindow* window)
    {
        // Started before the connections are made, since record() reads this clock from the first
        // signal on.
        clock.start();
        // A direct connection stamps the time on the emitting thread; a queued one would measure
        // when the receiving thread got round to the event.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window, [this] { record(swaps); }, Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::beforeSynchronizing, window, [this] { record(starts); },
            Qt::DirectConnection);
    }

    qint64 now() const { return clock.nsecsElapsed(); }

    // Evaluates the frames between two readings of now(). An interval counts only when both of its
    // swaps lie in that span, so a frame gap reaching across either end is left out.
    void print(qint64 from, qint64 to)
    {
        // Held for the whole evaluation, because record() may append to both vectors from the
        // render thread and move their storage.
        const std::lock_guard<std::mutex> lock(mutex);
        std::vector<double> intervals;
        std::vector<double> costs;
        for (size_t i = 1; i < swaps.size(); ++i) {
            if (swaps[i - 1] >= from && swaps[i] <= to)
                intervals.push_back((swaps[i] - swaps[i - 1]) / 1e6);
        }
        for (qint64 swap : swaps) {
            // Finds the first start after the swap and steps back one, to the latest start at or
            // before it. With starts at 10 and 26 ms, a swap at 30 ms costs 4 ms. Both vectors
            // grow in clock order, which the binary search needs; a swap with no earlier start is
            // skipped.
            const auto began = std::upper_bound(starts.begin(), starts.end(), swap);
            if (swap >= from && swap <= to && began != starts.begin())
                costs.push_back((swap - *(began - 1)) / 1e6);
        }
        printFigures("  frame interval", intervals);
        printFigures("  synchronising and drawing a frame", costs);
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
};

/** Counts the model's update() signals: one per timer tick of the page. */
class Ticks : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    void add() { ++count; }
};

// Searches the visual tree depth first, the item itself before its children, and returns the first
// match or null. The test is a plain function pointer, so a lambda passed here cannot capture
// anything.
QQuickItem* findItem(QQuickItem* item, bool (*test)(QQuickItem*))
{
    if (test(item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, test))
            return found;
    }
    return nullptr;
}

/** Leaves out parts of the page: the map picture, one of the map's four layers, or the panels. */
void hide(QQuickItem* page, QQuickItem* picture, const QStringList& parts)
{
    // The order must match that of the map's child items, because a name's position serves as the
    // child's index: "stations" is at 2 and hides the third view.
    const QStringList layers = { QStringLiteral("nodes"), QStringLiteral("tracks"),
        QStringLiteral("stations"), QStringLiteral("wagons") };
    const QList<QQuickItem*> views = picture->parentItem()->childItems().value(1)->childItems();
    for (const QString& part : parts) {
        if (part == QLatin1String("picture"))
            picture->setOpacity(0);
        else if (layers.contains(part))
            views.value(layers.indexOf(part))->setVisible(false);
        else if (part == QLatin1String("panels")) {
            // The child that has a touchMap property stays visible; its siblings are hidden.
            for (QQuickItem* child : page->childItems()) {
                if (!child->property("touchMap").isValid())
                    child->setVisible(false);
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The scaling settings have to be in place before the application object is constructed, which
    // is when Qt reads them.
    qputenv("QT_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
    QApplication application(argc, argv);
    // Line buffering lets each figure appear as it is printed, even when the output goes to a pipe
    // or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = QCoreApplication::arguments();
    // Width and height count only as a pair: a lone width leaves the window at 1600 x 900.
    const int width = arguments.size() > 2 ? arguments.at(1).toInt() : 1600;
    const int height = arguments.size() > 2 ? arguments.at(2).toInt() : 900;
    const int samples = arguments.size() > 3 ? arguments.at(3).toInt() : 8;
    const QStringList hidden = arguments.mid(4);

    frw::startup::registerFonts();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 14));
    frw::registerTypes();
    QSurfaceFormat format;
    format.setSamples(samples);
    // Must come before the engine loads the window, which takes its sample count from the default
    // format.
    QSurfaceFormat::setDefaultFormat(format);

    // One timer serves both figures below, so the time until the picture is ready includes the
    // time to build the window and page.
    QElapsedTimer building;
    building.start();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    const double built = milliseconds(building);
    window->showNormal();
    window->setGeometry(0, 0, width, height);
    auto* loader = window->findChild<QObject*>(QStringLiteral("pageLoader"));
    auto* page = qvariant_cast<QQuickItem*>(loader->property("item"));
    QObject* model = page ? qvariant_cast<QObject*>(page->property("overviewModel")) : nullptr;
    if (!model)
        return 1;
    QQuickItem* picture = findItem(page, [](QQuickItem* item) {
        return item->inherits("QQuickImage")
            && item->property("source").toUrl().path().endsWith(QLatin1String("germany-grey.webp"));
    });
    QQuickItem* busy = findItem(page, [](QQuickItem* item) { return item->inherits("QQuickBusyIndicator"); });
    // Sampled before the waits below let events run, as the picture may be ready afterwards.
    // Status 1 is the Image type's Ready.
    const bool busyWhileLoading = busy && busy->property("running").toBool()
        && picture->property("status").toInt() != 1;
    if (!QTest::qWaitFor([picture] { return picture->property("status").toInt() == 1; }, 30000))
        std::printf("map picture still loading after 30 s\n");
    const double decoded = milliseconds(building);
    if (!QTest::qWaitForWindowExposed(window))
        return 1;
    std::printf("Overview at %dx%d, render loop %s, graphics %s\n", window->width(), window->height(),
        qgetenv("QSG_RENDER_LOOP").isEmpty() ? "default" : qgetenv("QSG_RENDER_LOOP").constData(),
        window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                      : "OpenGL");
    std::printf("main window and page built in %.1f ms, map picture ready after %.1f ms, busy "
                "indicator running meanwhile: %s\n",
        built, decoded, busyWhileLoading ? "yes" : "no");

    QMetaObject::invokeMethod(page->findChild<QObject*>(QStringLiteral("scenarioDescription")), "close");
    hide(page, picture, hidden);
    // Prints the sample count the window reports, which can differ from the one requested.
    std::printf("multisamples %d, left out: %s\n", window->format().samples(),
        hidden.isEmpty() ? "nothing" : qPrintable(hidden.join(QLatin1String(", "))));
    QObject* speedSlider = page->findChild<QObject*>(QStringLiteral("speedSlider"));
    QTest::qWait(1000);

    // One replay step as the timer makes it, with every wagon delegate re-reading its position.
    std::vector<double> steps;
    speedSlider->setProperty("current", 100);
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Model and caller share a thread, so the call returns only after the step and its
        // directly connected handlers have run. The event loop gets no turn between steps, which
        // keeps drawing out of the figure.
        QMetaObject::invokeMethod(model, "simulate", Q_ARG(int, 8));
        steps.push_back(milliseconds(timer));
    }
    printFigures("one replay step at speed 100", steps);

    // Created after the steps above, so its vectors hold only frames from the replay phase.
    FrameRecorder frames(window);
    Ticks ticks;
    // The model is known here only as a QObject, so the signal is looked up by its signature at
    // run time.
    QObject::connect(model, SIGNAL(update()), &ticks, SLOT(add()));
    for (int speed : { 5, 100 }) {
        speedSlider->setProperty("current", speed);
        // Lets the new speed settle before the starting values are read.
        QTest::qWait(500);
        const int seconds = 10;
        const int firstTime = model->property("simulationTime").toInt();
        // The tick count, the replay time and the frame span all start here, so the figures
        // describe the same stretch; 250 ticks in 10 s would print as 25.0 per second.
        ticks.count = 0;
        const qint64 start = frames.now();
        QTest::qWait(seconds * 1000);
        std::printf("speed %d for %d s: %d timer ticks (%.1f per second), replay advanced %d s\n", speed,
            seconds, ticks.count, ticks.count / double(seconds),
            model->property("simulationTime").toInt() - firstTime);
        frames.print(start, frames.now());
    }
    return 0;
}

#include "bench_overview_frames.moc"
