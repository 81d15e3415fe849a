// Timing harness: runs the Speed Limits page in the program's own window and prints the frame
// intervals at the start of a run and while the view is zoomed out, the user-interface thread's
// CPU time per timer tick, and the memory the page takes.
// Run it on a real display or a virtual X server; it leaves after about 20 s.
#include "../support/Figures.h"
#include "../support/FrameRecorder.h"
#include "../support/ProcessMemory.h"
#include "../support/ProgramWindow.h"

#include "frw/views/speed-limits/SpeedLimits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <time.h>

#include <cstdio>
#include <vector>

using frw::speedlimits::SpeedLimits;
using namespace frw::bench;

namespace {

/** CPU time of the calling thread, in ms: the scene's own work, without the renderer's. */
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void printIntervals(const char* phase, const std::vector<double>& intervals, double seconds,
    int ticks, double guiCpuMs)
{
    if (intervals.empty()) {
        std::printf("%s: no frames\n", phase);
        return;
    }
    const Figures f = Figures::of(intervals);
    std::printf("%s: %zu frames in %.1f s, interval mean %.1f ms, median %.1f, p95 %.1f, max %.1f; "
                "%d timer ticks (%.0f per s), user-interface thread %.2f ms of CPU per tick\n",
        phase, f.count + 1, seconds, f.mean, f.p50, f.p95, f.max, ticks, ticks / seconds,
        guiCpuMs / ticks);
}

QObject* child(QObject* root, const char* name)
{
    QObject* found = root->findChild<QObject*>(QString::fromLatin1(name));
    if (!found)
        std::fprintf(stderr, "No object named %s.\n", name);
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    ProgramWindow::prepareProcess();
    QApplication application(argc, argv);
    // The window as main.qml shows it, maximised, but without the overview before the page.
    ProgramWindow program(8, ProgramWindow::FirstPage::None);
    if (!program.isValid())
        return 1;
    QQuickWindow* window = program.window();
    FrameRecorder frames(window);
    qint64 recordingFrom = 0;
    QElapsedTimer phaseClock;
    int ticks = 0;
    SpeedLimits* model = nullptr;
    double beforePage = 0;
    bool measuring = false;
    double cpuAtStart = 0;

    // One step a second: open the page, start the trains, then measure two phases.
    auto* steps = new QTimer(&application);
    int step = 0;
    QObject::connect(steps, &QTimer::timeout, [&] {
        ++step;
        if (step == 2) {
            beforePage = ProcessMemory::now().resident;
            ProcessMemory::resetPeak();
            program.openPage(QStringLiteral("speed-limits.qml"));
        } else if (step == 4) {
            model = window->findChild<SpeedLimits*>();
            QObject::connect(model, &SpeedLimits::update, [&ticks] { ++ticks; });
            QMetaObject::invokeMethod(child(window, "description"), "close");
            ticks = 0;
            cpuAtStart = threadCpuMs();
            phaseClock.start();
            recordingFrom = frames.now();
        } else if (step == 7) {
            printIntervals("start of the run, speed 10, 1.16 km shown",
                frames.intervals(recordingFrom, frames.now()), phaseClock.elapsed() / 1000.0, ticks,
                threadCpuMs() - cpuAtStart);
            child(window, "speedSlider")->setProperty("current", 100);
        } else if (step > 7 && !measuring) {
            const QPointF bounds = model->bounds();
            if (bounds.y() - bounds.x() > 7) {
                measuring = true;
                ticks = 0;
                cpuAtStart = threadCpuMs();
                phaseClock.start();
                recordingFrom = frames.now();
                std::printf(
                    "zoomed out to %.2f km at %.1f km\n", bounds.y() - bounds.x(), bounds.y());
            }
        } else if (measuring && phaseClock.elapsed() > 5000) {
            printIntervals("zoomed out, speed 100, 7.4 km shown",
                frames.intervals(recordingFrom, frames.now()), phaseClock.elapsed() / 1000.0, ticks,
                threadCpuMs() - cpuAtStart);
            const ProcessMemory memory = ProcessMemory::now();
            std::printf(
                "resident without a page %.1f MiB; with the page now %.1f MiB, at most %.1f MiB\n",
                beforePage, memory.resident, memory.peak);
            application.quit();
        }
        if (step >= 90) {
            std::printf("gave up: the view did not zoom out\n");
            application.quit();
        }
    });
    steps->start(1000);
    std::printf("window %dx%d\n", window->width(), window->height());
    return application.exec();
}
