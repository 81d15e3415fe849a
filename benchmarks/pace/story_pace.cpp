// Measures how every story-paced page tells its story at "Auto": the real time of a whole run at
// the page's default settings, the highest factor used around any of its events, every narration
// entry's time on screen against its reading time, and whether the factor the speed label shows
// is the pace the steps keep. With --manual=N it measures the same at the manual speed N instead.
// Prints readable lines and one "figure <name> <value>" line per figure; judges nothing.
//   bench_story_pace [w h] [--manual=N] [--PAGE...]
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/HarnessArguments.h"
#include "../support/ProgramWindow.h"

#include <QApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace frw::bench;

namespace {

// The longest a run is followed, in real seconds.
constexpr int LONGEST_RUN_S = 600;

struct Page {
    const char* name;
    const char* file;
    const char* demonstrationButton; // the selector's button that loads it, if any
};

/** The pacing rule's own figures, read from its module as the pages use it. */
struct Rule {
    double lead = 0;
    double trail = 0;
    QJSValue narrationStretches;
};

Rule ruleOf(QQmlEngine& engine)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "import \"qrc:/gui/scenario/story-pace.mjs\" as Pace\n"
                      "QtObject {\n"
                      "    property real lead: Pace.EVENT_LEAD\n"
                      "    property real trail: Pace.EVENT_TRAIL\n"
                      "    property var stretches: Pace.narrationStretches\n"
                      "}\n",
        QUrl(QStringLiteral("qrc:/benchmark/rule.qml")));
    std::unique_ptr<QObject> rule(component.create());
    if (!rule) {
        std::printf("the pacing rule did not load: %s\n", qPrintable(component.errorString()));
        return {};
    }
    return { rule->property("lead").toDouble(), rule->property("trail").toDouble(),
        rule->property("stretches").value<QJSValue>() };
}

/** What one firing of the run loop left: its time, the factor in force for the next interval, and
 *  the run's simulated time, narration entry and last event as the pace had them. */
struct Firing {
    qint64 at;
    double factor;
    double elapsed;
    int entry;
    double lastEvent;
};

/** Where a page keeps what the log reads: the scripted pages' run loop and run, or Speed Limits'
 *  timer and model. */
struct Probe {
    QObject* timer = nullptr; // emits fired() after each firing's steps
    QObject* runLoop = nullptr;
    QObject* model = nullptr;
    QObject* timeRow = nullptr;

    bool isValid() const { return timer && timeRow && (runLoop || model); }
};

class RunLog : public QObject {
    Q_OBJECT

public:
    RunLog(const Probe& probe, const FrameRecorder& frames)
        : m_probe(probe)
        , m_frames(frames)
    {
        connect(probe.timer, SIGNAL(fired()), this, SLOT(note()));
    }

    /** The firings up to the run's last step. */
    std::vector<Firing> firings() const
    {
        std::vector<Firing> firings = m_firings;
        while (firings.size() > 1 && firings[firings.size() - 2].elapsed == firings.back().elapsed)
            firings.pop_back();
        return firings;
    }
    bool finished() const { return m_finished; }

private slots:
    void note()
    {
        if (m_finished)
            return;
        QJSValue pace;
        double elapsed = 0;
        int entry = -1;
        if (m_probe.runLoop) {
            const QJSValue run = m_probe.runLoop->property("simulation").value<QJSValue>();
            if (!run.isObject())
                return;
            m_finished = run.property(QStringLiteral("finished")).toBool();
            elapsed = run.property(QStringLiteral("elapsedTime")).toNumber();
            const QJSValue index = run.property(QStringLiteral("infoTextIndex"));
            entry = index.isUndefined() ? -1 : index.toInt();
            const auto* state = qvariant_cast<QObject*>(m_probe.runLoop->property("d"));
            pace = state->property("storyPace").value<QJSValue>();
        } else {
            elapsed = m_probe.model->property("simulatedSeconds").toDouble();
            // The model starts the next run by itself: a falling clock ends this one.
            m_finished = !m_firings.empty() && elapsed < m_firings.back().elapsed;
            if (m_finished)
                return;
            pace = m_probe.timer->property("storyPace").value<QJSValue>();
        }
        m_firings.push_back(
            { m_frames.now(), m_probe.timeRow->property("factorInForce").toDouble(), elapsed, entry,
                pace.isObject() ? pace.property(QStringLiteral("lastEvent")).toNumber() : 0 });
    }

private:
    Probe m_probe;
    const FrameRecorder& m_frames;
    std::vector<Firing> m_firings;
    bool m_finished = false;
};

