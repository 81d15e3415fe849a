pragma Singleton
import QtQuick 2.15

// Stacking order of a scenario page above its scene, which stays at 0.
QtObject {
    // A closer look at part of the scene, over the scene and under the controls.
    readonly property int closeUp: 500
    // Title, panels and buttons.
    readonly property int controls: 1000
    // The minimap strip at the bottom.
    readonly property int minimap: 2000
    // The scenario description, over everything else of the page.
    readonly property int overlay: 3000
    // "Return to Map", which stays usable while the description is open.
    readonly property int aboveOverlay: 3001
}
