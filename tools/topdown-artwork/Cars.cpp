#include "Cars.h"
#include "Drawing.h"
#include "common/Painting.h"
#include "common/Palette.h"

#include <QLinearGradient>

namespace topdown {

namespace {

constexpr int pictureWidth = 848;
constexpr int pictureHeight = 178;
constexpr double bodyWidth = 108; // across the car
constexpr double noseLength = 250;

/** The car's outline in its own frame: x from the rear (0) to the front (length), y across. */
QPainterPath outline(double length, bool nose)
{
    const double r = 6; // rounded corners of a plain car end
    const double mid = bodyWidth / 2;
    const double tip = 14; // half the flat nose tip, so that the front column is fully covered
    QPainterPath path;
    path.moveTo(r, 0);
    if (nose) {
        const double start = length - noseLength;
        path.lineTo(start, 0);
        path.cubicTo(start + 0.58 * noseLength, 0, length, mid - tip - 30, length, mid - tip);
        path.lineTo(length, mid + tip);
        path.cubicTo(length, mid + tip + 30, start + 0.58 * noseLength, bodyWidth, start,
            bodyWidth);
    } else {
        path.lineTo(length - r, 0);
        path.quadTo(length, 0, length, r);
        path.lineTo(length, bodyWidth - r);
        path.quadTo(length, bodyWidth, length - r, bodyWidth);
    }
    path.lineTo(r, bodyWidth);
    path.quadTo(0, bodyWidth, 0, bodyWidth - r);
    path.lineTo(0, r);
    path.quadTo(0, 0, r, 0);
    path.closeSubpath();
    return path;
}

/** A roof box (air conditioning, cooling) with round fans. */
void roofBox(QPainter& p, double x, double width, int fans)
{
    const QRectF box(x, 30, width, 48);
    p.setPen(QPen(tools::colour::darkGrey, 3));
    p.setBrush(QColor(0x6B, 0x76, 0x82));
    p.drawRoundedRect(box, 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x83, 0x8E, 0x99));
    p.drawRoundedRect(QRectF(x + 4, 33, width - 8, 10), 4, 4);
    for (int i = 0; i < fans; ++i) {
        const QPointF centre(x + width * (i + 0.5) / fans, 56);
        p.setPen(QPen(QColor(0x9A, 0xA4, 0xAE), 3));
        p.setBrush(tools::colour::darkGrey);
        p.drawEllipse(centre, 16, 16);
        p.setPen(QPen(QColor(0x55, 0x60, 0x6B), 3));
        p.drawLine(centre + QPointF(-10, -10), centre + QPointF(10, 10));
        p.drawLine(centre + QPointF(-10, 10), centre + QPointF(10, -10));
    }
}

/** A single-arm pantograph lying folded on its base, seen from above. */
void pantograph(QPainter& p, double x)
{
    const double mid = bodyWidth / 2;
    p.setPen(QPen(QColor(0xA9, 0xB1, 0xB9), 2));
    p.setBrush(QColor(0xC3, 0xCA, 0xD1));
    p.drawRoundedRect(QRectF(x, mid - 22, 190, 44), 6, 6);
    // insulators at the four corners of the base frame
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8C, 0x5A, 0x3C));
    for (const QPointF c : { QPointF(x + 12, mid - 14), QPointF(x + 12, mid + 14),
             QPointF(x + 178, mid - 14), QPointF(x + 178, mid + 14) })
        p.drawEllipse(c, 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tools::colour::darkGrey, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // lower arm: a frame from the two pivots to the knee
    const QPointF knee(x + 176, mid);
    p.drawPolyline(QPolygonF(QVector<QPointF> { QPointF(x + 26, mid - 14), knee, QPointF(x + 26, mid + 14) }));
    // upper arm back to the collector head
    const QPointF head(x + 70, mid);
    p.drawLine(knee, head);
    p.setPen(QPen(tools::colour::darkGrey, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(0, -38), head + QPointF(0, 38));
    p.setPen(QPen(QColor(0xB8, 0x73, 0x33), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(0, -30), head + QPointF(0, 30));
}

void drawBody(QPainter& p, double length, bool nose)
{
    const QPainterPath body = outline(length, nose);
    const double mid = bodyWidth / 2;
    const double noseStart = length - noseLength;

    p.save();
    p.setClipPath(body);
    p.fillPath(body, tools::colour::trainWhite);

    QLinearGradient roofShade(0, 0, 0, bodyWidth);
    roofShade.setColorAt(0, shade(tools::colour::trainRoof, 1.06));
    roofShade.setColorAt(1, shade(tools::colour::trainRoof, 0.93));
    QPainterPath roof;
    roof.addRect(QRectF(0, 0, nose ? noseStart + 80 : length, bodyWidth));
    p.fillPath(roof, roofShade);

    // The sides show beyond the roof's edge: white wall, dark window band, blue stripe.
    const auto strokeSides = [&] {
        p.setPen(QPen(tools::colour::teaserBlue, 34, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(body);
        p.setPen(QPen(tools::colour::darkGrey, 22, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(body);
        p.setPen(QPen(tools::colour::trainWhite, 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(body);
    };
    p.setBrush(Qt::NoBrush);
    strokeSides();

    if (nose) {
        // wrap-around windscreen of the cab
        QPainterPath screen;
        screen.moveTo(noseStart + 40, 0);
        screen.quadTo(noseStart + 100, mid, noseStart + 40, bodyWidth);
        screen.lineTo(noseStart + 128, bodyWidth);
        screen.quadTo(noseStart + 178, mid, noseStart + 128, 0);
        screen.closeSubpath();
        p.fillPath(screen, tools::colour::darkGrey);
        // a glint on the glass
        p.setPen(QPen(QColor(0x5C, 0x6B, 0x7A), 6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath glint;
        glint.moveTo(noseStart + 110, 24);
        glint.quadTo(noseStart + 150, mid - 10, noseStart + 148, mid + 4);
        p.drawPath(glint);
        // green accent following the blue stripe round the nose tip
        p.save();
        p.setClipRect(QRectF(noseStart + 150, 0, noseLength, bodyWidth), Qt::IntersectClip);
        p.setPen(QPen(tools::colour::teaserGreen, 46, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
        strokeSides();
        p.restore();
    }

    // dark gangway bellows where the car meets the next one
    p.setPen(Qt::NoPen);
    p.setBrush(tools::colour::darkGrey);
    p.drawRect(QRectF(0, 0, 10, bodyWidth));
    if (!nose)
        p.drawRect(QRectF(length - 10, 0, 10, bodyWidth));
    p.setBrush(QColor(0x4A, 0x56, 0x62));
    p.drawRect(QRectF(3, 14, 4, bodyWidth - 28));
    if (!nose)
        p.drawRect(QRectF(length - 7, 14, 4, bodyWidth - 28));

    if (nose) {
        pantograph(p, 60);
        roofBox(p, 290, 130, 2);
        // roof cable from the pantograph to the main box
        p.setPen(QPen(QColor(0x7A, 0x5A, 0x40), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(250, mid + 26), QPointF(290, mid + 26));
    } else {
        roofBox(p, 60, 160, 2);
        roofBox(p, length - 220, 160, 2);
        p.setPen(QPen(QColor(0xB6, 0xBE, 0xC6), 3));
        p.setBrush(QColor(0xCD, 0xD3, 0xD9));
        p.drawRoundedRect(QRectF(length / 2 - 50, mid - 16, 100, 32), 6, 6);
    }
    p.restore();
}

}

const std::vector<CarPicture>& carPictures()
{
    static const std::vector<CarPicture> pictures {
        { "E3-Triebwagen rechts.webp", QRect(91, 24, 712, 108), CarPicture::Nose::right },
        { "E4-Mittelwagen.webp", QRect(105, 24, 691, 108), CarPicture::Nose::none },
        { "E5-Triebwagen links.webp", QRect(83, 24, 722, 108), CarPicture::Nose::left },
    };
    return pictures;
}

QImage drawCar(const CarPicture& car)
{
    QImage image = tools::transparentCanvas(pictureWidth, pictureHeight);
    QPainter p(&image);
    tools::prepare(p);
    const double length = car.body.width();
    const bool nose = car.nose != CarPicture::Nose::none;

    // Placed in the car's own frame; a left-facing car is the right-facing one mirrored.
    QTransform frame;
    frame.translate(car.body.x(), car.body.y());
    if (car.nose == CarPicture::Nose::left) {
        frame.translate(length, 0);
        frame.scale(-1, 1);
    }

    // The shadow stays shorter than the body, so that it does not fall onto the next car.
    ShadowLayer shadow(pictureWidth, pictureHeight);
    QTransform cast = frame;
    cast.translate(16, 0);
    cast.scale((length - 32) / length, 1);
    shadow.painter().setTransform(cast * QTransform::fromTranslate(-8, 12));
    shadow.painter().drawPath(outline(length, nose));
    shadow.composite(p, QColor(0x14, 0x1E, 0x28), 0.45, 8);

    p.setTransform(frame);
    drawBody(p, length, nose);
    return image;
}

}
