#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

/** The high-speed train in side view, in the shared livery. */
namespace art {

enum class CarKind {
    Rear, ///< end car with its nose to the left
    Middle,
    Front, ///< end car with its nose to the right
};

/** Paints one car into box; the wheels stand on the box's bottom edge. */
void paintCar(QPainter& painter, const QRectF& box, CarKind kind);

/** One car of the speed-limits view, 2049 (end cars) or 1976 (middle car) x 460. */
QImage drawCar(CarKind kind);

/** A complete two-car unit with noses at both ends, 1200 x 105. */
QImage drawCompleteTrain();

}
