#pragma once

#include "common/Random.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

/** Trees, bushes and clouds in the flat style shared by the landscape layers. */
namespace art {

/** A leafy tree standing at base, height tall, crown in the given green. */
void paintLeafyTree(
    QPainter& painter, QPointF base, qreal height, const QColor& green, tools::Random& random);

/** A conifer standing at base. */
void paintConifer(QPainter& painter, QPointF base, qreal height, const QColor& green);

/** A low rounded bush, its bottom at base. */
void paintBush(
    QPainter& painter, QPointF base, qreal width, const QColor& green, tools::Random& random);

/** A soft flat-bottomed cloud centred at centre. */
void paintCloud(QPainter& painter, QPointF centre, qreal width, tools::Random& random);

/** Colour a fraction t (0..1) of the way from a to b. */
QColor mixed(const QColor& a, const QColor& b, qreal t);

}
