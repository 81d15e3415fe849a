#pragma once

#include <QStringList>

namespace frw::utils {

/** How an exhibit technician runs the program, from its command line; everything is off by default.
 */
struct ExhibitOptions {
    /** The longest idle reset: one day, well inside what a timer in milliseconds can hold. */
    static constexpr int maxIdleResetSeconds = 24 * 60 * 60;
    /** The most samples any OpenGL implementation offers. */
    static constexpr int maxSamples = 16;

    /** Seconds without input after which the window counts down back to the map; 0 is never. */
    int idleResetSeconds = 0;
    /** Hides the mouse cursor everywhere, for touch screens. */
    bool hideCursor = false;
    /** Starts full screen instead of maximised. */
    bool fullScreen = false;
    /** Locks the window full screen: no key or window-manager close ends or shrinks it. Implies
     * fullScreen. */
    bool kiosk = false;
    /** Starts every page whose story can set its own pace at "Auto". */
    bool storyPace = false;
    /** Window multisampling samples; -1 leaves it to the renderer (8 on a graphics card, none in
     * software). */
    int samples = -1;
    /** Lets the framework's debug messages (the scene graph's timing and info) into the log. */
    bool diagnostics = false;
    /** The starting language, "de" or "en"; empty leaves it to the system locale. */
    QString language;

    /** Reads the options it knows from the arguments the framework left (the program's name first)
     * and logs every argument it cannot use, and every option that a later one replaces. */
    static ExhibitOptions fromArguments(const QStringList& arguments);
};

} // namespace frw::utils
