// Changes pages through the main window's page loader as a day at the exhibit would, every
// scenario and back to the map, and follows the process's memory and its live objects. Prints the
// memory growth per 1000 page changes; fails when a page writes a warning, shows no frame, or
// leaves objects behind. Runs on any display, the offscreen one included:
// soak_page_changes [changes [warm-up changes]]
#include "../support/FrameRecorder.h"
#include "../support/PageList.h"
#include "../support/ProcessMemory.h"
#include "../support/ProgramWindow.h"

#include "frw/startup/MessageHandler.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJSEngine>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

// The framework's hook table for tools that follow object lifetimes; a stable, exported ABI.
extern quintptr Q_CORE_EXPORT qtHookData[];

using namespace frw::bench;

namespace {

enum HookIndex { HookDataVersion = 0, HookDataSize = 1, AddQObject = 3, RemoveQObject = 4 };

std::mutex objectsMutex;
std::unordered_set<QObject*>* liveObjects = nullptr;

void objectAdded(QObject* object)
{
    const std::lock_guard<std::mutex> lock(objectsMutex);
    liveObjects->insert(object);
}

void objectRemoved(QObject* object)
{
    const std::lock_guard<std::mutex> lock(objectsMutex);
    liveObjects->erase(object);
}

bool followObjects()
{
    if (qtHookData[HookDataVersion] < 1 || qtHookData[HookDataSize] <= RemoveQObject)
        return false;
    liveObjects = new std::unordered_set<QObject*>;
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
    return true;
}

/** Live objects by class. */
std::map<std::string, int> objectCensus()
{
    const std::lock_guard<std::mutex> lock(objectsMutex);
    std::map<std::string, int> census;
    for (QObject* object : *liveObjects)
        ++census[object->metaObject()->className()];
    return census;
}

int problems = 0;

void countProblems(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++problems;
    frw::startup::handleMessage(type, context, message);
}


std::size_t objectCount()
{
    const std::lock_guard<std::mutex> lock(objectsMutex);
    return liveObjects->size();
}

/** Waits until the picture reader has finished what closed pages asked of it and the number of
 *  live objects has stopped changing: memory taken while a picture is still being decoded is not
 *  what the pages left behind. */
void waitForQuiet()
{
    QElapsedTimer clock;
    clock.start();
    std::size_t count = objectCount();
    while (clock.elapsed() < 10000) {
        runEventsFor(200);
        const auto census = objectCensus();
        const std::size_t now = objectCount();
        if (now == count && !census.count("QQuickPixmapReply"))
            return;
        count = now;
    }
}

/** Deletes what the page loader let go of and what the scripts no longer reach. */
void collect(QQmlEngine& engine)
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        engine.collectGarbage();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessMemory::trimHeap();
}

struct Checkpoint {
    int changes;
    double seconds;
    double resident; // MiB, with no page loaded
    double peak; // MiB, the highest resident size since the checkpoint before
    std::size_t objects;
};

/** Slope of a memory figure over page changes, in MiB per 1000 changes: the median of the slopes
 *  between every two checkpoints, which one checkpoint taken amid a collection does not sway. */
