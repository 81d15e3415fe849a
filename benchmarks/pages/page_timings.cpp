// Times the program as a visitor meets it, in a real window: start-up to the first complete frame
// of the map, the time from a page button's click to that page's first complete frame, and every
// page's frame intervals and peak memory while its simulation runs at its highest speed; and the
// start-up and frame interval of a bare Qt Quick window, the floor under all of them. A frame is
// complete once every picture and loader of the page has finished loading.
// Prints readable lines and one "figure <name> <value>" line per figure; judges nothing.
//   bench_page_timings startup        the program, up to the map's first complete frame
//   bench_page_timings bare [s]       a bare window: its first frame, then s seconds of animation
//   bench_page_timings pages [s [page...]]  every page or the named ones, s seconds each (default
//   5)
// Times of the first frame are also printed on the monotonic clock ("first frame at"), so that
// whoever started the process can count from the moment it did.
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/PageList.h"
#include "../support/ProcessMemory.h"
#include "../support/ProgramWindow.h"

#include "frw/rendering/FramePacer.h"
#include "frw/rendering/SurfaceFormat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace frw::bench;

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;

// A page asks for no frame while nothing on it changes (a finished run held on screen, units
// standing at a station); a gap this long is such a pause, not a slow frame.
constexpr double IDLE_MS = 250;

void frameFigures(const std::string& name, const FrameRecorder& frames, qint64 from, qint64 to)
{
    std::vector<double> drawing;
    int pauses = 0;
    for (double interval : frames.intervals(from, to)) {
        if (interval < IDLE_MS)
            drawing.push_back(interval);
        else
            ++pauses;
    }
    const Figures intervals = Figures::of(drawing);
    const Figures costs = Figures::of(frames.frameCosts(from, to));
    std::printf("%s: %zu frames, interval p50 %.1f ms, p99 %.1f ms, max %.1f ms, %d pauses without "
                "a frame; one frame's work p50 %.1f ms, p99 %.1f ms\n",
        name.c_str(), intervals.count + 1, intervals.p50, intervals.p99, intervals.max, pauses,
        costs.p50, costs.p99);
    printFigure(name + ".interval.p50", intervals.p50);
    printFigure(name + ".interval.p99", intervals.p99);
    printFigure(name + ".interval.max", intervals.max);
    printFigure(name + ".pauses", pauses);
    printFigure(name + ".work.p50", costs.p50);
    printFigure(name + ".work.p99", costs.p99);
}

/** The display's facts: refresh interval and the renderer that draws the frames. */
void describeDisplay(QQuickWindow* window, const std::string& renderer)
{
    const double refresh = window->screen()->refreshRate();
    std::printf("%dx%d, %d samples, %s loop, renderer %s, display refresh %.1f Hz\n",
        window->width(), window->height(), window->format().samples(),
        qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP") ? "default"
                                                       : qgetenv("QSG_RENDER_LOOP").constData(),
        renderer.c_str(), refresh);
    printFigure("display.refresh_interval", 1000.0 / refresh);
}

/** Names the OpenGL renderer once its context is current on the render thread. */
class RendererName {
public:
    explicit RendererName(QQuickWindow* window)
    {
        QObject::connect(
            window, &QQuickWindow::beforeRendering, window,
            [this] {
                if (!m_name.empty())
                    return;
                if (auto* context = QOpenGLContext::currentContext())
                    m_name = reinterpret_cast<const char*>(
                        context->functions()->glGetString(GL_RENDERER));
                else
                    m_name = "software";
            },
            Qt::DirectConnection);
    }

    std::string name() const { return m_name.empty() ? "unknown" : m_name; }

private:
    std::string m_name;
};

void collectItems(QQuickItem* item, std::vector<QQuickItem*>& into)
{
    into.push_back(item);
    for (QQuickItem* child : item->childItems())
        collectItems(child, into);
}

/** No picture or loader of the page is still loading. */
bool complete(QQuickItem* page)
{
    if (!page)
        return false;
    std::vector<QQuickItem*> items;
    collectItems(page, items);
    for (QQuickItem* item : items) {
        if ((item->inherits("QQuickImageBase") || item->inherits("QQuickLoader"))
            && item->property("status").toInt() == 2)
            return false;
    }
    return true;
}

QQuickItem* currentPage(const ProgramWindow& program)
{
    return qvariant_cast<QQuickItem*>(program.pageLoader()->property("item"));
}

