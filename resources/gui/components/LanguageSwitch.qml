import QtQuick 2.15
import QtQuick.Controls 2.15
import App 1.0
import "../theme"

// German and English side by side, each named in its own language so that a visitor finds theirs
// whatever the page speaks; scaled by Metrics.widgetScale about its top-right corner.
Row {
    id: languageSwitchRoot

    spacing: 6
    transformOrigin: Item.TopRight
    scale: Metrics.widgetScale

    LanguageButton {
        code: "de"
        text: "Deutsch"
    }

    LanguageButton {
        code: "en"
        text: "English"
    }

    component LanguageButton: TavikButton {
        property string code

        objectName: "language_" + code
        width: 110
        height: Metrics.languageSwitchHeight
        checked: Language.code === code
        onClicked: Language.code = code
    }

}
