import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    visible: true
    Rectangle {
        width: 100
    // The closing brace of the rectangle is missing on purpose.
}
