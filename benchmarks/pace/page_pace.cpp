// Measures how closely every simulated page keeps the pace its speed slider shows: the simulated
// seconds a page advances per real second and speed factor, at the speed the page starts with once
// its description is closed and at the slider's highest, with frames as fast as the renderer draws
// them and with every frame made slow by an extra load on the renderer. Beside it: the steps one
// frame runs, what they cost, and how long a finished run of Coupling and Switches stays on screen.
// Runs with the program's bundle, so it measures whichever program it is built with.
// Prints readable lines and one "figure <name> <value>" line per figure; judges nothing.
//   bench_page_pace [w h [seconds]] [--slow-frames=ms] [--holds] [--PAGE...]
// --slow-frames also measures with every frame that much longer; --holds measures the hold of
// Coupling and Switches; --overview, --coupling, ... measure only the pages named.
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/HarnessArguments.h"
#include "../support/PageList.h"
#include "../support/ProgramWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using namespace frw::bench;

namespace {

// Steps timed back to back for the cost of one.
constexpr int TIMED_STEPS = 200;

struct Page {
    std::string name;
    std::string file;
    std::string demonstration; // the selector's button that loads it, if any
};

/** Every page that runs a simulation, the selector's second demonstration after its first. */
std::vector<Page> runningPages()
{
    std::vector<Page> pages;
    for (const ListedPage& page : listedPages()) {
        if (page.simulation == "formulas")
            continue;
        pages.push_back({ page.id, page.file, "" });
        if (page.id == "slip-coaching")
            pages.push_back({ "slip-coaching-double", page.file, "Double Slip Coaching" });
    }
    return pages;
}

/** The page's simulation: its timer, what it advances per step and where its speed is set. */
struct Simulation {
    QObject* timer = nullptr;
    QObject* runLoop = nullptr; // the scripted pages' loop; steps are its tick increments
    QObject* model = nullptr; // the native pages' model; steps are its update() signals
    QObject* slider = nullptr;

    bool isValid() const { return timer && (runLoop || model) && slider; }
    int interval() const { return timer->property("interval").toInt(); }
    /** The factor a step multiplies its interval by: the native models round it. */
    double factor() const
    {
        const double speed = slider->property("current").toDouble();
        return model ? std::round(speed) : speed;
    }
};

Simulation simulationOf(QObject* page)
{
    Simulation simulation;
    simulation.runLoop = page->findChild<QObject*>(QStringLiteral("simLoop"));
    simulation.timer = simulation.runLoop;
    for (QObject* object : page->findChildren<QObject*>()) {
        if (!simulation.timer && object->inherits("QQmlTimer"))
            simulation.timer = object;
        if (!simulation.slider
            && object->property("title").toString() == QLatin1String("Simulation Speed"))
            simulation.slider = object;
        if (!simulation.runLoop && !simulation.model
            && object->metaObject()->indexOfMethod("simulate(int)") >= 0)
            simulation.model = object;
    }
    return simulation;
}

/** Notes the time of every step that advances a run, and on the scripted pages when a finished
 *  run begins to be held and when the next one starts. */
class StepLog : public QObject {
    Q_OBJECT

public:
    StepLog(const Simulation& simulation, const FrameRecorder& frames)
        : m_frames(frames)
        , m_runLoop(simulation.runLoop)
    {
        connect(simulation.timer, SIGNAL(triggered()), this, SLOT(noteFiring()));
        if (m_runLoop) {
            m_tick = m_runLoop->property("tick").toInt();
            connect(m_runLoop, SIGNAL(tickChanged()), this, SLOT(noteTick()));
            connect(m_runLoop, SIGNAL(waitChanged()), this, SLOT(noteWait()));
        } else {
            connect(simulation.model, SIGNAL(update()), this, SLOT(noteStep()));
        }
    }

    const std::vector<qint64>& steps() const { return m_steps; }
    /** When each firing of the timer had run its steps. */
    const std::vector<qint64>& firings() const { return m_firings; }
    /** When the first finished run began to be held, or -1. */
    qint64 holdStart() const { return m_holdStart; }
    /** When the first new run started after a hold, or -1. */
    qint64 restart() const { return m_restart; }

    /** Steps within (from, to]. */
    std::size_t count(qint64 from, qint64 to) const
    {
        return static_cast<std::size_t>(std::count_if(m_steps.begin(), m_steps.end(),
            [from, to](qint64 step) { return step > from && step <= to; }));
    }

private slots:
    void noteStep() { m_steps.push_back(m_frames.now()); }
    void noteFiring() { m_firings.push_back(m_frames.now()); }

    void noteTick()
    {
        // A restart sets the tick back; only a step adds one.
        const int tick = m_runLoop->property("tick").toInt();
        if (tick == m_tick + 1)
            noteStep();
        m_tick = tick;
    }

