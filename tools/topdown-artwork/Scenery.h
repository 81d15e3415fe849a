#pragma once

#include "Drawing.h"

#include <QPainterPath>
#include <QPolygonF>

#include <functional>
#include <vector>

namespace topdown {

/**
 * Raised things of one picture (trees, hedges, buildings): first all their shadows, blurred
 * together, then the things themselves from back to front.
 */
class Scenery {
public:
    using Painting = std::function<void(QPainter&)>;

    /** Adds a thing; `order` sorts the painting (lower first), `shadow` paints black shapes. */
    void add(double order, Painting shadow, Painting body);
    void paint(QPainter& target, int width, int height) const;

    void tree(QPointF centre, double radius, tools::Random& random);
    void conifer(QPointF centre, double radius, tools::Random& random);
    void bush(QPointF centre, double radius, tools::Random& random);
    /** A hedge along the points, `width` thick. */
    void hedge(const QVector<QPointF>& points, double width, tools::Random& random);
    /** A house with a gable roof: `length` along the ridge, `depth` across, turned by `angle`
        degrees; `roof` is the roof's lit colour. */
    void house(QPointF centre, double length, double depth, double angle, const QColor& roof,
        tools::Random& random);
    /** A flat-roofed shed or garage. */
    void shed(QPointF centre, double length, double depth, double angle, const QColor& roof);

private:
    struct Thing {
        double order;
        Painting shadow;
        Painting body;
    };
    std::vector<Thing> m_things;
};

/** Light comes from the top right: shadows fall down and to the left, this far per unit of
    height. */
const QPointF shadowDirection(-0.55, 0.8);

/** Ground-level pieces, painted straight onto the picture. */
void field(QPainter& p, const QPolygonF& outline, const QColor& crop, double stripeAngle,
    double stripeWidth);
void pond(QPainter& p, Scenery& scenery, QPointF centre, double radiusX, double radiusY,
    tools::Random& random);
void track(QPainter& p, const QVector<QPointF>& points, double width);
void fence(QPainter& p, const QVector<QPointF>& points, bool closed);
void lawn(QPainter& p, const QRectF& area, double angle, const QColor& colour);

}
