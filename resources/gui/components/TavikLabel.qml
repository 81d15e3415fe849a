import QtQuick 2.15
import "../theme"

Text {
    color: TavikTheme.textBlack
    font.family: "Arial"
}
