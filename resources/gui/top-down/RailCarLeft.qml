import QtQuick 2.15

// Power car with its nose to the left: the rear of a unit running to the right.
TopDownCar {
    bodyWidthPixels: 722
    pictureOffset: Qt.point(-83, -24)
    pictureSource: "image://webp/images/top-down/E5-Triebwagen links.webp"
}
