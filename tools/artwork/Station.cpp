#include "Station.h"

#include "Nature.h"
#include "common/Painting.h"
#include "common/Palette.h"
#include "common/Random.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {
namespace {

    const QColor platformTop(0xD9, 0xDD, 0xE1);
    const QColor platformFace(0xB3, 0xBA, 0xC1);
    const QColor steel(0x5B, 0x66, 0x70);
    const QColor glass(0xC6, 0xED, 0xFA, 150);

    /**
     * Both pictures are stretched much wider than their pixels when shown. They are drawn in
     * units of the shown proportions (one unit per pixel of height), then squeezed to the
     * picture's width, so that people and pillars look right once stretched.
     */
    struct Layout {
        qreal width; // in units; the height in units is the picture's height
        qreal metre; // units per metre
        qreal platform; // top edge of the platform
    };

    void paintPlatform(QPainter& painter, const Layout& layout, qreal height)
    {
        const qreal edge = 0.12 * layout.metre;
        painter.setPen(Qt::NoPen);
        QLinearGradient face(0, layout.platform, 0, height);
        face.setColorAt(0, platformFace);
        face.setColorAt(1, platformFace.darker(118));
        painter.fillRect(QRectF(0, layout.platform, layout.width, height - layout.platform), face);
        painter.fillRect(
            QRectF(0, layout.platform, layout.width, std::max<qreal>(2, 0.5 * layout.metre)),
            platformTop);
        // Yellow safety line along the edge.
        painter.fillRect(QRectF(0, layout.platform + std::max<qreal>(2, 0.5 * layout.metre),
                             layout.width, std::max<qreal>(1.5, edge)),
            tools::colour::teaserYellow);
    }

    void paintPerson(
        QPainter& painter, QPointF feet, qreal height, const QColor& clothes, tools::Random& random)
    {
        const qreal width = height * 0.28;
        const qreal head = height * 0.13;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x3C, 0x46, 0x50));
        painter.drawRoundedRect(
            QRectF(feet.x() - width * 0.35, feet.y() - height * 0.48, width * 0.7, height * 0.48),
            width * 0.2, width * 0.2);
        painter.setBrush(clothes);
        painter.drawRoundedRect(
            QRectF(feet.x() - width / 2, feet.y() - height * 0.84, width, height * 0.44),
            width * 0.35, width * 0.35);
        const QColor skin
            = random.chance(0.5) ? QColor(0xF1, 0xC8, 0xA8) : QColor(0xB9, 0x85, 0x60);
        painter.setBrush(skin);
        painter.drawEllipse(QPointF(feet.x(), feet.y() - height + head), head * 0.9, head);
    }

    void paintPeople(QPainter& painter, const Layout& layout, qreal from, qreal to, int count,
        tools::Random& random)
    {
        const QColor clothes[] = { tools::colour::teaserBlue, tools::colour::teaserGreen,
            tools::colour::teaserYellow, QColor(0xE8, 0x6A, 0x5A), QColor(0x7C, 0x6A, 0xC4),
            tools::colour::darkGrey, QColor(0xF2, 0x9B, 0x38) };
        for (int i = 0; i < count; ++i) {
            const qreal x = from + (to - from) * (i + random.uniform(0.1, 0.9)) / count;
            const qreal height = layout.metre * random.uniform(1.55, 1.9);
            paintPerson(painter, QPointF(x, layout.platform + 0.3 * layout.metre), height,
                clothes[random.between(0, 6)], random);
        }
    }

    /** A canopy on slim pillars from x0 to x1, its roof underside at roof. */
    void paintCanopy(
        QPainter& painter, const Layout& layout, qreal x0, qreal x1, qreal roof, qreal pitch)
    {
        const qreal m = layout.metre;
        painter.setPen(Qt::NoPen);
        painter.setBrush(steel.lighter(110));
        for (qreal x = x0 + pitch / 2; x < x1; x += pitch)
            painter.drawRect(QRectF(x - 0.15 * m, roof, 0.3 * m, layout.platform - roof));
        painter.setBrush(glass);
        painter.drawRect(QRectF(x0, roof, x1 - x0, 0.6 * m));
        painter.setBrush(steel);
        painter.drawRoundedRect(
            QRectF(x0 - 0.5 * m, roof - 0.45 * m, x1 - x0 + m, 0.5 * m), 0.2 * m, 0.2 * m);
    }

    /** A glass hall with a flat roof from x0 to x1, its roof top at top. */
    void paintHall(QPainter& painter, const Layout& layout, qreal x0, qreal x1, qreal top)
    {
        const qreal m = layout.metre;
        const qreal roof = 0.7 * m;
        QLinearGradient pane(0, top + roof, 0, layout.platform);
        pane.setColorAt(0, QColor(0xC6, 0xED, 0xFA, 190));
        pane.setColorAt(1, QColor(0xE6, 0xF6, 0xFC, 150));
        painter.setPen(Qt::NoPen);
        painter.setBrush(pane);
        painter.drawRect(QRectF(x0, top + roof, x1 - x0, layout.platform - top - roof));
        // Mullions and a transom.
        painter.setBrush(QColor(255, 255, 255, 220));
        for (qreal x = x0; x <= x1 + 0.01; x += 2 * m)
            painter.drawRect(
                QRectF(x - 0.08 * m, top + roof, 0.16 * m, layout.platform - top - roof));
        painter.drawRect(
            QRectF(x0, top + roof + (layout.platform - top - roof) * 0.38, x1 - x0, 0.12 * m));
        // Roof with a teaser-blue fascia.
        painter.setBrush(steel);
        painter.drawRoundedRect(
            QRectF(x0 - 0.8 * m, top, x1 - x0 + 1.6 * m, roof), 0.2 * m, 0.2 * m);
        painter.setBrush(tools::colour::teaserBlue);
        painter.drawRect(QRectF(x0 - 0.8 * m, top + roof * 0.55, x1 - x0 + 1.6 * m, roof * 0.25));
    }

}

