/*
 * Paints landscape plants and clouds as vector shapes. Each painter builds overlapping pieces as
 * paths, merges them into one outline and fills that with a single gradient, so no inner edges
 * show. Sizes follow from the height or width passed in, and y grows downwards, so parts above the
 * base have smaller y. All but the conifer draw from the caller's generator, so adding or
 * reordering draws shifts the values later shapes get. The painter's pen and brush stay changed
 * afterwards.
 */
#include "Nature.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <vector>

namespace art {

// Linear per channel, alpha included, and t is not clamped. A red of 122 mixed towards 80 at t =
// 0.25 gives 111.5.
QColor mixed(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
        a.greenF() + (b.greenF() - a.greenF()) * t, a.blueF() + (b.blueF() - a.blueF()) * t,
        a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void paintLeafyTree(
    QPainter& painter, QPointF base, qreal height, const QColor& green, tools::Random& random)
{
    const qreal crownRadius = height * random.uniform(0.27, 0.33);
    // For height 100 and crown radius 30 the trunk measures 49, the crown centre lies 71.5 above
    // the base and the main disc tops out at 99.1. An upper lobe can rise about 9 beyond the
    // nominal height.
    const qreal trunkHeight = height - 1.7 * crownRadius;
    const qreal trunkWidth = height * 0.06;
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(QColor(0x7A, 0x5C, 0x45), green, 0.25));
    QPainterPath trunk;
    trunk.moveTo(base.x() - trunkWidth * 0.7, base.y());
    // The trunk runs half a crown radius further up, so the crown painted later hides its top.
    trunk.lineTo(base.x() - trunkWidth * 0.4, base.y() - trunkHeight - crownRadius * 0.5);
    trunk.lineTo(base.x() + trunkWidth * 0.4, base.y() - trunkHeight - crownRadius * 0.5);
    trunk.lineTo(base.x() + trunkWidth * 0.7, base.y());
    trunk.closeSubpath();
    painter.drawPath(trunk);

    // Crown: a few overlapping discs merged into one shape, lit from the upper left.
    const QPointF centre(base.x(), base.y() - trunkHeight - crownRadius * 0.75);
    QPainterPath crown;
    // With the default odd-even rule, areas where two discs overlap would become holes when the
    // path is simplified.
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(centre, crownRadius, crownRadius * 0.92);
    const int lobes = random.between(3, 5);
    for (int i = 0; i < lobes; ++i) {
        // Lobes around the upper half, from the right side over the top to the left side.
        const qreal angle
            = M_PI * (-0.1 + 1.2 * i / qreal(lobes - 1)) + random.uniform(-0.12, 0.12);
        const qreal r = crownRadius * random.uniform(0.55, 0.7);
        // Three lobes sit at about -18, 90 and 198 degrees before the jitter. The sine is negated
        // because y grows downwards.
        const QPointF c = centre + QPointF(std::cos(angle), -std::sin(angle)) * crownRadius * 0.55;
        crown.addEllipse(c, r, r);
    }
    crown = crown.simplified();
    // The farthest lobe edge, at the lower right, is about 1.9 radii from this off-centre light,
    // so the gradient just spans the crown.
    QRadialGradient light(
        centre - QPointF(crownRadius * 0.45, crownRadius * 0.5), crownRadius * 1.9);
    light.setColorAt(0, green.lighter(118));
    light.setColorAt(0.6, green);
    light.setColorAt(1, green.darker(125));
    painter.setBrush(light);
    painter.drawPath(crown);
}

void paintConifer(QPainter& painter, QPointF base, qreal height, const QColor& green)
{
    const qreal width = height * 0.42;
    const qreal trunkHeight = height * 0.1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(QColor(0x6E, 0x52, 0x3E), green, 0.25));
    painter.drawRect(QRectF(
        base.x() - height * 0.025, base.y() - trunkHeight * 1.5, height * 0.05, trunkHeight * 1.5));
    QPainterPath shape;
    const qreal crownHeight = height - trunkHeight;
    for (int i = 0; i < 3; ++i) {
        // For height 100 the tiers start 10, 35.2 and 60.4 above the base and end at 55, 77.5 and
        // 100. Each overlaps the one below, and the last is pinned to the full height.
        const qreal bottom = base.y() - trunkHeight - i * crownHeight * 0.28;
        const qreal top = i == 2 ? base.y() - height : bottom - crownHeight * (0.5 - 0.03 * i);
        const qreal half = width * (0.5 - 0.12 * i);
        QPainterPath tier;
        tier.moveTo(base.x() - half, bottom);
        tier.quadTo(base.x(), bottom + half * 0.12, base.x() + half, bottom);
        tier.lineTo(base.x(), top);
        tier.closeSubpath();
        shape = shape.united(tier);
    }
    QLinearGradient light(base.x() - width / 2, 0, base.x() + width / 2, 0);
    light.setColorAt(0, green.lighter(112));
    light.setColorAt(0.5, green);
    light.setColorAt(1, green.darker(122));
    painter.setBrush(light);
    painter.drawPath(shape);
}

