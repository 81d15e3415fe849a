/*
 * Paints the grass tiles that lie beneath the railway pictures. A tile starts as the shared
 * meadow, then one of five layouts adds its north and south halves, leaving the middle to the
 * tracks. Flat things such as fields, lawns, fences and tracks go straight onto the picture, while
 * trees, houses and animals are only queued in a Scenery. The final Scenery::paint call puts the
 * queued things, with their shadows, over all the flat ones. The layouts draw from one random
 * generator in call order, so an extra draw changes whatever is drawn after it.
 */
#include "Landscape.h"
#include "Drawing.h"
#include "Scenery.h"
#include "common/Painting.h"
#include "common/Palette.h"

#include <QLinearGradient>

#include <cmath>

namespace topdown {

namespace {

// The railway runs through the middle: nothing stands between these rows.
constexpr double corridorTop = 830;
// Only meadowGround reads the two corridor rows. The layouts place things by literal coordinates,
// so changing these values moves the mown verge and nothing else.
constexpr double corridorBottom = 1450;

const QColor meadow(0x7E, 0xA6, 0x42);

// Eases from 0 at edge0 to 1 at edge1 with a level slope at both ends, so the verge fades in
// without a visible line. The edges must differ, since their distance is the divisor.
double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}

// One colour with broad, gentle swells that repeat after one tile width, and a lighter mown
// verge along the railway.
QImage meadowGround()
{
    QImage image(tileWidth, tileHeight, QImage::Format_RGB32);
    const double k = 2 * M_PI / tileWidth;
    for (int y = 0; y < tileHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The product of a rising and a falling step is 1 between rows 920 and 1360 and 0 outside
        // rows 810 to 1470. At row 865, halfway up the first step, it is 0.5.
        const double verge = smoothStep(corridorTop - 20, corridorTop + 90, y)
            * (1 - smoothStep(corridorBottom - 90, corridorBottom + 20, y));
        for (int x = 0; x < tileWidth; ++x) {
            // The waves run one, two and three whole periods across the tile, which makes the
            // right edge continue into the left one. A frequency that is not a multiple of k would
            // show as a seam. The y terms only shift the phases from row to row, so the swells
            // slant.
            const double swell = 6 * std::sin(k * x + 1.3 + y / 700.0)
                + 4 * std::sin(2 * k * x + 0.4 - y / 450.0) + 3 * std::sin(3 * k * x + 2.1 + y / 310.0);
            // The verge keeps 40 percent of the swell. The swell stays within 13 either way, so no
            // channel leaves 0 to 255, which matters because qRgb does not clamp.
            const double v = swell * (1 - 0.6 * verge);
            line[x] = qRgb(int(std::lround(meadow.red() + 0.8 * v + 12 * verge)),
                int(std::lround(meadow.green() + v + 13 * verge)),
                int(std::lround(meadow.blue() + 0.5 * v + 6 * verge)));
        }
    }
    return image;
}

namespace {

/** Points scattered over an area, no two closer than `spacing`. */
QVector<QPointF> scatter(tools::Random& random, const QRectF& area, int count, double spacing)
{
    QVector<QPointF> points;
    // Tries random places and rejects those too near an accepted one. The limit of 40 attempts per
    // wanted point guarantees an end when the area is too crowded, so callers may get fewer points
    // than they asked for.
    for (int attempt = 0; attempt < count * 40 && points.size() < count; ++attempt) {
        const QPointF candidate(random.uniform(area.left(), area.right()),
            random.uniform(area.top(), area.bottom()));
        bool clear = true;
        for (const QPointF& point : points)
            if (std::hypot(point.x() - candidate.x(), point.y() - candidate.y()) < spacing)
                clear = false;
        if (clear)
            points << candidate;
    }
    return points;
}

// Queues one animal whose head points along its local x axis, turned by the angle. The paintings
// run later, from Scenery::paint, so they capture their values by copy.
void grazing(Scenery& scenery, QPointF at, double angle, bool sheep)
{
    QTransform place;
    place.translate(at.x(), at.y());
    place.rotate(angle);
    const QColor coat = sheep ? QColor(0xF4, 0xF1, 0xE8) : QColor(0x9A, 0x5E, 0x36);
    const double length = sheep ? 46 : 120;
    const double width = sheep ? 30 : 52;
    scenery.add(
        at.y(),
        [place, length, width](QPainter& p) {
            p.save();
            // The offset is multiplied in after the placement and therefore acts in picture
            // coordinates: the shadow falls the same way however the animal is turned.
            p.setTransform(place * QTransform::fromTranslate(shadowDirection.x() * 14, shadowDirection.y() * 14));
            p.drawEllipse(QPointF(0, 0), length / 2, width / 2);
            p.restore();
        },
        [place, length, width, coat, sheep](QPainter& p) {
            // The transform is not undone here, because Scenery::paint saves and restores the
            // painter around each body.
            p.setTransform(place, true);
            p.setPen(Qt::NoPen);
            if (sheep) {
                p.setBrush(coat);
                p.drawEllipse(QPointF(0, 0), length / 2, width / 2);
                p.setBrush(QColor(0x3A, 0x34, 0x30));
                p.drawEllipse(QPointF(length / 2, 0), width * 0.32, width * 0.28);
                return;
            }
            // a horse: neck and head ahead of the body, a dark mane and tail
            p.setBrush(coat);
            p.drawEllipse(QPointF(0, 0), length / 2, width / 2);
            p.setPen(QPen(coat, width * 0.42, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(length * 0.35, 0), QPointF(length * 0.72, 0));
            p.setPen(QPen(QColor(0x3B, 0x26, 0x1A), 7, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(length * 0.3, 0), QPointF(length * 0.62, 0));
            p.drawLine(QPointF(-length * 0.5, 0), QPointF(-length * 0.68, 4));
            p.setPen(Qt::NoPen);
            p.setBrush(shade(coat, 1.25));
            p.drawEllipse(QPointF(-length * 0.05, -width * 0.12), length * 0.3, width * 0.2);
        });
}

void woodFloor(QPainter& p, QPointF centre, double rx, double ry, tools::Random& random)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4C, 0x78, 0x30));
    p.drawPath(blob(centre, rx, ry, 0.12, random, 11));
}

const QColor wheat(0xE2, 0xCE, 0x74);
const QColor youngCrop(0xA4, 0xCB, 0x4C);
const QColor rape(0xEA, 0xD8, 0x4E);
const QColor ploughed(0xB8, 0x96, 0x6A);
const QColor paddock(0x8F, 0xB8, 0x4E);
const QColor gardenLawn(0x93, 0xC1, 0x55);
const QColor redRoof(0xC8, 0x64, 0x44);
const QColor brownRoof(0xA8, 0x5A, 0x42);
const QColor slateRoof(0x62, 0x6E, 0x7C);
const QColor barnRoof(0x8A, 0x96, 0xA2);

// The painter p draws at once and the Scenery s only collects, so the yard, pen and fields lie
// beneath the buildings, trees and hedges whatever the order of the calls.
void farm(QPainter& p, Scenery& s, tools::Random& r)
{
    // north: farmstead with a sheep paddock and an orchard corner
    QPainterPath yard;
    yard.addRoundedRect(QRectF(1480, 200, 1080, 560), 60, 60);
    p.fillPath(yard, QColor(0xDA, 0xCF, 0xAE));
    // The last point lies above the picture, so the track's round cap falls out of sight and the
    // track seems to run on. The fields do the same at the bottom, ending at row 2240 of 2160.
    track(p, { QPointF(1980, 230), QPointF(1950, 60), QPointF(1900, -80) }, 70);
    s.house(QPointF(1760, 430), 440, 260, 0, redRoof, r);
    s.house(QPointF(2300, 470), 520, 300, 90, barnRoof, r);
    s.shed(QPointF(1800, 680), 220, 110, 0, QColor(0x9E, 0x8A, 0x72));
    s.tree(QPointF(1420, 260), 140, r);
    s.tree(QPointF(2640, 280), 160, r);
    s.conifer(QPointF(2660, 620), 95, r);
    s.tree(QPointF(1560, 740), 100, r);

    const QPolygonF pen({ QPointF(300, 180), QPointF(1300, 150), QPointF(1330, 780), QPointF(280, 790) });
    p.setPen(Qt::NoPen);
    p.setBrush(paddock);
    p.drawPolygon(pen);
    fence(p, pen, true);
    // The area lies inside the pen. A sheep reaches about 33 pixels from its centre, so a spacing
    // of 110 keeps two of them from touching at any angle.
    const QVector<QPointF> flock = scatter(r, QRectF(420, 260, 800, 440), 7, 110);
    for (const QPointF& at : flock)
        grazing(s, at, r.uniform(-40, 40), true);
    s.tree(QPointF(1150, 300), 120, r);

    // The second row is shifted by half the column step of 180. Its last tree stands at 3590 with
    // a radius of at most 82, so the crown ends before 3690, where the side margin begins.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            s.tree(QPointF(2960 + col * 180 + (row % 2) * 90, 300 + row * 220), r.uniform(70, 82), r);
    s.hedge({ QPointF(2850, 740), QPointF(3250, 760), QPointF(3620, 720) }, 70, r);

    // south: a wheat field behind a hedge, young crop beside it
    field(p, QPolygonF({ QPointF(300, 1580), QPointF(2200, 1540), QPointF(2240, 2240), QPointF(260, 2240) }),
        wheat, 2, 34);
    s.hedge({ QPointF(290, 1510), QPointF(1200, 1490), QPointF(2220, 1475) }, 72, r);
    field(p, QPolygonF({ QPointF(2460, 1600), QPointF(3620, 1620), QPointF(3640, 2240), QPointF(2440, 2240) }),
        youngCrop, 90, 40);
    s.tree(QPointF(2330, 1640), 150, r);
    s.tree(QPointF(2350, 1930), 120, r);
    s.bush(QPointF(2320, 2120), 80, r);
}

void pondLand(QPainter& p, Scenery& s, tools::Random& r)
{
    // north: open meadow with a curving hedge and loose trees
    s.hedge({ QPointF(260, 760), QPointF(900, 690), QPointF(1500, 560), QPointF(1900, 300), QPointF(2050, -60) },
        76, r);
    for (const QPointF& at : scatter(r, QRectF(400, 80, 1200, 420), 5, 300))
        s.tree(at, r.uniform(110, 160), r);
    // One draw per point picks the kind of tree. With a spacing of 260 in this area, scatter may
    // run out of attempts before it finds six places.
    for (const QPointF& at : scatter(r, QRectF(2400, 120, 1100, 560), 6, 260))
        (r.chance(0.4) ? s.conifer(at, r.uniform(80, 100), r) : s.tree(at, r.uniform(100, 150), r));
    s.shed(QPointF(2200, 640), 200, 130, -8, QColor(0x9E, 0x8A, 0x72));

    // south: a pond with reeds, trees round it and a path past it
    track(p, { QPointF(3400, 2240), QPointF(3000, 1960), QPointF(2600, 1700), QPointF(2000, 1560),
                  QPointF(1300, 1560), QPointF(900, 1700) }, 56);
    pond(p, s, QPointF(1850, 1900), 520, 230, r);
    s.tree(QPointF(1150, 1880), 170, r);
    s.tree(QPointF(2560, 2000), 150, r);
    s.tree(QPointF(2700, 2200), 130, r);
    s.conifer(QPointF(900, 2100), 100, r);
    // a wooden jetty
    s.add(1700, {}, [](QPainter& q) {
        // The empty shadow makes Scenery::paint skip the shadow step for the jetty. Being queued,
        // it lies over the water that pond has already painted, running from the shore at row 1640
        // to row 1800.
        q.setPen(QPen(QColor(0x7A, 0x5C, 0x40), 4));
        q.setBrush(QColor(0xB0, 0x86, 0x5A));
        q.drawRect(QRectF(1600, 1640, 60, 160));
    });
}

void village(QPainter& p, Scenery& s, tools::Random& r)
{
    // north: three houses with gardens along a lane
    track(p, { QPointF(300, 120), QPointF(1800, 110), QPointF(3560, 130) }, 90);
    const QColor roofs[] = { redRoof, slateRoof, brownRoof };
    // The gardens begin at 420, 1480 and 2540 and are 900 wide, which leaves gaps of 160 and ends
    // the last one at 3440. The houses move a further 60 to the right in each garden, and the
    // middle one is turned by 90 degrees.
    for (int i = 0; i < 3; ++i) {
        const double left = 420 + i * 1060;
        const QRectF garden(left, 200, 900, 590);
        lawn(p, garden, 0, gardenLawn);
        fence(p, { garden.topLeft(), garden.topRight(), garden.bottomRight(), garden.bottomLeft() }, true);
        const double houseX = left + 300 + i * 60;
        s.house(QPointF(houseX, 380), 400, 250, i == 1 ? 90 : 0, roofs[i], r);
        track(p, { QPointF(houseX + 260, 380), QPointF(houseX + 260, 120) }, 50);
        if (i == 1) {
            // a pool in the middle garden
            QPainterPath pool;
            pool.addRoundedRect(QRectF(left + 560, 520, 240, 140), 20, 20);
            p.fillPath(pool, QColor(0xE8, 0xEC, 0xEE));
            QPainterPath water;
            // The water is inset by 14 on each side of the pool, so the first fill remains visible
            // as an even rim.
            water.addRoundedRect(QRectF(left + 574, 534, 212, 112), 14, 14);
            p.fillPath(water, tools::colour::teaserBlue);
        } else {
            s.shed(QPointF(left + 720, 640), 150, 110, 0, QColor(0x9E, 0x8A, 0x72));
        }
        s.tree(QPointF(left + 120, 680), r.uniform(90, 120), r);
        s.bush(QPointF(left + 800, 300), 60, r);
        s.bush(QPointF(left + 470, 720), 55, r);
    }

    // south: an orchard in rows, fenced, with a hedge beyond
    const QRectF orchard(500, 1560, 2300, 560);
    lawn(p, orchard, 0, QColor(0x88, 0xB2, 0x4A));
    fence(p, { orchard.topLeft(), orchard.topRight(), orchard.bottomRight(), orchard.bottomLeft() }, true);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col)
            s.tree(QPointF(640 + col * 250 + (row % 2) * 110, 1660 + row * 180), r.uniform(62, 74), r);
    s.hedge({ QPointF(3000, 1520), QPointF(3060, 1900), QPointF(3020, 2240) }, 80, r);
    s.tree(QPointF(3350, 1700), 170, r);
    s.tree(QPointF(3300, 2080), 140, r);
}