    void noteWait()
    {
        const bool holding = m_runLoop->property("wait").toInt() > 0;
        if (holding && m_holdStart < 0)
            m_holdStart = m_frames.now();
        if (!holding && m_holdStart >= 0 && m_restart < 0)
            m_restart = m_frames.now();
    }

private:
    const FrameRecorder& m_frames;
    QObject* m_runLoop;
    int m_tick = 0;
    qint64 m_holdStart = -1;
    qint64 m_restart = -1;
    std::vector<qint64> m_steps;
    std::vector<qint64> m_firings;
};

/** Makes every frame slower by the given time, as a renderer with that much more to draw would. */
class RendererLoad {
public:
    RendererLoad(QQuickWindow* window, int milliseconds)
    {
        if (milliseconds > 0)
            m_connection = QObject::connect(
                window, &QQuickWindow::afterRendering, window,
                [milliseconds] { QThread::msleep(static_cast<unsigned long>(milliseconds)); },
                Qt::DirectConnection);
    }
    ~RendererLoad() { QObject::disconnect(m_connection); }
    RendererLoad(const RendererLoad&) = delete;
    RendererLoad& operator=(const RendererLoad&) = delete;

private:
    QMetaObject::Connection m_connection;
};

/** ms that one step of the page costs, timed over steps run back to back as a firing runs them. */
double stepCost(const Simulation& simulation)
{
    QElapsedTimer clock;
    clock.start();
    // A paced timer runs a given number of steps; a plain one runs one per firing.
    if (simulation.timer->metaObject()->indexOfMethod("advance(QVariant)") >= 0) {
        QMetaObject::invokeMethod(simulation.timer, "advance", Q_ARG(QVariant, TIMED_STEPS));
    } else {
        for (int i = 0; i < TIMED_STEPS; ++i)
            QMetaObject::invokeMethod(simulation.timer, "triggered");
    }
    return milliseconds(clock) / TIMED_STEPS;
}

/** Opens the page afresh, with a new run. */
QObject* openPage(const ProgramWindow& program, const Page& page)
{
    program.closePage();
    runEventsFor(200);
    program.openPage(QString::fromStdString(page.file));
    runEventsFor(1000);
    QObject* item = qvariant_cast<QObject*>(program.pageLoader()->property("item"));
    if (item && !page.demonstration.empty()) {
        for (QObject* object : item->findChildren<QObject*>()) {
            if (object->inherits("QQuickAbstractButton")
                && object->property("text").toString() == QString::fromStdString(page.demonstration))
                object->setProperty("checked", true);
        }
        runEventsFor(1000);
    }
    return item;
}

struct Measure {
    bool highest;
    int slowFrameMs;
};

/** Pace, steps per frame and their cost of one page at one speed and frame load. */
bool measure(const ProgramWindow& program, const FrameRecorder& frames, const Page& page,
    const Measure& how, int seconds)
{
    QObject* item = openPage(program, page);
    if (!item)
        return false;
    if (how.highest)
        startAtHighestSpeed(item);
    else
        closeDescriptions(item);
    const Simulation simulation = simulationOf(item);
    if (!simulation.isValid()) {
        std::printf("%s: no simulation found (timer %d, loop %d, model %d, slider %d)\n", page.name.c_str(),
            simulation.timer != nullptr, simulation.runLoop != nullptr, simulation.model != nullptr,
            simulation.slider != nullptr);
        return false;
    }
    const RendererLoad load(program.window(), how.slowFrameMs);
    runEventsFor(1000);
    // Before the stretch, while the run still moves: a finished run's steps only count its hold.
    const double cost = stepCost(simulation);

    StepLog log(simulation, frames);
    QElapsedTimer clock;
    clock.start();
    // A run that finishes ends the measurement: the hold is measured on its own.
    while (clock.elapsed() < seconds * 1000 && log.holdStart() < 0)
        runEventsFor(20);
    // From the end of one firing to the end of a later one: the steps in between stand for that
    // real time, give or take the rest of an interval.
    const qint64 end = log.holdStart() < 0 ? frames.now() : log.holdStart();
    std::vector<qint64> firings;
    std::copy_if(log.firings().begin(), log.firings().end(), std::back_inserter(firings),
        [end](qint64 firing) { return firing < end; });
    if (firings.size() < 2) {
        std::printf("%s: the timer did not fire\n", page.name.c_str());
        return false;
    }
    const qint64 from = firings.front();
    const qint64 to = firings.back();

    const double real = static_cast<double>(to - from) / 1e9;
    const double factor = simulation.factor();
    const double simulated
        = static_cast<double>(log.count(from, to)) * simulation.interval() / 1000.0 * factor;
    const double pace = real > 0 && factor > 0 ? simulated / (real * factor) : 0;

    std::vector<double> stepsPerFrame;
    std::vector<double> intervals = frames.intervals(from, to);
    qint64 swap = frames.firstSwapAfter(from);
    while (swap >= 0) {
        const qint64 next = frames.firstSwapAfter(swap);
        if (next < 0 || next > to)
            break;
        stepsPerFrame.push_back(static_cast<double>(log.count(swap, next)));
        swap = next;
    }
    const Figures frame = Figures::of(intervals);
    const Figures steps = Figures::of(stepsPerFrame);

    const std::string name = page.name + (how.highest ? ".highest" : ".initial")
        + (how.slowFrameMs > 0 ? ".slow" : "");
    std::printf("%s: speed %g, %.1f simulated s in %.2f real s: pace %.3f; frame interval p50 "
                "%.1f ms, p99 %.1f ms; steps per frame p50 %.0f, p99 %.0f; one step %.3f ms, a "
                "frame's steps p50 %.2f ms, p99 %.2f ms\n",
        name.c_str(), factor, simulated, real, pace, frame.p50, frame.p99, steps.p50, steps.p99,
        cost, steps.p50 * cost, steps.p99 * cost);
    printFigure(name + ".speed", factor);
    printFigure(name + ".pace", pace);
    printFigure(name + ".interval.p50", frame.p50);
    printFigure(name + ".interval.p99", frame.p99);
    printFigure(name + ".steps.p50", steps.p50);
    printFigure(name + ".steps.p99", steps.p99);
    printFigure(name + ".step_ms", cost);
    printFigure(name + ".work.p50", steps.p50 * cost);
    printFigure(name + ".work.p99", steps.p99 * cost);
    return true;
}

/** Real seconds from the last step of a finished run to the first of the next, at the highest
 *  speed; none, with the reason printed, when the page showed no hold and restart in time. */
std::optional<double> hold(
    const ProgramWindow& program, const FrameRecorder& frames, const Page& page)
{
    QObject* item = openPage(program, page);
    if (!item || !startAtHighestSpeed(item)) {
        std::printf("%s: no page with a speed slider\n", page.name.c_str());
        return {};
    }
    const Simulation simulation = simulationOf(item);
    if (!simulation.isValid() || !simulation.runLoop) {
        std::printf("%s: no run loop whose hold could be watched\n", page.name.c_str());
        return {};
    }
    StepLog log(simulation, frames);
    // The new run's first step may come a timer firing after its restart.
    const auto firstStepOfNextRun = [&log] {
        return std::find_if(log.steps().begin(), log.steps().end(),
            [&log](qint64 step) { return step > log.restart(); });
    };
    QElapsedTimer clock;
    clock.start();
    while ((log.restart() < 0 || firstStepOfNextRun() == log.steps().end())
        && clock.elapsed() < 120'000)
        runEventsFor(20);
    if (log.restart() < 0) {
        std::printf("%s: no finished run was followed by a new one within 120 s\n", page.name.c_str());
        return {};
    }
    qint64 last = -1;
    for (qint64 step : log.steps()) {
        if (step < log.holdStart())
            last = step;
    }
    const auto next = firstStepOfNextRun();
    if (last < 0 || next == log.steps().end()) {
        std::printf("%s: no step before the hold or none after it\n", page.name.c_str());
        return {};
    }
    return static_cast<double>(*next - last) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    const HarnessArguments harness(QCoreApplication::arguments());
    const int slowFrameMs
        = harness.value(QStringLiteral("slow-frames"), QStringLiteral("0")).toInt();
    const bool holds = harness.has(QStringLiteral("holds"));
    const QStringList only
        = harness.pagesBesides({ QStringLiteral("slow-frames"), QStringLiteral("holds") });
    const QStringList& arguments = harness.positional();
    const QSize size = ProgramWindow::requestedSize(arguments);
    const int seconds = arguments.size() > 3 ? arguments[3].toInt() : 5;

    ProgramWindow program;
    if (!program.isValid())
        return 1;
    FrameRecorder frames(program.window());
    if (!program.show(size.width(), size.height()))
        return 1;
    std::printf("%dx%d, %d s per measurement, slow frames %d ms longer, %s\n", size.width(),
        size.height(), seconds, slowFrameMs,
        frames.renderThread() ? "render thread" : "frames drawn on the GUI thread");

    const std::vector<Page> pages = runningPages();
    for (const Page& page : pages) {
        if (!only.isEmpty() && !only.contains(QString::fromStdString(page.name)))
            continue;
        std::vector<Measure> measures = { { false, 0 }, { true, 0 } };
        if (slowFrameMs > 0)
            measures.insert(measures.end(), { { false, slowFrameMs }, { true, slowFrameMs } });
        for (const Measure& how : measures) {
            if (!measure(program, frames, page, how, seconds))
                return 1;
        }
    }
    for (const char* name : { "coupling", "switches" }) {
        if (!holds)
            break;
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(name)))
            continue;
        const Page& page = *std::find_if(pages.begin(), pages.end(),
            [name](const Page& p) { return p.name == name; });
        const std::optional<double> seconds = hold(program, frames, page);
        if (!seconds)
            return 1;
        std::printf("%s: a finished run stays %.2f s at the highest speed\n", name, *seconds);
        printFigure(std::string(name) + ".hold", *seconds);
    }
    program.closePage();
    return 0;
}

#include "page_pace.moc"
