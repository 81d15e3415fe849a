import QtQuick 2.15
import QtQuick.Controls 2.15
import App 1.0

// German and English side by side, each named in its own language so that a visitor finds theirs
// whatever the page speaks; scaled by widgetScale about its top-right corner.
Row {
    id: languageSwitchRoot

    readonly property real buttonWidth: 110
    readonly property real buttonHeight: 48

    spacing: 6
    transformOrigin: Item.TopRight
    scale: widgetScale

    Repeater {
        model: [
            { code: "de", name: "Deutsch" },
            { code: "en", name: "English" }
        ]

        TavikButton {
            objectName: "language_" + modelData.code
            width: languageSwitchRoot.buttonWidth
            height: languageSwitchRoot.buttonHeight
            text: modelData.name
            checked: Language.code === modelData.code
            onClicked: Language.code = modelData.code
        }
    }
}
