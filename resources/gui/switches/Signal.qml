import QtQuick 2.15

// A two-lamp light signal: green while the switch behind it may be passed, red while it changes.
Rectangle {
    id: signalRoot

    property bool open: true

    width: 16
    height: 32
    radius: width / 5
    color: "black"
    border.color: "#555"

    Rectangle {
        objectName: "greenLamp"
        x: 1
        y: 1
        width: 14
        height: 14
        radius: width / 2
        border.color: "#555"
        color: signalRoot.open ? "green" : "black"
    }

    Rectangle {
        objectName: "redLamp"
        x: 1
        y: 17
        width: 14
        height: 14
        radius: width / 2
        border.color: "#555"
        color: signalRoot.open ? "black" : "red"
    }

}