QObject* childNamed(QObject* root, const char* name)
{
    return root->findChild<QObject*>(QString::fromLatin1(name));
}

QObject* timeRowOf(QObject* page)
{
    QObject* timeRow = childNamed(page, "timeRow");
    return timeRow ? timeRow : childNamed(page, "timeControl");
}

/** Opens the page afresh and starts its run at Auto or at the manual speed; returns the page. */
QObject* startPage(const ProgramWindow& program, const Page& page, double manualSpeed)
{
    program.closePage();
    runEventsFor(200);
    QObject* item = program.openPage(QString::fromLatin1(page.file));
    if (item && page.demonstrationButton) {
        if (QObject* button = childNamed(item, page.demonstrationButton))
            button->setProperty("checked", true);
        runEventsFor(300);
    }
    // A selector's demonstration is the page that runs.
    if (QObject* loader = item ? childNamed(item, "slipCoachingLoader") : nullptr)
        item = qvariant_cast<QObject*>(loader->property("item"));
    if (!item)
        return nullptr;
    runEventsFor(1000);
    QObject* timeRow = timeRowOf(item);
    if (!timeRow)
        return nullptr;
    closeDescriptions(item);
    if (manualSpeed > 0)
        timeRow->setProperty("speed", manualSpeed);
    else
        timeRow->setProperty("storyPaced", true);
    return item;
}

