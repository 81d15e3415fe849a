#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace topdown {

/** One car picture: its file and where in it the car's body lies. */
struct CarPicture {
    enum class Nose { none, left, right };
    const char* fileName;
    QRect body;
    Nose nose;
};

/** The power car facing right, the middle car and the power car facing left. */
const std::vector<CarPicture>& carPictures();

/** The car seen from above, its body filling exactly the picture's body box, with a soft
    shadow around it. */
QImage drawCar(const CarPicture& car);

}