void paintBush(
    QPainter& painter, QPointF base, qreal width, const QColor& green, tools::Random& random)
{
    QPainterPath bush;
    bush.setFillRule(Qt::WindingFill);
    const int lobes = random.between(3, 5);
    // This radius is also the lobe spacing: width 100 with four lobes gives r = 20 and centres at
    // -30, -10, 10 and 30. The 1.15 stretch makes the outer lobes overhang the width slightly.
    const qreal r = width / (lobes + 1);
    for (int i = 0; i < lobes; ++i) {
        const qreal x = base.x() - width / 2 + r + i * (width - 2 * r) / qreal(lobes - 1);
        const qreal lift = random.uniform(0.9, 1.5) * r;
        bush.addEllipse(QPointF(x, base.y() - lift * 0.8), r * 1.15, lift);
    }
    QPainterPath ground;
    ground.addRect(QRectF(base.x() - width, base.y(), width * 2, width));
    // Each lobe dips a fifth of its lift below the base, so cutting there leaves a flat foot on
    // the ground.
    bush = bush.simplified().subtracted(ground);
    QLinearGradient light(0, base.y() - 2.2 * r, 0, base.y());
    light.setColorAt(0, green.lighter(115));
    light.setColorAt(1, green.darker(118));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawPath(bush);
}

void paintCloud(QPainter& painter, QPointF centre, qreal width, tools::Random& random)
{
    const qreal height = width * random.uniform(0.28, 0.36);
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    const int puffs = random.between(3, 5);
    for (int i = 0; i < puffs; ++i) {
        const qreal t = (i + 0.5) / puffs;
        const qreal x = centre.x() - width / 2 + t * width;
        // Highest in the middle, lower towards the ends.
        const qreal r = height * (0.55 + 0.45 * std::sin(M_PI * t)) * random.uniform(0.85, 1.1);
        // Placing the centre one radius above the baseline makes puffs of every size rest on the
        // same line. The middle puff is about twice height tall, so the cloud rises well above
        // centre.
        cloud.addEllipse(QPointF(x, centre.y() + height / 2 - r), r, r);
    }
    cloud.addRoundedRect(QRectF(centre.x() - width / 2, centre.y() + height / 2 - height * 0.45,
                             width, height * 0.45),
        height * 0.22, height * 0.22);
    QPainterPath below;
    below.addRect(QRectF(centre.x() - width, centre.y() + height / 2, width * 2, height * 2));
    // The fill is translucent, so puffs painted one by one would show denser patches where they
    // overlap.
    cloud = cloud.simplified().subtracted(below);
    QLinearGradient shade(0, centre.y() - height, 0, centre.y() + height / 2);
    shade.setColorAt(0, QColor(255, 255, 255, 245));
    shade.setColorAt(0.7, QColor(250, 252, 255, 235));
    shade.setColorAt(1, QColor(0xDF, 0xEA, 0xF3, 230));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(cloud);
}

}
