pragma Singleton
import QtQuick 2.15

// What the window clears to before each frame: the meadow's upper green while a meadow is shown,
// so that the meadow need not draw that window-wide ground again over the cleared window.
QtObject {
    // Meadows shown; counted, since a page's meadow is made before the page it replaces has gone.
    property int meadows: 0
    readonly property color clearColor: meadows > 0 ? TavikTheme.groundUpperGreen : TavikTheme.backgroundWhite
}
