/*
 * Draws the things that stand in or lie on the landscape. Trees, bushes, hedges, houses and sheds
 * work out their shape and random details when called, and hand Scenery::add one painting for the
 * shadow and one for the body. Scenery::paint later sorts them, merges the shadows into a single
 * blurred layer and draws the bodies over it. The free functions paint flat ground such as fields,
 * tracks, fences and lawns directly, so they have to run before Scenery::paint. The pond does
 * both: its water is painted at once and its reeds are queued as bushes.
 */
#include "Scenery.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace topdown {

namespace {

// The list must hold at least one colour, or the index range would end at -1.
QColor pick(tools::Random& random, std::initializer_list<QColor> colours)
{
    const int index = random.between(0, int(colours.size()) - 1);
    return *(colours.begin() + index);
}

// Shadow length grows in proportion to height, so callers express how tall a thing is as a share
// of its size.
QPointF castBy(double height) { return shadowDirection * height; }

// Builds a crown from a central disc and a ring of lobes, and records each lobe in parts, if
// given, for the highlights. Winding fill makes overlapping circles count as one area instead of
// cutting holes, and simplified() then leaves a single outline.
QPainterPath lobedCrown(QPointF centre, double radius, int lobes, tools::Random& random,
    std::vector<std::pair<QPointF, double>>* parts)
{
    QPainterPath crown;
    crown.setFillRule(Qt::WindingFill);
    crown.addEllipse(centre, 0.62 * radius, 0.62 * radius);
    const double start = random.uniform(0, 2 * M_PI);
    for (int i = 0; i < lobes; ++i) {
        const double angle = start + 2 * M_PI * i / lobes + random.uniform(-0.25, 0.25);
        const double distance = radius * random.uniform(0.40, 0.50);
        // The lobe roughly fills what remains up to the radius: with radius 100 and distance 45
        // its size is 50.6 to 57.8, so it ends between 95.6 and 102.8. The uneven reach makes the
        // edge irregular.
        const double size = (radius - distance) * random.uniform(0.92, 1.05);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * distance;
        crown.addEllipse(at, size, size);
        if (parts)
            parts->emplace_back(at, size);
    }
    return crown.simplified();
}

/** Dark rim on the side away from the light, the body colour, then lit lobes. */
void paintCrown(QPainter& p, const QPainterPath& crown,
    const std::vector<std::pair<QPointF, double>>& parts, double radius, const QColor& body)
{
    // The dark fill covers the whole crown first. The body colour is then shifted up and to the
    // right under a clip, which leaves the dark rim visible at the lower left and keeps the
    // highlights inside the outline.
    p.fillPath(crown, shade(body, 0.72));
    p.save();
    p.setClipPath(crown);
    const QPointF lit(0.14 * radius, -0.12 * radius);
    p.fillPath(crown.translated(lit), body);
    QColor highlight = shade(body, 1.28);
    highlight.setAlphaF(0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(highlight);
    for (const auto& [at, size] : parts)
        p.drawEllipse(at + lit * 1.4, size * 0.5, size * 0.5);
    p.restore();
}

}

// Only stores the paintings; they run in Scenery::paint, after the caller has returned, so they
// must own whatever they use.
void Scenery::add(double order, Painting shadow, Painting body)
{
    m_things.push_back({ order, std::move(shadow), std::move(body) });
}

void Scenery::paint(QPainter& target, int width, int height) const
{
    std::vector<const Thing*> sorted;
    for (const Thing& thing : m_things)
        sorted.push_back(&thing);
    // Things further down the picture have a higher order and cover those above them. The stable
    // sort keeps things of equal order in the sequence they were added. Sorting pointers leaves
    // m_things untouched, as this const method requires.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const Thing* a, const Thing* b) { return a->order < b->order; });
    ShadowLayer shadows(width, height);
    // All shadows go into one mask before any body is drawn, so a shadow never falls on a
    // neighbouring thing. They share one painter without a save around each, so a shadow painting
    // that sets a transform has to restore it itself.
    for (const Thing* thing : sorted)
        if (thing->shadow)
            thing->shadow(shadows.painter());
    shadows.composite(target, QColor(0x1A, 0x2E, 0x12), 0.34, 9);
    for (const Thing* thing : sorted) {
        // Bodies may change transform, clip, pen and brush freely, because each one's changes are
        // undone before the next is drawn.
        target.save();
        thing->body(target);
        target.restore();
    }
}

// The random draws happen here and not inside the paintings, so sorting the things by order has no
// effect on the random sequence.
void Scenery::tree(QPointF centre, double radius, tools::Random& random)
{
    std::vector<std::pair<QPointF, double>> parts;
    const QPainterPath crown = lobedCrown(centre, radius, random.between(6, 8), random, &parts);
    const QColor body = pick(random,
        { QColor(0x5E, 0x93, 0x34), QColor(0x6C, 0xA0, 0x3A), QColor(0x55, 0x86, 0x30),
            QColor(0x7A, 0xA8, 0x3E) });
    add(
        centre.y(), [crown, radius](QPainter& p) { p.drawPath(crown.translated(castBy(0.9 * radius))); },
        [crown, parts, radius, body](QPainter& p) { paintCrown(p, crown, parts, radius, body); });
}

void Scenery::conifer(QPointF centre, double radius, tools::Random& random)
{
    QVector<QPointF> points;
    const int spikes = 11;
    const double start = random.uniform(0, 2 * M_PI);
    // Makes 22 points that alternate between tips at full radius and notches at 0.78, each varied
    // by up to 5 percent.
    for (int i = 0; i < 2 * spikes; ++i) {
        const double angle = start + M_PI * i / spikes;
        const double r = radius * (i % 2 ? 0.78 : 1.0) * random.uniform(0.95, 1.05);
        points << centre + QPointF(std::cos(angle), std::sin(angle)) * r;
    }
    const QPainterPath crown = smoothClosedPath(points);
    const QColor body = pick(random, { QColor(0x3F, 0x70, 0x3C), QColor(0x37, 0x66, 0x3A) });
    add(
        centre.y(), [crown, radius](QPainter& p) { p.drawPath(crown.translated(castBy(1.2 * radius))); },
        [crown, centre, radius, body, spikes, start](QPainter& p) {
            p.fillPath(crown, shade(body, 0.75));
            p.save();
            p.setClipPath(crown);
            p.fillPath(crown.translated(0.12 * radius, -0.1 * radius), body);
            p.setPen(QPen(shade(body, 1.3), radius * 0.09, Qt::SolidLine, Qt::RoundCap));
            for (int i = 0; i < spikes; ++i) {
                // These are the angles of the even points above, so each ridge runs towards a tip.
                // It stops at 0.7 of the radius, short of the notches.
                const double angle = start + 2 * M_PI * i / spikes;
                p.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.7);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(shade(body, 1.35));
            p.drawEllipse(centre + QPointF(0.05, -0.05) * radius, radius * 0.16, radius * 0.16);
            p.restore();
        });
}

void Scenery::bush(QPointF centre, double radius, tools::Random& random)
{
    std::vector<std::pair<QPointF, double>> parts;
    const QPainterPath crown = lobedCrown(centre, radius, random.between(4, 5), random, &parts);
    const QColor body = pick(random, { QColor(0x74, 0xA6, 0x3F), QColor(0x86, 0xB0, 0x45) });
    add(
        centre.y(), [crown, radius](QPainter& p) { p.drawPath(crown.translated(castBy(0.5 * radius))); },
        [crown, parts, radius, body](QPainter& p) { paintCrown(p, crown, parts, radius, body); });
}

// Widens a smooth line into a rounded band and strews highlights along it. There must be at least
// one point, since the first one gives the order, and the width must be above zero or the loop
// over the length would never advance.
void Scenery::hedge(const QVector<QPointF>& points, double width, tools::Random& random)
{
    const QPainterPath line = smoothOpenPath(points);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath outline = stroker.createStroke(line).simplified();
    std::vector<std::pair<QPointF, double>> lumps;
    const double length = line.length();
    // A lump is set every 0.55 widths, about 38 pixels for a width of 70. The detour through
    // percentAtLength is needed because a path's percentage does not advance evenly with distance
    // along a curve.
    for (double s = 0; s <= length; s += width * 0.55)
        lumps.emplace_back(line.pointAtPercent(line.percentAtLength(s))
                + QPointF(random.uniform(-0.12, 0.12), random.uniform(-0.12, 0.12)) * width,
            width * random.uniform(0.22, 0.3));
    const QColor body(0x4E, 0x80, 0x2F);
    add(
        points.first().y(), [outline, width](QPainter& p) { p.drawPath(outline.translated(castBy(0.6 * width))); },
        [outline, lumps, width, body](QPainter& p) {
            p.fillPath(outline, shade(body, 0.75));
            p.save();
            p.setClipPath(outline);
            p.fillPath(outline.translated(0.1 * width, -0.1 * width), body);
            QColor highlight = shade(body, 1.3);
            highlight.setAlphaF(0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(highlight);
            for (const auto& [at, size] : lumps)
                p.drawEllipse(at + QPointF(0.1, -0.12) * width, size, size);
            p.restore();
        });
}

// Works in local coordinates with the centre at the origin and the ridge along y = 0; the
// transform then turns and moves the house into place.
void Scenery::house(QPointF centre, double length, double depth, double angle, const QColor& roof,
    tools::Random& random)
{
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    const QRectF footprint(-length / 2, -depth / 2, length, depth);
    // Which half of the roof faces the light decides which one is lit.
    const QPointF upNormal = place.map(QPointF(0, -1)) - place.map(QPointF(0, 0));
    const bool upperLit = upNormal.x() * -shadowDirection.x() + upNormal.y() * -shadowDirection.y() > 0;
    // All three values are asked for even when the house gets no chimney, so the calls on the
    // shared generator are the same for every house.
    const bool solar = random.chance(0.35);
    const bool chimney = random.chance(0.7);
    const double chimneyX = random.uniform(-0.3, 0.3) * length;
    add(
        centre.y(),
        [place, footprint, depth](QPainter& p) {
            p.save();
            // The shadow offset is applied after the rotation, so it keeps its direction in the
            // picture for every angle.
            p.setTransform(place * QTransform::fromTranslate(castBy(0.3 * depth).x(), castBy(0.3 * depth).y()));
            p.drawRect(footprint);
            p.restore();
        },
        [=](QPainter& p) {
            // The capture by value also copies the roof colour, which came in as a reference and
            // might be gone by now.
            p.setTransform(place, true);
            const QColor lit = roof;
            const QColor dark = shade(roof, 0.78);
            const QRectF upper(footprint.left(), footprint.top(), length, depth / 2);
            const QRectF lower(footprint.left(), 0, length, depth / 2);
            p.setPen(Qt::NoPen);
            p.fillRect(upper, upperLit ? lit : dark);
            p.fillRect(lower, upperLit ? dark : lit);
            // rows of tiles
            p.setPen(QPen(shade(roof, 0.88), 3));
            // Lines closer than 8 to the ridge are left out. With a depth of 260 they start at
            // -112 and go on in steps of 18, so the one at -4 is skipped and the next falls at 14.
            for (double y = footprint.top() + 18; y < footprint.bottom() - 6; y += 18)
                if (std::abs(y) > 8)
                    p.drawLine(QPointF(footprint.left() + 6, y), QPointF(footprint.right() - 6, y));
            if (solar) {
                // The panel lies on the lit half, between 0.10 and 0.42 of the depth away from the
                // ridge on either side.
                const QRectF panel(-length * 0.3, upperLit ? -depth * 0.42 : depth * 0.1,
                    length * 0.45, depth * 0.32);
                p.setPen(QPen(QColor(0xB8, 0xC4, 0xCE), 3));
                p.setBrush(QColor(0x2C, 0x3E, 0x5C));
                p.drawRect(panel);
                p.setPen(QPen(QColor(0x4A, 0x62, 0x86), 2));
                for (int i = 1; i < 4; ++i)
                    p.drawLine(QPointF(panel.left() + panel.width() * i / 4, panel.top()),
                        QPointF(panel.left() + panel.width() * i / 4, panel.bottom()));
            }
            // Ridge and outline come after the roof halves and tile lines, so they cover the joint
            // between the halves and the roof's edges.
            p.setPen(QPen(shade(roof, 0.6), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(footprint.left() + 4, 0), QPointF(footprint.right() - 4, 0));
            p.setPen(QPen(shade(roof, 0.62), 4));
            p.setBrush(Qt::NoBrush);
            p.drawRect(footprint);
            if (chimney) {
                const QRectF stack(chimneyX - 14, -depth * 0.3, 28, 28);
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x8C, 0x80, 0x78));
                p.drawRect(stack);
                p.setBrush(QColor(0x3A, 0x33, 0x30));
                p.drawRect(stack.adjusted(7, 7, -7, -7));
            }
        });
}

void Scenery::shed(QPointF centre, double length, double depth, double angle, const QColor& roof)
{
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.rotate(angle);
    const QRectF footprint(-length / 2, -depth / 2, length, depth);
    add(
        centre.y(),
        [place, footprint](QPainter& p) {
            p.save();
            // A shed has a fixed height of 28, so its shadow does not grow with its size as a
            // house's does.
            p.setTransform(place * QTransform::fromTranslate(castBy(28).x(), castBy(28).y()));
            p.drawRect(footprint);
            p.restore();
        },
        [place, footprint, roof](QPainter& p) {
            p.setTransform(place, true);
            p.setPen(QPen(shade(roof, 0.7), 5));
            p.setBrush(roof);
            p.drawRect(footprint);
            p.setPen(QPen(shade(roof, 0.9), 3));
            for (double x = footprint.left() + 22; x < footprint.right() - 10; x += 22)
                p.drawLine(QPointF(x, footprint.top() + 6), QPointF(x, footprint.bottom() - 6));
        });
}

void field(QPainter& p, const QPolygonF& outline, const QColor& crop, double stripeAngle,
    double stripeWidth)
{
    QPainterPath shape;
    shape.addPolygon(outline);
    shape.closeSubpath();
    p.save();
    p.fillPath(shape, crop);
    // The clip is set before the painter is moved and turned, so it keeps to the field's outline
    // while the stripes rotate beneath it.
    p.setClipPath(shape);
    const QRectF box = outline.boundingRect();
    p.translate(box.center());
    p.rotate(stripeAngle);
    // The box's full diagonal is twice the distance from the centre to a corner, so the stripes
    // cover the field at any angle.
    const double reach = std::hypot(box.width(), box.height());
    p.setPen(Qt::NoPen);
    p.setBrush(shade(crop, 0.93));
    // Stripes and gaps are equally wide: a width of 34 repeats every 68. The width must be above
    // zero for the loop to end.
    for (double x = -reach; x < reach; x += 2 * stripeWidth)
        p.drawRect(QRectF(x, -reach, stripeWidth, 2 * reach));
    p.restore();
    // The border is drawn after the restore, so the clip does not cut away the outer half of its
    // line.
    p.setPen(QPen(shade(crop, 0.84), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void pond(QPainter& p, Scenery& scenery, QPointF centre, double radiusX, double radiusY,
    tools::Random& random)
{
    const int corners = 10;
    // The wobble is drawn once and used for both outlines, so the shore follows the water's shape.
    // With radiusX 520 and a wobble of 1.1, the water reaches 572 to the side and the shore 606.
    std::vector<double> wobble;
    for (int i = 0; i < corners; ++i)
        wobble.push_back(1.0 + 0.14 * random.uniform(-1.0, 1.0));
    const auto outline = [&](double grow) {
        QVector<QPointF> points;
        for (int i = 0; i < corners; ++i) {
            const double angle = 2 * M_PI * i / corners;
            points << centre
                    + QPointF(std::cos(angle) * (radiusX * wobble[i] + grow),
                        std::sin(angle) * (radiusY * wobble[i] + grow));
        }
        return smoothClosedPath(points);
    };
    const QPainterPath shore = outline(34);
    const QPainterPath water = outline(0);
    p.fillPath(shore, QColor(0xC7, 0xB8, 0x86));
    QRadialGradient deep(centre + QPointF(0.15 * radiusX, -0.2 * radiusY), std::max(radiusX, radiusY));
    deep.setColorAt(0, QColor(0x8C, 0xDC, 0xF6));
    deep.setColorAt(0.55, QColor(0x55, 0xC2, 0xEC));
    deep.setColorAt(1, QColor(0x2F, 0xA3, 0xD6));
    p.fillPath(water, deep);
    p.save();
    p.setClipPath(water);
    p.setPen(QPen(QColor(0x24, 0x8C, 0xBE, 150), 22));
    p.setBrush(Qt::NoBrush);
    // The shifted outline moves into the water at the lower left, where its whole band shows. At
    // the upper right it moves about 16 pixels outwards, more than half the pen width, and is
    // clipped away.
    p.drawPath(water.translated(12, -10));
    p.restore();
    // glints on the water
    p.setPen(QPen(QColor(255, 255, 255, 150), 9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const QPointF at = centre + QPointF(random.uniform(-0.45, 0.45) * radiusX,
                                        random.uniform(-0.4, 0.3) * radiusY);
        const double span = random.uniform(0.12, 0.22) * radiusX;
        QPainterPath glint;
        glint.moveTo(at - QPointF(span, 0));
        glint.quadTo(at + QPointF(0, -14), at + QPointF(span, 0));
        p.drawPath(glint);
    }
    // reeds along part of the shore
    const double from = random.uniform(0, 2 * M_PI);
    // Small ponds get smaller reeds at wider angles. A radiusX of 520 gives size 1 and 9 reeds
    // 0.28 apart; 110 gives size 0.37 and, through the lower limit, 3 reeds about 0.76 apart.
    const double size = std::min(1.0, radiusX / 300);
    const int reeds = std::clamp(int(radiusX / 55), 3, 9);
    for (int i = 0; i < reeds; ++i) {
        const double angle = from + i * 0.28 / size;
        const QPointF at = centre + QPointF(std::cos(angle) * (radiusX + 30), std::sin(angle) * (radiusY + 30));
        // The reeds are queued like any bush, so they are drawn over the water and sorted among
        // the other things by their own row.
        scenery.bush(at, random.uniform(26, 38) * size, random);
    }
    // water lilies
    for (int i = 0; i < reeds / 2; ++i) {
        const double angle = random.uniform(0, 2 * M_PI);
        const QPointF at = centre + QPointF(std::cos(angle) * radiusX * 0.7, std::sin(angle) * radiusY * 0.65);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6F, 0xA8, 0x3C));
        const double lily = 22 * std::max(size, 0.5);
        // Qt measures pie angles in sixteenths of a degree; a span of 300 degrees leaves a notch
        // of 60 in each leaf.
        p.drawPie(QRectF(at - QPointF(lily, lily), QSizeF(2 * lily, 2 * lily)), int(random.uniform(0, 360) * 16),
            300 * 16);
    }
}

void track(QPainter& p, const QVector<QPointF>& points, double width)
{
    const QPainterPath line = smoothOpenPath(points);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xD6, 0xC8, 0x9E), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
    // The narrower green line on top leaves a sandy lane of 0.39 widths on either side, about 35
    // pixels each for a width of 90.
    p.setPen(QPen(QColor(0x9C, 0xB8, 0x5A), width * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(line);
}

void fence(QPainter& p, const QVector<QPointF>& points, bool closed)
{
    QPolygonF line(points);
    // Repeating the first point adds the closing side to the line and to the posts below, so a
    // closed fence needs at least one point.
    if (closed)
        line << points.first();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8A, 0x6B, 0x4A), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(line);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6A, 0x4F, 0x36));
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Posts stand at least 90 apart unless the side itself is shorter: 1000 pixels get 11
        // posts, about 91 apart. The post at a side's end is left to the next side, which starts
        // there, so corners do not get two.
        const int posts = std::max(1, int(length / 90));
        for (int k = 0; k < posts; ++k)
            p.drawRect(QRectF(a + (b - a) * (double(k) / posts) - QPointF(6, 6), QSizeF(12, 12)));
    }
}

void lawn(QPainter& p, const QRectF& area, double angle, const QColor& colour)
{
    p.save();
    p.translate(area.center());
    p.rotate(angle);
    const QRectF local(-area.width() / 2, -area.height() / 2, area.width(), area.height());
    QPainterPath shape;
    shape.addRoundedRect(local, 18, 18);
    p.fillPath(shape, colour);
    // The stripes are plain rectangles, so the clip is what keeps them out of the rounded corners.
    // It is set in the turned coordinates and therefore follows the angle.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(shade(colour, 1.05));
    for (double x = local.left(); x < local.right(); x += 80)
        p.drawRect(QRectF(x, local.top(), 40, local.height()));
    p.restore();
}

}
