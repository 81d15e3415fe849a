import QtQuick 2.15

// Power car with its nose to the right: the front of a unit running to the right.
TopDownCar {
    bodyWidthPixels: 712
    pictureOffset: Qt.point(-91, -24)
    pictureSource: "image://webp/images/top-down/E3-Triebwagen rechts.webp"
}
