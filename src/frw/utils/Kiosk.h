#pragma once

#include "ExhibitOptions.h"

#include <QObject>

namespace frw::utils {

/** Tells the main window how the exhibit runs and when a visitor touches, clicks or types. */
class Kiosk : public QObject {
    Q_OBJECT
    Q_PROPERTY(int idleResetSeconds READ idleResetSeconds CONSTANT)
    Q_PROPERTY(bool fullScreen READ fullScreen CONSTANT)
    Q_PROPERTY(bool lockedDown READ lockedDown CONSTANT)

public:
    explicit Kiosk(const ExhibitOptions& options, QObject* parent = nullptr);

    int idleResetSeconds() const { return m_options.idleResetSeconds; }
    bool fullScreen() const { return m_options.fullScreen; }
    /** Whether the window is locked full screen; its shortcuts are then off. */
    bool lockedDown() const { return m_options.kiosk; }

signals:
    /** Any touch, click, wheel turn, pointer move or key press anywhere in the program. */
    void inputSeen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExhibitOptions m_options;
};

} // namespace frw::utils
