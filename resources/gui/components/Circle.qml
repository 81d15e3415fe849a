import QtQuick 2.15

Rectangle {
    property real centerX
    property real centerY

    x: centerX - radius
    y: centerY - radius
    width: 2 * radius
    height: 2 * radius
}
