/*
 * Paints the station tile as one image: ground pieces such as platforms, paving and roads go
 * straight onto a meadow, while canopies, building, cars and plants are only recorded in a
 * Scenery. Painting that Scenery near the end puts the raised things and their shadows over the
 * finished ground, whatever the order of the calls before. The last step clears the band between
 * the two platforms to transparency, so it has to follow all other painting. One random generator
 * runs through the whole layout, which makes the order of the calls that use it part of the
 * picture.
 */
#include "Station.h"
#include "Drawing.h"
#include "Landscape.h"
#include "Scenery.h"
#include "common/Painting.h"
#include "common/Palette.h"

#include <QLinearGradient>

namespace topdown {

namespace {

constexpr double platformDepth = 260;
// The yellow line ends 48 from the track side, so 22 of plain slab remain visible before the roof
// begins.
constexpr double canopyInset = 70; // from the track side, so that the safety line shows
constexpr double canopyBackInset = 40;
// Both roof ends keep 260 away from the tile's sides, so that no roof is cut at the seam; the
// shadow's shift of 22 to the left still leaves 238.
constexpr double canopyStart = 260;
constexpr double canopyEnd = tileWidth - 260;

const QColor paving(0xE4, 0xDC, 0xCB);
const QColor coping(0xB4, 0xB9, 0xBE);

/** A platform slab from `edge` (its track side) away from the tracks by `direction` (±1). */
void platform(QPainter& p, double edge, int direction)
{
    // For the upper platform, edge 960 and direction -1 give far = 700; for the lower one, 1323
    // and +1 give 1583. Taking the smaller value as the top keeps the rectangle's height positive
    // either way.
    const double far = edge + direction * platformDepth;
    const QRectF slab(0, std::min(edge, far), tileWidth, platformDepth);
    p.fillRect(slab, tools::colour::lightGrey);
    // paving joints, a whole number of them per tile and none on its edges
    p.setPen(QPen(QColor(0xCF, 0xCF, 0xCF), 3));
    for (double x = 60; x < tileWidth; x += 120)
        p.drawLine(QPointF(x, slab.top()), QPointF(x, slab.bottom()));
    p.drawLine(QPointF(0, slab.center().y()), QPointF(tileWidth, slab.center().y()));
    // edge stone on the track side, the yellow safety line, the back wall
    const auto band = [&](double from, double width, const QColor& c) {
        // Distances count from the track side, so one set of numbers serves both platforms: the
        // edge stone covers 944 to 960 on the upper one and 1323 to 1339 on the lower.
        const double a = edge + direction * from;
        const double b = edge + direction * (from + width);
        p.fillRect(QRectF(0, std::min(a, b), tileWidth, std::abs(b - a)), c);
    };
    band(0, 16, coping);
    band(36, 12, tools::colour::teaserYellow);
    band(platformDepth - 14, 14, QColor(0xA4, 0xAA, 0xB0));
}

/** A long flat platform roof with a blue fascia and ribs; its shadow falls on the platform. */
void canopy(Scenery& scenery, double edge, int direction)
{
    // The upper roof spans 740 to 890 and the lower one 1393 to 1543, both 150 deep. The strip of
    // 40 left at the back is where the entrance hall comes out onto the upper platform.
    const double a = edge + direction * canopyInset;
    const double b = edge + direction * (platformDepth - canopyBackInset);
    const QRectF roof(canopyStart, std::min(a, b), canopyEnd - canopyStart, std::abs(b - a));
    // The painters run later, in Scenery::paint, so they capture the rectangle by value; a
    // reference would dangle by then. The shadow painter sets no pen or brush and relies on those
    // of the painter it is given.
    scenery.add(
        roof.center().y(),
        [roof](QPainter& p) { p.drawRect(roof.translated(shadowDirection * 40)); },
        [roof](QPainter& p) {
            QLinearGradient light(0, roof.top(), 0, roof.bottom());
            light.setColorAt(0, QColor(0xF6, 0xF8, 0xFA));
            light.setColorAt(1, QColor(0xDD, 0xE3, 0xE8));
            p.fillRect(roof, light);
            p.setPen(QPen(QColor(0xC4, 0xCD, 0xD5), 6));
            // The ribs stop 14 short of the roof's long sides, where the fascia begins.
            for (double x = roof.left() + 80; x < roof.right() - 40; x += 160)
                p.drawLine(QPointF(x, roof.top() + 14), QPointF(x, roof.bottom() - 14));
            // ridge gutter
            p.setPen(QPen(QColor(0xAE, 0xB8, 0xC2), 8));
            p.drawLine(QPointF(roof.left() + 8, roof.center().y()),
                QPointF(roof.right() - 8, roof.center().y()));
            p.setPen(Qt::NoPen);
            p.setBrush(tools::colour::teaserBlue);
            // The fascia comes last because it covers the ends of the gutter, which start only 8
            // inside the roof.
            p.drawRect(QRectF(roof.left(), roof.top(), roof.width(), 14));
            p.drawRect(QRectF(roof.left(), roof.bottom() - 14, roof.width(), 14));
            p.drawRect(QRectF(roof.left(), roof.top(), 14, roof.height()));
            p.drawRect(QRectF(roof.right() - 14, roof.top(), 14, roof.height()));
        });
}

/** The station building behind the upper platform: a green roof with skylights and a glass
    entrance hall that opens onto the platform. */
void building(Scenery& scenery, const QRectF& body, const QRectF& hall)
{
    // Body and hall form one thing with one order, so nothing can be sorted between them. The
    // hall's shadow is moved further, by (-60.5, 88) against (-49.5, 72), which makes it look
    // taller.
    scenery.add(
        body.center().y(),
        [body, hall](QPainter& p) {
            p.drawRect(body.translated(shadowDirection * 90));
            p.drawRect(hall.translated(shadowDirection * 110));
        },
        [body, hall](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x9A, 0xA5, 0xB0));
            p.drawRect(body);
            const QRectF green = body.adjusted(18, 18, -18, -18);
            // The gradient runs from top right to bottom left, matching the direction in which the
            // shadows fall.
            QLinearGradient grow(green.topRight(), green.bottomLeft());
            grow.setColorAt(0, shade(tools::colour::teaserGreen, 1.05));
            grow.setColorAt(1, shade(tools::colour::teaserGreen, 0.82));
            p.setBrush(grow);
            p.drawRect(green);
            // patches of the planting
            tools::Random patches(0x6E0F);
            for (int i = 0; i < 26; ++i) {
                QColor patch = shade(tools::colour::teaserGreen, patches.uniform(0.78, 0.92));
                patch.setAlphaF(0.8);
                p.setBrush(patch);
                const QPointF at(patches.uniform(green.left() + 60, green.right() - 60),
                    patches.uniform(green.top() + 40, green.bottom() - 40));
                p.drawPath(blob(at, patches.uniform(40, 80), patches.uniform(25, 45), 0.3, patches, 7));
            }
            // skylights
            for (double x = green.left() + 90; x < green.right() - 150; x += 260) {
                const QRectF light(x, green.top() + 70, 150, 80);
                p.setBrush(QColor(0x8E, 0xDC, 0xF5));
                p.setPen(QPen(QColor(0x6F, 0x7B, 0x88), 5));
                p.drawRect(light);
                p.setPen(QPen(QColor(255, 255, 255, 170), 6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(light.topLeft() + QPointF(25, 55), light.topLeft() + QPointF(70, 15));
                p.setPen(Qt::NoPen);
            }
            // glass hall: blue glazing bars over a light roof
            p.setPen(QPen(QColor(0x6F, 0x7B, 0x88), 6));
            p.setBrush(QColor(0xC6, 0xED, 0xFA));
            p.drawRect(hall);
            p.setPen(QPen(tools::colour::teaserBlue, 5));
            // The limit of 10 before the right side keeps a bar off the outline: a hall from 1720
            // to 2120 gets bars from 1760 to 2080.
            for (double x = hall.left() + 40; x < hall.right() - 10; x += 40)
                p.drawLine(QPointF(x, hall.top() + 4), QPointF(x, hall.bottom() - 4));
            p.setPen(QPen(QColor(255, 255, 255, 190), 8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(hall.topLeft() + QPointF(30, hall.height() - 30),
                hall.topLeft() + QPointF(hall.width() * 0.4, 30));
        });
}

// Paves an area with square slabs counted from its top left corner. Sizes that are no multiple of
// 60 leave narrower slabs at the right and bottom: the square of 1840 by 450 ends with a column of
// 40 and a row of 30. The rim is drawn last, over the ends of the joints.
void forecourt(QPainter& p, const QRectF& area)
{
    p.fillRect(area, paving);
    p.setPen(QPen(QColor(0xD3, 0xC9, 0xB4), 3));
    for (double x = area.left() + 60; x < area.right(); x += 60)
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (double y = area.top() + 60; y < area.bottom(); y += 60)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    p.setPen(QPen(QColor(0xB9, 0xAE, 0x96), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

/** Roads of one network: kerbs first, then asphalt, then the markings, so that junctions
    stay open. */
void roads(QPainter& p, const std::vector<QVector<QPointF>>& lines, double width)
{
    // Without this, drawPath would also fill the area enclosed by a bent road with whatever brush
    // was set before.
    p.setBrush(Qt::NoBrush);
    // The kerb is a wider stroke under the asphalt, showing 8 on each side: a road 130 wide gets a
    // stroke of 146.
    const QPen layers[] = {
        QPen(QColor(0xB9, 0xBD, 0xC1), width + 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
        QPen(QColor(0x80, 0x87, 0x8E), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
        QPen(QColor(0xF2, 0xF2, 0xF2), 5, Qt::DashLine, Qt::FlatCap),
    };
    for (const QPen& pen : layers) {
        p.setPen(pen);
        for (const auto& line : lines)
            p.drawPath(smoothOpenPath(line));
    }
}

/** An asphalt car park with two rows of bays, some of them taken. */
void carPark(QPainter& p, Scenery& scenery, const QRectF& area, tools::Random& random)
{
    p.setPen(QPen(QColor(0xB9, 0xBD, 0xC1), 8));
    p.setBrush(QColor(0x80, 0x87, 0x8E));
    p.drawRect(area);
    const double bay = 80;
    const QColor paints[] = { QColor(0xD9, 0x4A, 0x3D), QColor(0xF4, 0xF4, 0xF4),
        tools::colour::teaserBlue, QColor(0x3C, 0x45, 0x50), tools::colour::teaserYellow,
        QColor(0xA8, 0xB0, 0xB8) };
    for (int row = 0; row < 2; ++row) {
        // In the car park from 240 to 660 the rows cover 260 to 410 and 490 to 640, which leaves a
        // lane of 80 between them.
        const double top = row == 0 ? area.top() + 20 : area.bottom() - 170;
        p.setPen(QPen(QColor(0xF2, 0xF2, 0xF2), 5));
        for (double x = area.left() + 30; x <= area.right() - 30; x += bay)
            p.drawLine(QPointF(x, top), QPointF(x, top + 150));
        // Only whole bays may hold a car: lines at 3010 to 3490 make six bays per row, although
        // the limit is 3510.
        for (double x = area.left() + 30; x + bay <= area.right() - 30; x += bay) {
            if (!random.chance(0.7))
                continue;
            const QRectF car(x + 12, top + 8, bay - 24, 134);
            // The bounds must stay within the six entries of paints; change them together. A bay
            // left empty skips this draw, so the chance above also shifts later random values.
            const QColor paint = paints[random.between(0, 5)];
            scenery.add(car.center().y(),
                [car](QPainter& q) { q.drawRoundedRect(car.translated(shadowDirection * 14), 18, 18); },
                [car, paint](QPainter& q) {
                    q.setPen(QPen(shade(paint, 0.7), 3));
                    q.setBrush(paint);
                    q.drawRoundedRect(car, 18, 18);
                    q.setPen(Qt::NoPen);
                    q.setBrush(QColor(0x2F, 0x3A, 0x45, 220));
                    q.drawRoundedRect(QRectF(car.left() + 8, car.top() + 26, car.width() - 16, 26), 6, 6);
                    q.drawRoundedRect(QRectF(car.left() + 8, car.bottom() - 40, car.width() - 16, 20), 6, 6);
                });
        }
    }
}

/** Bicycle stands: short dark bars in a row. */
void bikes(QPainter& p, QPointF from, int count)
{
    p.setPen(QPen(tools::colour::darkGrey, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const QPointF at = from + QPointF(i * 34, 0);
        p.drawLine(at, at + QPointF(0, 60));
    }
}

}

QImage drawStationTile()
{
    // The station brings its own surroundings on the landscape's meadow, so that nothing of the
    // landscape tile beneath is cut off at its edges.
    QImage image = meadowGround().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The band cleared at the end needs an alpha channel, which the conversion above guarantees.
    QPainter p(&image);
    tools::prepare(p);
    // The fixed seed keeps the picture the same from run to run. Adding, removing or moving a call
    // that draws from it changes the plants and cars after it.
    tools::Random random(0x5747);
    Scenery scenery;

    const double upperBack = stationBandTop - platformDepth;
    const double lowerBack = stationBandBottom + platformDepth;

    // upper side: the access road, the square with the building, a car park and a little park
    roads(p, { { QPointF(2400, -100), QPointF(2400, 160) }, { QPointF(1700, 160), QPointF(3260, 160) },
            { QPointF(3260, 160), QPointF(3260, 260) } },
        130);
    const QRectF square(1000, 250, 1840, upperBack - 250);
    forecourt(p, square);
    // The extra 14 carries the building over the platform's back wall, rows 700 to 714, so no wall
    // shows in front of it.
    const QRectF body(1380, 320, 1080, upperBack - 320 + 14);
    // The hall reaches row 760, 60 into the platform. The canopy starts at 740 and has the higher
    // order, 815 against 517, so it covers the hall's last 20 rows.
    const QRectF hall(1720, 520, 400, upperBack - 520 + 60);
    building(scenery, body, hall);
    for (const double x : { 1140.0, 2700.0 })
        for (const double y : { 380.0, 560.0 })
            scenery.tree(QPointF(x, y), random.uniform(80, 95), random);
    bikes(p, QPointF(2520, 270), 8);
    // Painted after the roads, so the asphalt from row 240 covers the rounded end of the access
    // road at 260.
    carPark(p, scenery, QRectF(2980, 240, 560, upperBack - 280), random);
    track(p, { QPointF(sideMargin + 120, 640), QPointF(500, 520), QPointF(800, 480), QPointF(1000, 470) }, 44);
    for (const QPointF at : { QPointF(330, 300), QPointF(620, 260), QPointF(860, 330), QPointF(450, 640) })
        scenery.tree(at, random.uniform(110, 150), random);
    scenery.conifer(QPointF(760, 620), 80, random);
    platform(p, stationBandTop, -1);
    canopy(scenery, stationBandTop, -1);

    // lower side: the platform, a bicycle shelter behind it and a hedge along the fence
    platform(p, stationBandBottom, 1);
    canopy(scenery, stationBandBottom, 1);
    const QRectF yard(1500, lowerBack, 840, 190);
    forecourt(p, yard);
    bikes(p, QPointF(1560, lowerBack + 60), 14);
    scenery.shed(QPointF(2150, lowerBack + 95), 260, 120, 0, QColor(0x9F, 0xAA, 0xB5));
    // The path starts 10 inside the yard, which ends at lowerBack + 190, so no meadow shows
    // between them.
    track(p, { QPointF(1920, lowerBack + 180), QPointF(1900, 1900), QPointF(1800, 2200) }, 60);
    scenery.hedge({ QPointF(sideMargin + 100, lowerBack + 70), QPointF(900, lowerBack + 60),
                      QPointF(1400, lowerBack + 70) }, 70, random);
    // The hedges stop at 1400 and resume at 2440, 100 clear of the yard on either side; the two
    // bushes below stand in these gaps.
    scenery.hedge({ QPointF(2440, lowerBack + 70), QPointF(3000, lowerBack + 60),
                      QPointF(tileWidth - sideMargin - 100, lowerBack + 70) }, 70, random);
    for (const QPointF at : { QPointF(700, 1950), QPointF(1250, 2050), QPointF(2600, 1980),
             QPointF(3200, 2060), QPointF(3450, 1850) })
        scenery.tree(at, random.uniform(120, 160), random);
    scenery.bush(QPointF(1440, lowerBack + 110), 60, random);
    scenery.bush(QPointF(2400, lowerBack + 130), 64, random);

    // All things must have been added by now; one added later would not appear.
    scenery.paint(p, tileWidth, tileHeight);

    // The tracks beneath must show through: nothing, not even a shadow, stays in the band.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clear mode erases whatever the source colour is. The height of 363 covers rows 960 to 1322,
    // so the lower platform's first row, 1323, stays.
    p.fillRect(QRect(0, stationBandTop, tileWidth, stationBandBottom - stationBandTop), Qt::transparent);
    return image;
}

}