QImage drawStation()
{
    QImage image = tools::transparentCanvas(1851, 146);
    QPainter painter(&image);
    tools::prepare(painter);
    tools::Random random(31);
    // Shown 1800 m long and 20 m tall beside trains drawn three times their real height, so
    // people and roofs get the same exaggeration. The far track's rail lies at y 93; a train on
    // the near track covers everything below y 111.
    const Layout layout { 90.0 * image.height(), 3.0 * image.height() / 20.0, 95 };
    painter.scale(image.width() / layout.width, 1.0);
    const qreal w = layout.width;

    paintPlatform(painter, layout, image.height());
    paintCanopy(painter, layout, 0.02 * w, 0.44 * w, 22, 0.035 * w);
    paintCanopy(painter, layout, 0.56 * w, 0.98 * w, 22, 0.035 * w);
    paintHall(painter, layout, 0.45 * w, 0.55 * w, 18);
    paintPeople(painter, layout, 0.03 * w, 0.43 * w, 36, random);
    paintPeople(painter, layout, 0.57 * w, 0.97 * w, 36, random);
    return image;
}

QImage drawLargeStation()
{
    QImage image = tools::transparentCanvas(1851, 213);
    QPainter painter(&image);
    tools::prepare(painter);
    tools::Random random(32);
    // Shown at 1500 x 125 beside a train 105 high; the train stopped in front of it covers
    // everything below y 80, so the roofs stand above that.
    const Layout layout { 12.0 * image.height(), 44.0, 186 };
    painter.scale(image.width() / layout.width, 1.0);
    const qreal m = layout.metre;

    paintPlatform(painter, layout, image.height());
    paintCanopy(painter, layout, 2 * m, 13 * m, 58, 9 * m);
    paintCanopy(painter, layout, 41 * m, 56 * m, 58, 9 * m);
    paintHall(painter, layout, 14 * m, 40 * m, 22);
    paintPeople(painter, layout, 3 * m, 13 * m, 5, random);
    paintPeople(painter, layout, 41 * m, 55 * m, 6, random);
    // A few travellers inside the hall, seen through the glass.
    paintPeople(painter, layout, 16 * m, 38 * m, 6, random);
    return image;
}

}