void woodland(QPainter& p, Scenery& s, tools::Random& r)
{
    // north: a copse of mixed trees
    woodFloor(p, QPointF(1900, 380), 1050, 330, r);
    // The points come from a rectangle, and those outside an ellipse slightly smaller than the
    // wood floor are dropped, so 40 is only an upper limit. For example (1000, 150) gives dx -0.9
    // and dy -0.72, whose squares sum to 1.33, and is skipped.
    for (const QPointF& at : scatter(r, QRectF(950, 110, 1900, 560), 40, 150)) {
        const double dx = (at.x() - 1900) / 1000;
        const double dy = (at.y() - 380) / 320;
        if (dx * dx + dy * dy > 1)
            continue;
        r.chance(0.35) ? s.conifer(at, r.uniform(85, 110), r) : s.tree(at, r.uniform(110, 160), r);
    }
    s.tree(QPointF(500, 500), 150, r);
    s.bush(QPointF(700, 700), 70, r);
    s.tree(QPointF(3350, 420), 160, r);

    // south: two fields parted by a hedge, a lone tree at the corner
    field(p, QPolygonF({ QPointF(250, 1560), QPointF(1780, 1530), QPointF(1820, 2240), QPointF(230, 2240) }),
        ploughed, 85, 30);
    field(p, QPolygonF({ QPointF(2000, 1540), QPointF(3620, 1580), QPointF(3640, 2240), QPointF(1980, 2240) }),
        rape, -3, 36);
    s.hedge({ QPointF(1900, 1520), QPointF(1890, 1900), QPointF(1910, 2240) }, 74, r);
    // A hedge is sorted by its first point, here row 1520, so this tree at row 1560 is painted
    // over the hedge's upper end.
    s.tree(QPointF(1880, 1560), 190, r);
}

