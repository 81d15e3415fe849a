// Timing harness: runs the Speed Limits page in the program's own window and prints the frame
// intervals at the start of a run and while the view is zoomed out, the user-interface thread's
// CPU time per timer tick, and the memory the page takes.
// Run it on a real display or a virtual X server; it leaves after about 20 s.
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"
#include "frw/views/speed-limits/SpeedLimits.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryFile>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

using frw::speedlimits::SpeedLimits;

namespace {

/** A field of /proc/self/status in KiB: VmRSS (resident now) or VmHWM (peak resident). */
long statusKiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

/** Starts the peak resident size afresh, so that it covers only what follows. */
void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

/** CPU time of the calling thread, in ms: the scene's own work, without the renderer's. */
double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/** Frame swap times of one window, collected on whichever thread renders. */
class FrameClock {
public:
    explicit FrameClock(QQuickWindow* window)
    {
        m_clock.start();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                QMutexLocker lock(&m_mutex);
                if (m_recording)
                    m_swaps.push_back(m_clock.nsecsElapsed());
            },
            Qt::DirectConnection);
    }

    void record(bool on)
    {
        QMutexLocker lock(&m_mutex);
        m_recording = on;
        if (on)
            m_swaps.clear();
    }

    std::vector<double> intervalsMs()
    {
        QMutexLocker lock(&m_mutex);
        std::vector<double> result;
        for (std::size_t i = 1; i < m_swaps.size(); ++i)
            result.push_back(static_cast<double>(m_swaps[i] - m_swaps[i - 1]) / 1e6);
        return result;
    }

private:
    QElapsedTimer m_clock;
    QMutex m_mutex;
    bool m_recording = false;
    std::vector<qint64> m_swaps;
};

void printIntervals(
    const char* phase, std::vector<double> intervals, double seconds, int ticks, double guiCpuMs)
{
    if (intervals.empty()) {
        std::printf("%s: no frames\n", phase);
        return;
    }
    std::sort(intervals.begin(), intervals.end());
    const auto at
        = [&](double q) { return intervals[static_cast<std::size_t>(q * (intervals.size() - 1))]; };
    const double mean = std::accumulate(intervals.begin(), intervals.end(), 0.0) / intervals.size();
    std::printf("%s: %zu frames in %.1f s, interval mean %.1f ms, median %.1f, p95 %.1f, max %.1f; "
                "%d timer ticks (%.0f per s), user-interface thread %.2f ms of CPU per tick\n",
        phase, intervals.size() + 1, seconds, mean, at(0.5), at(0.95), intervals.back(), ticks,
        ticks / seconds, guiCpuMs / ticks);
}

/** Puts an empty page in place of the overview, so that the window starts without a first page. */
class NoFirstPage : public QQmlAbstractUrlInterceptor {
public:
    NoFirstPage()
    {
        m_empty.setFileTemplate(QDir::tempPath() + QStringLiteral("/empty-page-XXXXXX.qml"));
        m_empty.open();
        m_empty.write("import QtQuick 2.15\nItem {}\n");
        m_empty.flush();
    }

    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile && url == QUrl(QStringLiteral("qrc:/gui/overview.qml")))
            return QUrl::fromLocalFile(m_empty.fileName());
        return url;
    }

private:
    QTemporaryFile m_empty;
};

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
    QApplication application(argc, argv);
    frw::startup::registerFonts();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 14));
    frw::registerTypes();
    QSurfaceFormat format;
    format.setSamples(8);
    QSurfaceFormat::setDefaultFormat(format);

    QQmlApplicationEngine engine;
    NoFirstPage noFirstPage;
    engine.setUrlInterceptor(&noFirstPage);
    engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    FrameClock frames(window);
    QElapsedTimer phaseClock;
    int ticks = 0;
    SpeedLimits* model = nullptr;
    long beforePage = 0;
    bool measuring = false;
    double cpuAtStart = 0;

    // One step a second: open the page, start the trains, then measure two phases.
    auto* steps = new QTimer(&application);
    int step = 0;
    QObject::connect(steps, &QTimer::timeout, [&] {
        ++step;
        if (step == 2) {
            beforePage = statusKiB("VmRSS");
            resetPeakResident();
            child(window, "pageLoader")
                ->setProperty("source", QStringLiteral("qrc:/gui/speed-limits.qml"));
        } else if (step == 4) {
            model = window->findChild<SpeedLimits*>();
            QObject::connect(model, &SpeedLimits::update, [&ticks] { ++ticks; });
            QMetaObject::invokeMethod(child(window, "description"), "close");
            ticks = 0;
            cpuAtStart = threadCpuMs();
            phaseClock.start();
            frames.record(true);
        } else if (step == 7) {
            printIntervals("start of the run, speed 10, 1.16 km shown", frames.intervalsMs(),
                phaseClock.elapsed() / 1000.0, ticks, threadCpuMs() - cpuAtStart);
            frames.record(false);
            child(window, "speedSlider")->setProperty("current", 100);
        } else if (step > 7 && !measuring) {
            const QPointF bounds = model->bounds();
            if (bounds.y() - bounds.x() > 7) {
                measuring = true;
                ticks = 0;
                cpuAtStart = threadCpuMs();
                phaseClock.start();
                frames.record(true);
                std::printf(
                    "zoomed out to %.2f km at %.1f km\n", bounds.y() - bounds.x(), bounds.y());
            }
        } else if (measuring && phaseClock.elapsed() > 5000) {
            printIntervals("zoomed out, speed 100, 7.4 km shown", frames.intervalsMs(),
                phaseClock.elapsed() / 1000.0, ticks, threadCpuMs() - cpuAtStart);
            std::printf(
                "resident without a page %ld KiB; with the page now %ld KiB, at most %ld KiB\n",
                beforePage, statusKiB("VmRSS"), statusKiB("VmHWM"));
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
