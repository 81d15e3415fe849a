import QtQuick 2.15

// Middle car of a unit.
TopDownCar {
    bodyWidthPixels: 691
    pictureOffset: Qt.point(-105, -24)
    pictureSource: "image://webp/images/top-down/E4-Mittelwagen.webp"
}