bool measure(ProgramWindow& program, const FrameRecorder& frames, const Page& page,
    const Rule& rule, double manualSpeed)
{
    QObject* item = startPage(program, page, manualSpeed);
    Probe probe;
    if (item) {
        probe.runLoop = childNamed(item, "simLoop");
        probe.model = childNamed(item, "speedLimitsModel");
        probe.timer = probe.runLoop ? probe.runLoop : childNamed(item, "simulationTimer");
        probe.timeRow = timeRowOf(item);
    }
    if (!probe.isValid()) {
        std::printf("%s: no page with a simulation and a time row\n", page.name);
        return false;
    }
    // The run starts anew with the pace.
    if (probe.runLoop)
        QMetaObject::invokeMethod(item, "restart");
    else
        QMetaObject::invokeMethod(probe.model, "nextRun");
    RunLog log(probe, frames);
    QElapsedTimer clock;
    clock.start();
    while (!log.finished() && clock.elapsed() < LONGEST_RUN_S * 1000)
        runEventsFor(50);
    const std::vector<Firing> firings = log.firings();
    if (!log.finished() || firings.size() < 2) {
        std::printf("%s: the run did not end within %d s\n", page.name, LONGEST_RUN_S);
        return false;
    }

    const double runSeconds = static_cast<double>(firings.back().at - firings.front().at) / 1e9;
    // The label's factor holds from one firing to the next.
    double byLabel = 0;
    double highest = 0;
    for (std::size_t i = 1; i < firings.size(); ++i) {
        byLabel
            += firings[i - 1].factor * static_cast<double>(firings[i].at - firings[i - 1].at) / 1e9;
        highest = std::max(highest, firings[i - 1].factor);
    }
    const double simulated = firings.back().elapsed - firings.front().elapsed;
    const double labelPace = byLabel > 0 ? simulated / byLabel : 0;

    std::set<double> events;
    for (const Firing& firing : firings) {
        if (firing.lastEvent > 0)
            events.insert(firing.lastEvent);
    }
    double highestAtEvents = 0;
    for (double event : events) {
        for (std::size_t i = 1; i < firings.size(); ++i) {
            if (firings[i].elapsed >= event - rule.lead
                && firings[i - 1].elapsed <= event + rule.trail)
                highestAtEvents = std::max(highestAtEvents, firings[i - 1].factor);
        }
    }

    const std::string name = std::string(page.name)
        + (manualSpeed > 0 ? ".manual" + std::to_string(static_cast<int>(manualSpeed)) : ".auto");
    std::printf(
        "%s: whole run %.1f s real for %.1f s simulated; highest factor %.1f, around its %zu "
        "events %.2f; label pace %.3f\n",
        name.c_str(), runSeconds, simulated, highest, events.size(), highestAtEvents, labelPace);
    printFigure(name + ".run_s", runSeconds);
    printFigure(name + ".highest_factor", highest);
    printFigure(name + ".events", static_cast<double>(events.size()));
    printFigure(name + ".event_factor", highestAtEvents);
    printFigure(name + ".label_pace", labelPace);

    const QJSValue narration = item->property("narration").value<QJSValue>();
    if (!narration.isArray())
        return true;
    QJSValue stretchesOf = rule.narrationStretches;
    const QJSValue stretches = stretchesOf.call({ narration });
    const int entries = stretches.property(QStringLiteral("length")).toInt();
    // When each entry came on screen; the last one stays for the hold, which ends the stretch.
    std::vector<qint64> shownAt(static_cast<std::size_t>(entries) + 1, -1);
    for (const Firing& firing : firings) {
        if (firing.entry > 0 && firing.entry <= entries && shownAt[firing.entry - 1] < 0)
            shownAt[firing.entry - 1] = firing.at;
    }
    int tooShort = 0;
    double leastMargin = 1e9;
    for (int i = 0; i + 1 < entries; ++i) {
        const double reading = stretches.property(i).property(QStringLiteral("reading")).toNumber();
        const double onScreen = static_cast<double>(shownAt[i + 1] - shownAt[i]) / 1e9;
        std::printf(
            "  entry %d: %.1f s on screen, reading time %.1f s\n", i + 1, onScreen, reading);
        printFigure(name + ".entry" + std::to_string(i + 1) + ".on_screen_s", onScreen);
        printFigure(name + ".entry" + std::to_string(i + 1) + ".reading_s", reading);
        if (onScreen < reading)
            ++tooShort;
        leastMargin = std::min(leastMargin, onScreen - reading);
    }
    printFigure(name + ".entries_short", tooShort);
    printFigure(name + ".entries_least_margin_s", leastMargin);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    const HarnessArguments harness(QCoreApplication::arguments());
    const double manualSpeed
        = harness.value(QStringLiteral("manual"), QStringLiteral("0")).toDouble();
    const QStringList only = harness.pagesBesides({ QStringLiteral("manual") });
    const QStringList& arguments = harness.positional();
    const QSize size = ProgramWindow::requestedSize(arguments);

    ProgramWindow program;
    if (!program.isValid())
        return 1;
    FrameRecorder frames(program.window());
    if (!program.show(size.width(), size.height()))
        return 1;
    const Rule rule = ruleOf(program.engine());
    if (!rule.narrationStretches.isCallable())
        return 1;
    std::printf("%dx%d, %s\n", size.width(), size.height(),
        manualSpeed > 0 ? qPrintable(QStringLiteral("manual speed %1").arg(manualSpeed)) : "Auto");

    const std::vector<Page> pages = {
        { "speed-limits", "speed-limits.qml", nullptr },
        { "coupling", "coupling.qml", nullptr },
        { "switches", "switches.qml", nullptr },
        { "slip-coaching", "slip-coaching.qml", nullptr },
        { "slip-coaching-double", "slip-coaching.qml", "doubleSlipCoachingButton" },
    };
    for (const Page& page : pages) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(page.name)))
            continue;
        if (!measure(program, frames, page, rule, manualSpeed))
            return 1;
    }
    program.closePage();
    return 0;
}

#include "story_pace.moc"