double growthPerThousand(const std::vector<Checkpoint>& points, double Checkpoint::*figure)
{
    std::vector<double> slopes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j)
            slopes.push_back(
                (points[j].*figure - points[i].*figure) / (points[j].changes - points[i].changes));
    }
    if (slopes.empty())
        return 0;
    std::nth_element(slopes.begin(), slopes.begin() + slopes.size() / 2, slopes.end());
    return 1000 * slopes[slopes.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    const bool following = followObjects();
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qInstallMessageHandler(countProblems);
    const QStringList arguments = QCoreApplication::arguments();
    const int changes = arguments.size() > 1 ? arguments.at(1).toInt() : 2000;
    const int warmUp = arguments.size() > 2 ? arguments.at(2).toInt() : 100;
    const int checkpointEvery = 100;

    ProgramWindow program;
    if (!program.isValid())
        return 1;
    FrameRecorder frames(program.window());
    if (!program.show(1920, 1080))
        return 1;
    QTest::qWait(500);

    // The map's further scenarios, in the list's order; every other change returns to the map.
    std::vector<ListedPage> scenarios = listedPages();
    const QString map = QString::fromStdString(scenarios.front().file);
    scenarios.erase(scenarios.begin());

    QElapsedTimer clock;
    clock.start();
    std::vector<Checkpoint> checkpoints;
    std::map<std::string, int> baseline;
    int framelessPages = 0;
    std::printf("%d page changes after %d to warm up, at %dx%d, %s\n", changes, warmUp,
        program.window()->width(), program.window()->height(),
        following ? "following every object" : "without the object hooks");
    std::printf("%8s %8s %10s %10s %9s\n", "changes", "s", "resident", "peak", "objects");

    for (int change = 1; change <= warmUp + changes; ++change) {
        // Odd changes open a scenario, even ones return to the map.
        const QString page = change % 2 == 1
            ? QString::fromStdString(scenarios[(change / 2) % scenarios.size()].file)
            : map;
        const std::size_t before = frames.swapCount();
        program.openPage(page);
        if (!QTest::qWaitFor([&] { return frames.swapCount() > before; }, 10000)) {
            std::printf("no frame of %s after change %d\n", qPrintable(page), change);
            ++framelessPages;
        }

        const int counted = change - warmUp;
        if (counted >= 0 && counted % checkpointEvery == 0) {
            // What stays when no page is loaded: anything that grows here outlived its page.
            const double stretchPeak = ProcessMemory::now().peak;
            program.closePage();
            waitForQuiet();
            collect(program.engine());
            const auto census = objectCensus();
            std::size_t objects = 0;
            for (const auto& [name, count] : census)
                objects += static_cast<std::size_t>(count);
            if (counted == 0)
                baseline = census;
            checkpoints.push_back({ counted, clock.elapsed() / 1000.0,
                ProcessMemory::now().resident, stretchPeak, objects });
            const Checkpoint& p = checkpoints.back();
            std::printf("%8d %8.1f %7.1f MiB %7.1f MiB %9zu\n", p.changes, p.seconds, p.resident,
                p.peak, p.objects);
            ProcessMemory::resetPeak();
        }
    }

    const Checkpoint& first = checkpoints.front();
    const Checkpoint& last = checkpoints.back();
    std::vector<Checkpoint> stretches(checkpoints.begin() + 1, checkpoints.end());
    std::printf("resident memory without a page: %.1f MiB after the warm-up, %.1f MiB at the end; "
                "growth %.2f MiB per 1000 page changes\n",
        first.resident, last.resident, growthPerThousand(checkpoints, &Checkpoint::resident));
    if (stretches.size() > 1) {
        double highest = 0;
        for (const Checkpoint& p : stretches)
            highest = std::max(highest, p.peak);
        std::printf(
            "peak memory per %d page changes: %.1f MiB in the first stretch, %.1f MiB in the "
            "last, %.1f MiB at most; growth %.2f MiB per 1000 page changes\n",
            checkpointEvery, stretches.front().peak, stretches.back().peak, highest,
            growthPerThousand(stretches, &Checkpoint::peak));
    }
    std::printf("%.1f ms per page change\n", 1000 * (last.seconds - first.seconds) / changes);

    // Objects that outlive their page: more of a class at the end than after the warm-up.
    int leaked = 0;
    for (const auto& [name, count] : objectCensus()) {
        const int extra = count - (baseline.count(name) ? baseline.at(name) : 0);
        if (extra > 0) {
            std::printf("%d more %s than after the warm-up\n", extra, name.c_str());
            leaked += extra;
        }
    }
    std::printf("%d objects left behind, %d warnings, %d pages without a frame\n", leaked, problems,
        framelessPages);
    // The picture cache keeps a few small pictures for a while, so a handful come and go; a page
    // that left even one object behind per visit would have left hundreds by now.
    const int transient = 20;
    return leaked <= transient && problems == 0 && framelessPages == 0 ? 0 : 1;
}