void pasture(QPainter& p, Scenery& s, tools::Random& r)
{
    // north: a horse paddock with a field shelter and a row of trees behind it
    const QPolygonF paddockEdge(
        { QPointF(700, 230), QPointF(2500, 200), QPointF(2540, 770), QPointF(680, 790) });
    p.setPen(Qt::NoPen);
    p.setBrush(paddock);
    p.drawPolygon(paddockEdge);
    fence(p, paddockEdge, true);
    s.shed(QPointF(2300, 330), 260, 150, 0, QColor(0x9A, 0x6E, 0x4E));
    // A horse reaches about 97 pixels ahead of its centre, so even two of them nose to nose fit
    // within the spacing of 240.
    for (const QPointF& at : scatter(r, QRectF(850, 320, 1300, 380), 4, 240))
        grazing(s, at, r.uniform(-60, 60), false);
    // The pond's water is painted at once while the horses above are only queued, so a horse at
    // its edge still comes out on top.
    pond(p, s, QPointF(1250, 640), 110, 60, r);
    for (int i = 0; i < 8; ++i)
        s.tree(QPointF(500 + i * 300, 90 + (i % 2) * 40), r.uniform(110, 140), r);
    s.house(QPointF(3100, 450), 420, 270, 0, brownRoof, r);
    lawn(p, QRectF(2800, 620, 600, 170), 0, gardenLawn);
    s.bush(QPointF(3480, 650), 70, r);
    s.tree(QPointF(3480, 260), 130, r);

    // south: young crop with an avenue of trees along a farm track
    track(p, { QPointF(300, 1600), QPointF(1500, 1620), QPointF(2600, 1640), QPointF(3560, 1620) }, 64);
    // The crowns reach down over the upper edge of the farm track. They cover it because they are
    // queued and the track is painted directly.
    for (int i = 0; i < 11; ++i)
        s.tree(QPointF(380 + i * 310, 1540), r.uniform(95, 115), r);
    field(p, QPolygonF({ QPointF(300, 1700), QPointF(3560, 1720), QPointF(3580, 2240), QPointF(280, 2240) }),
        youngCrop, 0, 44);
    s.tree(QPointF(2900, 2000), 180, r);
}

}

QImage drawLandscapeTile(int variant)
{
    QImage image = meadowGround();
    QPainter p(&image);
    tools::prepare(p);
    // The seed depends on the variant alone; variant 2 gives 6733 + 1954 = 8687.
    tools::Random random(0x1A4D + 977 * variant);
    Scenery scenery;
    switch (variant) {
    case 1:
        farm(p, scenery, random);
        break;
    case 2:
        pondLand(p, scenery, random);
        break;
    case 3:
        village(p, scenery, random);
        break;
    case 4:
        woodland(p, scenery, random);
        break;
    // Variant 5 comes here, and so does any number outside 1 to 4.
    default:
        pasture(p, scenery, random);
        break;
    }
    // Nothing queued is visible until this call, so it has to follow the layout.
    scenery.paint(p, tileWidth, tileHeight);
    return image;
}

}
