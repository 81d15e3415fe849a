#pragma once

#include "ExhibitOptions.h"

#include <QObject>

#include <QMargins>
#include <QSize>

class QScreen;
class QWindow;

namespace frw::utils {

/** The size the main window is shown at on screen: the whole screen full screen, else the
 * available area less the frame the platform puts around the window, which is known only once the
 * platform window exists. */
QSize windowStartSize(
    const ExhibitOptions& options, const QScreen& screen, const QMargins& frame = {});

/** Tells the main window how the exhibit runs and when a visitor touches, clicks or types. */
class Kiosk : public QObject {
    Q_OBJECT
    Q_PROPERTY(int idleResetSeconds READ idleResetSeconds CONSTANT)
    Q_PROPERTY(bool fullScreen READ fullScreen CONSTANT)
    Q_PROPERTY(bool storyPace READ storyPace CONSTANT)
    Q_PROPERTY(bool runWatched READ runWatched WRITE setRunWatched NOTIFY runWatchedChanged)
    Q_PROPERTY(bool lockedDown READ lockedDown CONSTANT)

public:
    explicit Kiosk(const ExhibitOptions& options, QObject* parent = nullptr);

    int idleResetSeconds() const { return m_options.idleResetSeconds; }
    bool fullScreen() const { return m_options.fullScreen; }
    bool storyPace() const { return m_options.storyPace; }
    /** Whether the page shows a run that a visitor started or changed and that has not ended yet;
     *  set by the page's run loop, so that an idle reset waits for it. */
    bool runWatched() const { return m_runWatched; }
    void setRunWatched(bool watched);
    /** Sizes the main window, before its first show, at what it is shown at: the screen full
     *  screen, else the available area less the frame the platform puts around it. Not owned. */
    Q_INVOKABLE void sizeForStart(QWindow* window) const;
    /** Whether the window is locked full screen; its shortcuts are then off. */
    bool lockedDown() const { return m_options.kiosk; }

signals:
    /** Any touch, click, wheel turn, pointer move or key press anywhere in the program. */
    void inputSeen();
    void runWatchedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExhibitOptions m_options;
    bool m_runWatched = false;
};

} // namespace frw::utils
