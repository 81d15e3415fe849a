#pragma once

#include "frw/views/overview/ScenarioLog.h"

#include <QQmlApplicationEngine>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QQuickWindow;

namespace frw::bench {

/**
 * The program's main window, set up as the program sets it up (fonts, scene-facing types,
 * multisampling, the main scene) but at a size of the caller's choosing and without a window
 * manager's say. The caller creates the application object after prepareProcess().
 */
class ProgramWindow {
public:
    /** The environment and attributes the program gives itself; call before the application. */
    static void prepareProcess();

    /** The window size a harness's first two arguments name; the reference 1600 × 900 without them.
     */
    static QSize requestedSize(const QStringList& arguments);

    enum class FirstPage { Overview, None };

    /** Loads the main scene, with the overview as its first page or with an empty one in its
     *  place (for measuring a page alone); the window shows once the event loop runs. Samples -1
     *  leave the window's multisampling to the renderer, as the program does. */
    explicit ProgramWindow(int samples = -1, FirstPage firstPage = FirstPage::Overview);
    ~ProgramWindow();

    /** Places the window at the top left with the given size; false when it never showed. */
    bool show(int width, int height);

    /** False when the main scene did not load. */
    bool isValid() const { return m_window != nullptr; }
    QQuickWindow* window() const { return m_window; }
    QQmlApplicationEngine& engine() { return m_engine; }
    /** How long loading the main scene with its first page took, in ms. */
    double loadMilliseconds() const { return m_loadMilliseconds; }
    QObject* pageLoader() const;

    /** Loads qrc:/gui/<file> into the page loader, as the page buttons do; returns the page. */
    QObject* openPage(const QString& file) const;
    /** Leaves the page loader empty: the page and everything it made are destroyed. */
    void closePage() const;

private:
    class NoFirstPage;

    std::unique_ptr<NoFirstPage> m_noFirstPage; // outlives the engine, which asks it
    std::optional<overview::ScenarioLogPreload> m_scenarioLogs; // as the program reads them
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    double m_loadMilliseconds = 0;
};

/** Runs the event loop for the given time. Unlike QTest::qWait, which sleeps 10 ms between its
 *  rounds of events, this leaves the pages' timers their own pace. */
void runEventsFor(int milliseconds);

/** Closes every description shown over the page's scene. */
void closeDescriptions(QObject* page);

/** Closes the page's descriptions and puts its simulation speed at the slider's end; returns
 *  false when the page has no simulation. */
bool startAtHighestSpeed(QObject* page);

} // namespace frw::bench