/** Waits for the first swap after the page became complete; its time, or -1. */
qint64 firstCompleteFrame(
    const ProgramWindow& program, const FrameRecorder& frames, int timeout = 30000)
{
    // A page that asks for no frame once complete may have had its last one drawn while this loop
    // was busy in an event: then the answer is the first frame begun after the page was last seen
    // incomplete.
    constexpr qint64 NO_MORE_FRAMES_NS = 1'000'000'000;
    QElapsedTimer clock;
    clock.start();
    qint64 incompleteAt = frames.now();
    qint64 completeAt = -1;
    while (clock.elapsed() < timeout) {
        if (completeAt < 0) {
            if (complete(currentPage(program)))
                completeAt = frames.now();
            else
                incompleteAt = frames.now();
        }
        if (completeAt >= 0) {
            const qint64 swap = frames.firstSwapAfter(completeAt);
            if (swap >= 0)
                return swap;
            if (frames.now() - completeAt > NO_MORE_FRAMES_NS)
                return frames.firstSwapSyncedAfter(incompleteAt);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return -1;
}

/** A visible button of the window whose text is the given one. */
QQuickItem* button(QQuickWindow* window, const QString& text)
{
    std::vector<QQuickItem*> items;
    collectItems(window->contentItem(), items);
    for (QQuickItem* item : items) {
        if (item->inherits("QQuickAbstractButton") && item->isVisible()
            && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

/** Clicks a button as the pointer would; false when there is no such button. */
bool click(QQuickWindow* window, const QString& text)
{
    QQuickItem* target = button(window, text);
    if (!target)
        return false;
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

/** Drags the page's first slider's handle to and fro with the pointer held, as a finger would,
 *  a move every 8 ms: what a page without a simulation redraws for. */
class SliderWiggle {
public:
    SliderWiggle(QQuickWindow* window, QObject* page)
        : m_window(window)
    {
        QQuickItem* slider = nullptr;
        for (auto* item : page->findChildren<QQuickItem*>(QStringLiteral("valueSlider"))) {
            slider = item;
            break;
        }
        const auto* handle
            = slider ? qvariant_cast<QQuickItem*>(slider->property("handle")) : nullptr;
        if (!handle)
            return;
        const QPointF centre
            = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2));
        // The groove from the handle's centre at one end to its centre at the other, in the window.
        const double from = slider->property("leftPadding").toDouble() + handle->width() / 2;
        const double to = from + slider->property("availableWidth").toDouble() - handle->width();
        const QPointF left = slider->mapToScene(QPointF(from, 0));
        const double travel = slider->mapToScene(QPointF(to, 0)).x() - left.x();
        m_at = centre.toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, m_at);
        m_timer.setInterval(8);
        QObject::connect(&m_timer, &QTimer::timeout, [this, left, travel] {
            m_phase += 0.05;
            m_at.setX(qRound(left.x() + travel * (0.5 + 0.3 * std::sin(m_phase))));
            QTest::mouseMove(m_window, m_at);
        });
        m_timer.start();
    }

    ~SliderWiggle()
    {
        if (m_timer.isActive())
            QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, m_at);
    }

    const char* what() const { return m_timer.isActive() ? "dragging a slider" : "idle"; }

private:
    QQuickWindow* m_window; // not owned
    QPoint m_at;
    QTimer m_timer;
    double m_phase = 0;
};

struct Page {
    std::string name;
    std::string from; // the page that holds the button
    std::string buttonText;
};

/** Every page as a visitor opens it: the scenarios from the map, the selector's second
 *  demonstration from its first, and the map again from the last scenario. */
std::vector<Page> pagesToOpen()
{
    const std::vector<ListedPage> listed = listedPages();
    const ListedPage& map = listed.front();
    std::vector<Page> pages;
    for (const ListedPage& page : listed) {
        if (page.title.empty())
            continue;
        pages.push_back({ page.id, map.file, page.title });
        if (page.id == "slip-coaching")
            pages.push_back({ "slip-coaching-double", page.file, "Double Slip Coaching" });
    }
    pages.push_back({ map.id, listed.back().file, "Return to Map" });
    return pages;
}

int startup()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/TavikSignet.png")));
    ProgramWindow program;
    if (!program.isValid())
        return 1;
    FrameRecorder frames(program.window());
    RendererName renderer(program.window());
    // A page that is complete before its window shows is complete in the window's first frame.
    const qint64 showing = frames.now();
    const bool completeAtOnce = complete(currentPage(program));
    if (!program.show(WIDTH, HEIGHT))
        return 1;
    const qint64 first
        = completeAtOnce ? frames.firstSwapAfter(showing) : firstCompleteFrame(program, frames);
    if (first < 0)
        return 1;
    describeDisplay(program.window(), renderer.name());
    std::printf("first frame at %lld ns, first complete frame at %lld ns on the monotonic clock\n",
        static_cast<long long>(frames.monotonic(frames.firstSwapAfter(0))),
        static_cast<long long>(frames.monotonic(first)));
    printFigure("startup.program.any_frame_at",
        static_cast<double>(frames.monotonic(frames.firstSwapAfter(0))));
    printFigure("startup.program.first_frame_at", static_cast<double>(frames.monotonic(first)));
    return 0;
}

int bare(int seconds)
{
    // The program's own settings, so that the floor is measured as the program draws.
    QSurfaceFormat::setDefaultFormat(frw::rendering::surfaceFormat({}));
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "import QtQuick.Window 2.15\n"
                      "Window {\n"
                      "    color: \"white\"\n"
                      "    Rectangle {\n"
                      "        width: 100; height: 100; color: \"steelblue\"\n"
                      "        NumberAnimation on x { from: 0; to: 1800; duration: 2000; loops: "
                      "Animation.Infinite }\n"
                      "    }\n"
                      "}\n",
        QUrl(QStringLiteral("qrc:/bench/BareWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    if (!window) {
        std::printf("%s\n", qPrintable(component.errorString()));
        return 1;
    }
    new frw::rendering::FramePacer(window.get());
    FrameRecorder frames(window.get());
    RendererName renderer(window.get());
    window->setGeometry(0, 0, WIDTH, HEIGHT);
    window->show();
    if (!QTest::qWaitFor([&] { return frames.swapCount() > 0; }, 30000))
        return 1;
    const qint64 first = frames.firstSwapAfter(0);
    describeDisplay(window.get(), renderer.name());
    std::printf("first frame at %lld ns on the monotonic clock\n",
        static_cast<long long>(frames.monotonic(first)));
    printFigure("startup.bare.first_frame_at", static_cast<double>(frames.monotonic(first)));
    runEventsFor(500);
    const qint64 from = frames.now();
    runEventsFor(seconds * 1000);
    frameFigures("bare", frames, from, frames.now());
    return 0;
}

int pages(int seconds, const QStringList& only)
{
    ProgramWindow program;
    if (!program.isValid())
        return 1;
    FrameRecorder frames(program.window());
    RendererName renderer(program.window());
    if (!program.show(WIDTH, HEIGHT) || firstCompleteFrame(program, frames) < 0)
        return 1;
    describeDisplay(program.window(), renderer.name());
    // The map's introduction is read: the button clicks below find the map as a visitor leaves it.
    QMetaObject::invokeMethod(
        currentPage(program)->findChild<QObject*>(QStringLiteral("scenarioDescription")), "close");

    for (const Page& page : pagesToOpen()) {
        if (!only.isEmpty() && !only.contains(QString::fromStdString(page.name)))
            continue;
        program.openPage(QString::fromStdString(page.from));
        firstCompleteFrame(program, frames);
        runEventsFor(1000);
        // What the page adds as the program runs: from what the page before it left resident,
        // with nothing collected or trimmed in between.
        ProcessMemory::resetPeak();
        const double base = ProcessMemory::now().resident;
        const qint64 clicked = frames.now();
        if (!click(program.window(), QString::fromStdString(page.buttonText))) {
            std::printf("%s: no button \"%s\"\n", page.name.c_str(), page.buttonText.c_str());
            return 1;
        }
        const qint64 shown = firstCompleteFrame(program, frames);
        const double clickToFrame = shown < 0 ? -1 : static_cast<double>(shown - clicked) / 1e6;
        std::printf("%s: click to the first complete frame %.1f ms\n", page.name.c_str(), clickToFrame);
        printFigure(page.name + ".click_to_frame", clickToFrame);

        std::unique_ptr<SliderWiggle> wiggle;
        if (!startAtHighestSpeed(currentPage(program)))
            wiggle = std::make_unique<SliderWiggle>(program.window(), currentPage(program));
        std::printf(
            "%s: %s\n", page.name.c_str(), wiggle ? wiggle->what() : "simulation at its highest speed");
        runEventsFor(1000);
        const qint64 from = frames.now();
        runEventsFor(seconds * 1000);
        frameFigures(page.name, frames, from, frames.now());
        wiggle.reset();
        const ProcessMemory memory = ProcessMemory::now();
        std::printf(
            "%s: peak memory %.1f MiB, %.1f MiB before the page\n", page.name.c_str(), memory.peak, base);
        printFigure(page.name + ".peak_memory", memory.peak);
        printFigure(page.name + ".base_memory", base);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::string mode = argc > 1 ? argv[1] : "pages";
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    if (mode == "startup")
        return startup();
    if (mode == "bare")
        return bare(seconds);
    if (mode == "pages")
        return pages(seconds, QCoreApplication::arguments().mid(3));
    std::fprintf(stderr, "usage: %s startup | bare [seconds] | pages [seconds]\n", argv[0]);
    return 2;
}
