/*
 * Paints the tiles of two landscape layers: an opaque distant view, and a near view with the
 * railway on a transparent ground, to be laid over it. Both work from back to front, so later
 * shapes hide the lower parts of earlier ones. Skylines come from ridge, whose shared waves have
 * equal heights at both tile edges and whose variant detail fades out there, so different variants
 * join. Masts and sleepers repeat at distances that divide the tile width, while randomly placed
 * objects keep away from the edges.
 */
#include "Landscape.h"

#include "Nature.h"
#include "common/Painting.h"
#include "common/Random.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <vector>

namespace art {
namespace {

    constexpr qreal W = tileWidth;
    constexpr qreal H = tileHeight;

    /** Vanishes with its slope at both edges, so that variant detail never reaches a seam. */
    qreal edgeWindow(qreal x)
    {
        // Gives 0 at both edges, 0.5 at a quarter of the width and 1 in the middle. The square
        // flattens the slope at the edges; a plain sine would leave a kink at the seam.
        const qreal s = std::sin(M_PI * x / W);
        return s * s;
    }

    struct Wave {
        qreal amplitude;
        int periods; // whole periods per tile, so the wave repeats from tile to tile
        qreal phase;
    };

    /** A skyline y(x): a shape shared by all variants plus the variant's own, windowed detail. */
    std::function<qreal(qreal)> ridge(qreal base, std::vector<Wave> common, std::vector<Wave> own)
    {
        // Captures by value, because the returned function outlives the parameters of this call.
        return [=](qreal x) {
            qreal y = base;
            for (const Wave& w : common)
                y += w.amplitude * std::sin(2 * M_PI * w.periods * x / W + w.phase);
            qreal detail = 0;
            for (const Wave& w : own)
                detail += w.amplitude * std::sin(2 * M_PI * w.periods * x / W + w.phase);
            return y + edgeWindow(x) * detail;
        };
    }

    std::vector<Wave> randomWaves(tools::Random& random, qreal amplitude, int count)
    {
        std::vector<Wave> waves;
        // Later waves are weaker and may be shorter: with amplitude 150 they reach 75 to 150, 37.5
        // to 75 and 25 to 50. The braces fix the order of the three draws from left to right.
        for (int i = 0; i < count; ++i)
            waves.push_back({ amplitude * random.uniform(0.5, 1.0) / (1 + i),
                random.between(1 + i, 2 + 2 * i), random.uniform(0, 2 * M_PI) });
        return waves;
    }

    /** The area below y(x) down to bottom. */
    QPainterPath areaBelow(const std::function<qreal(qreal)>& y, qreal bottom)
    {
        QPainterPath path;
        path.moveTo(-2, bottom);
        // Samples the curve every 8 px. The shape extends 2 px past both sides, so that its
        // smoothed outline falls outside the picture; the extra point after the loop closes the
        // gap when the steps do not end at W + 2.
        for (qreal x = -2; x <= W + 2; x += 8)
            path.lineTo(x, y(x));
        path.lineTo(W + 2, y(W + 2));
        path.lineTo(W + 2, bottom);
        path.closeSubpath();
        return path;
    }

    void fillVertical(QPainter& painter, const QPainterPath& area, qreal top, qreal bottom,
        const std::vector<std::pair<qreal, QColor>>& stops)
    {
        // The gradient is placed in picture coordinates, not relative to the area. Above top and
        // below bottom the end colours simply continue, so an area may reach further than its
        // gradient.
        QLinearGradient gradient(0, top, 0, bottom);
        for (const auto& [at, colour] : stops)
            gradient.setColorAt(at, colour);
        painter.fillPath(area, gradient);
    }

    // Far layer palette.
    const QColor skyTop(0x8A, 0xC4, 0xF2); // the speed-limits scene fills the sky above with it
    const QColor skyHorizon(0xD6, 0xEE, 0xFB);
    const QColor farHill(0xB9, 0xC7, 0xD3);
    const QColor nearHill(0xA2, 0xB1, 0xBC);
    const QColor meadowTop(0xAE, 0xD6, 0x5E);
    const QColor meadowBottom(0x6E, 0xA8, 0x4E);
    const QColor distantTree(0x6F, 0xA0, 0x5A);

    // Near layer palette.
    const QColor grassBehind(0x8F, 0xC4, 0x58);
    const QColor grassFront(0x72, 0xAA, 0x50);
    const QColor groundBottom(0x4A, 0x7E, 0x4D); // where the speed-limits scene's ground begins
    const QColor ballast(0xA8, 0xA2, 0x98);
    const QColor ballastDark(0x8A, 0x84, 0x7B);
    const QColor rail(0x6A, 0x72, 0x7B);
    const QColor railShine(0xD0, 0xD6, 0xDC);
    const QColor sleeper(0x5E, 0x55, 0x4C);
    const QColor mast(0x6B, 0x76, 0x80);
    const QColor nearTree(0x4F, 0x8F, 0x45);

    constexpr qreal mastSpacing = 960; // divides the tile width, so the catenary repeats
    constexpr qreal mastFoot = 1474;
    constexpr qreal catenary = 1300;
    constexpr qreal groundLine = 1390; // back edge of the green strip behind the line

    bool nearMast(qreal x, qreal clearance)
    {
        // The distance past the last mast, from 0 to below 960. Adding W, a multiple of the
        // spacing, keeps it positive left of the first mast: x = 460 gives 940, which is 20 px
        // short of the mast at 480.
        const qreal offset = std::fmod(x - mastSpacing / 2 + W, mastSpacing);
        return offset < clearance || offset > mastSpacing - clearance;
    }

}

QImage drawBackground(int variant)
{
    // A new QImage has undefined pixels; the sky fill below covers the whole picture, so it needs
    // no clearing.
    QImage image(tileWidth, tileHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    tools::prepare(painter);
    // All random choices of this tile draw from this one object in turn, so an added or moved draw
    // also changes what comes after it. The foreground uses an offset of 2000 instead.
    tools::Random random(1000 + variant);

    fillVertical(painter, QPainterPath([] {
        QPainterPath p;
        p.addRect(0, 0, W, H);
        return p;
    }()),
        0, 0.42 * H, { { 0, skyTop }, { 1, skyHorizon } });

    const int clouds = random.between(4, 6);
    for (int i = 0; i < clouds; ++i) {
        const qreal width = random.uniform(240, 480);
        // Each cloud in its own slot, clear of the edges and of the picture's top.
        const qreal slot = (W - 2 * 400) / clouds;
        // Staying within the middle half of its slot keeps a cloud's centre at least half a slot
        // from its neighbour's.
        const qreal x = 400 + slot * (i + random.uniform(0.25, 0.75));
        const qreal y = std::max(random.uniform(0.05, 0.17) * H, 0.65 * width);
        paintCloud(painter, QPointF(x, y), width, random);
    }

    // The hills and the meadow are each filled down to the bottom edge and then overlapped by the
    // next, which leaves no gaps however the random ridges cross.
    const auto far
        = ridge(0.32 * H, { { 50, 1, 0.7 }, { 26, 3, 2.1 } }, randomWaves(random, 150, 3));
    fillVertical(painter, areaBelow(far, H), 0.26 * H, 0.42 * H,
        { { 0, farHill.lighter(104) }, { 1, mixed(farHill, skyHorizon, 0.25) } });
    const auto near
        = ridge(0.37 * H, { { 34, 2, 1.3 }, { 16, 5, 0.4 } }, randomWaves(random, 100, 3));
    fillVertical(painter, areaBelow(near, H), 0.32 * H, 0.44 * H,
        { { 0, nearHill }, { 1, mixed(nearHill, meadowTop, 0.35) } });

    const auto meadow
        = ridge(0.41 * H, { { 10, 2, 0.2 }, { 6, 7, 1.0 } }, randomWaves(random, 18, 2));
    fillVertical(painter, areaBelow(meadow, H), 0.40 * H, H,
        { { 0, meadowTop }, { 0.5, mixed(meadowTop, meadowBottom, 0.55) }, { 1, meadowBottom } });

    // Groups of small trees on the meadow, nearer ones lower and larger.
    const int groups = random.between(4, 7);
    for (int g = 0; g < groups; ++g) {
        const qreal depth = random.uniform(0, 1);
        // At x = 0 the variant's own detail is zero, so the groups start from the same level in
        // every variant. From there depth moves them down by up to 0.12 H, while size grows from
        // 70 to 180.
        const qreal baseY = meadow(0) + 20 + depth * 0.12 * H;
        const qreal size = 70 + depth * 110;
        const qreal centre = random.uniform(300, W - 300);
        const int trees = random.between(2, 6);
        for (int t = 0; t < trees; ++t) {
            // Spreads the trees around the centre: four get the factors -2, -1, 0 and 1, each
            // times its own random share of the size, so the gaps are uneven.
            const qreal x = centre + (t - trees / 2.0) * size * random.uniform(0.35, 0.6);
            // A tree closer to an edge than its size is left out, as its crown could be cut at the
            // seam.
            if (x < size || x > W - size)
                continue;
            // The mixing factor falls from 0.3 for the farthest trees to 0 for the nearest.
            const QColor green = mixed(distantTree, nearHill, 0.3 * (1 - depth));
            const qreal height = size * random.uniform(0.8, 1.25);
            const QPointF base(x, baseY + random.uniform(-8, 8));
            if (random.chance(0.3))
                paintConifer(painter, base, height * 1.2, green.darker(108));
            else
                paintLeafyTree(painter, base, height, green, random);
        }
    }
    painter.end();
    return image;
}

QImage drawForeground(int variant)
{
    QImage image = tools::transparentCanvas(tileWidth, tileHeight);
    QPainter painter(&image);
    tools::prepare(painter);
    tools::Random random(2000 + variant);

    // Green strip behind the line, its back edge gently rolling.
    const auto back
        = ridge(groundLine, { { 10, 3, 0.5 }, { 5, 8, 1.9 } }, randomWaves(random, 14, 2));

    // Houses stand behind the trees on the strip's back edge.
    const int houses = variant % 2 == 0 ? random.between(1, 2) : random.between(0, 1);
    std::vector<qreal> houseAt;
    for (int i = 0; i < houses; ++i) {
        qreal x = 0;
        // Ends without a limit on tries because the masts leave 440 of every 960 px free at this
        // clearance.
        do
            x = random.uniform(420, W - 420);
        while (nearMast(x, 260));
        // Kept for the trees below, which must not cover the houses.
        houseAt.push_back(x);
        const qreal width = random.uniform(230, 330);
        const qreal wall = width * random.uniform(0.55, 0.7);
        // The walls reach 16 px below the strip's edge. The strip is filled afterwards and hides
        // their foot, so the house stands behind the ground even where that slopes.
        const qreal baseY = back(x) + 16;
        const QColor walls
            = random.chance(0.5) ? QColor(0xF4, 0xEC, 0xDC) : QColor(0xE8, 0xEE, 0xF2);
        const QColor roof
            = random.chance(0.6) ? QColor(0xC2, 0x61, 0x4A) : QColor(0x6B, 0x77, 0x83);
        painter.setPen(Qt::NoPen);
        painter.setBrush(walls);
        painter.drawRect(QRectF(x - width / 2, baseY - wall, width, wall));
        QPainterPath top;
        top.moveTo(x - width / 2 - 24, baseY - wall + 4);
        top.lineTo(x, baseY - wall - width * 0.42);
        top.lineTo(x + width / 2 + 24, baseY - wall + 4);
        top.closeSubpath();
        painter.setBrush(roof);
        painter.drawPath(top);
        painter.setBrush(QColor(0x5C, 0x6E, 0x80));
        const qreal pane = width * 0.16;
        // With panes 0.16 of the width, these offsets put the windows at equal distances on either
        // side of the middle.
        for (const qreal dx : { -0.33, 0.17 })
            painter.drawRoundedRect(
                QRectF(x + dx * width, baseY - wall * 0.72, pane, pane * 1.1), 4, 4);
        painter.setBrush(roof.darker(130));
        painter.drawRoundedRect(
            QRectF(x - 0.08 * width, baseY - wall * 0.52, 0.14 * width, wall * 0.52), 3, 3);
    }

    // Runs 20 px below the upper edge of the ballast, which is painted over it later, so no gap
    // can show between them.
    fillVertical(painter, areaBelow(back, mastFoot + 20), groundLine - 20, mastFoot + 20,
        { { 0, grassBehind.lighter(106) }, { 1, grassBehind } });

    // Trees along the strip, kept clear of the masts, the houses and the edges.
    const int trees = random.between(7, 10);
    for (int i = 0; i < trees; ++i) {
        const qreal height = random.uniform(300, 520);
        const qreal margin = height * 0.4 + 20;
        qreal x = 0;
        int tries = 0;
        bool clear = false;
        // Masts and houses together may leave little room for a tall tree, so the search stops
        // after 50 tries and the tree is dropped.
        while (!clear && tries++ < 50) {
            x = random.uniform(margin, W - margin);
            clear = !nearMast(x, height * 0.3 + 20);
            for (const qreal h : houseAt)
                clear = clear && std::abs(x - h) > 260;
        }
        if (!clear)
            continue;
        const QPointF base(x, back(x) + random.uniform(10, 40));
        const QColor green = mixed(nearTree, grassBehind, random.uniform(0, 0.25));
        if (random.chance(0.3))
            paintConifer(painter, base, height * 1.1, green.darker(112));
        else
            paintLeafyTree(painter, base, height, green, random);
    }
    for (int i = 0; i < 6; ++i) {
        const qreal width = random.uniform(120, 240);
        const qreal x = random.uniform(width, W - width);
        // A bush too near a mast is skipped, not moved, so a tile can have fewer than six.
        if (nearMast(x, width / 2 + 10))
            continue;
        paintBush(painter, QPointF(x, back(x) + random.uniform(40, 70)), width,
            mixed(nearTree, grassBehind, 0.4), random);
    }

    // Masts behind the far track, and the two contact wires.
    for (qreal x = mastSpacing / 2; x < W; x += mastSpacing) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(mast);
        painter.drawRect(QRectF(x - 7, catenary - 34, 14, mastFoot - catenary + 34));
        painter.drawRect(QRectF(x - 7, catenary - 34, 40, 8));
        painter.setBrush(mast.darker(115));
        painter.drawRect(QRectF(x - 12, mastFoot - 14, 24, 16));
    }
    painter.setPen(QPen(QColor(0x4E, 0x58, 0x62), 3));
    painter.drawLine(QPointF(0, catenary), QPointF(W, catenary));
    painter.setPen(QPen(QColor(0x4E, 0x58, 0x62), 2));
    // Messenger wire: from mast top to mast top, sagging between them; the tile edges lie
    // half-way between masts, where every tile has the same sag.
    QPainterPath messenger;
    // Starts one mast before the tile and ends past it, so that the spans crossing the edges are
    // drawn too. The control point is 28 px below the ends, and a quadratic curve sags by half of
    // that: 14 px, still 16 px above the contact wire.
    for (qreal x = -mastSpacing / 2; x < W + mastSpacing; x += mastSpacing) {
        const QPointF from(x, catenary - 30);
        const QPointF to(x + mastSpacing, catenary - 30);
        messenger.moveTo(from);
        messenger.quadTo(QPointF(x + mastSpacing / 2, catenary - 2), to);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(messenger);

    // Ballast bed under both tracks.
    QPainterPath bed;
    bed.moveTo(-2, mastFoot);
    bed.lineTo(W + 2, mastFoot);
    bed.lineTo(W + 2, nearRailTop + 44);
    bed.lineTo(-2, nearRailTop + 44);
    bed.closeSubpath();
    fillVertical(painter, bed, mastFoot, nearRailTop + 44,
        { { 0, ballast.lighter(108) }, { 0.45, ballast }, { 1, ballastDark } });

    // Tracks in side view: the rail head on the rail-top line, sleeper ends just below it.
    const auto track
        = [&](qreal top, qreal railHeight, qreal sleeperHeight, qreal pitch, qreal sleeperWidth) {
              painter.setPen(Qt::NoPen);
              painter.setBrush(sleeper);
              for (qreal x = pitch / 2 - sleeperWidth / 2; x < W; x += pitch)
                  painter.drawRect(QRectF(x, top + railHeight - 1, sleeperWidth, sleeperHeight));
              painter.setBrush(rail);
              painter.drawRect(QRectF(-2, top, W + 4, railHeight));
              painter.setBrush(railShine);
              painter.drawRect(QRectF(-2, top, W + 4, std::max<qreal>(1.5, railHeight * 0.25)));
          };
    track(farRailTop, 6, 8, 60, 26);
    track(nearRailTop, 9, 12, 80, 40);

    // Green slope in front, darkening towards the bottom edge.
    QPainterPath front;
    // Begins 4 px above the lower edge of the ballast, so the two overlap instead of meeting at a
    // line.
    front.addRect(QRectF(-2, nearRailTop + 40, W + 4, H - nearRailTop - 40 + 2));
    fillVertical(painter, front, nearRailTop + 40, H,
        { { 0, grassFront.lighter(104) }, { 0.35, grassFront }, { 1, groundBottom } });
    for (int i = 0; i < 12; ++i) {
        const qreal width = random.uniform(140, 320);
        const qreal x = random.uniform(width, W - width);
        const qreal y = random.uniform(nearRailTop + 180, H - 60);
        // Runs from 0 at the near rail to 1 at the bottom edge. Bushes further down are closer to
        // the viewer, so their width factor grows from 0.7 towards 1.3 and their colour moves
        // towards that of the ground.
        const qreal depth = (y - nearRailTop) / (H - nearRailTop);
        paintBush(painter, QPointF(x, y), width * (0.7 + 0.6 * depth),
            mixed(grassFront, groundBottom, depth).darker(108), random);
    }
    // A sprinkle of yellow flowers.
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const qreal x = random.uniform(40, W - 40);
        const qreal y = random.uniform(nearRailTop + 90, H - 40);
        // Flowers follow the same perspective, with radii between 4 and 10 px.
        const qreal r = 4 + 6 * (y - nearRailTop) / (H - nearRailTop);
        painter.setBrush(QColor(0xFF, 0xED, 0x00, 220));
        painter.drawEllipse(QPointF(x, y), r, r);
    }
    painter.end();
    return image;
}

}
