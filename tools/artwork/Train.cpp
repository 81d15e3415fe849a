#include "Train.h"

#include "common/Painting.h"
#include "common/Palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace art {
namespace {

    // Heights as fractions of the car's height H (wheel bottom at H).
    constexpr qreal roofTop = 0.13;
    constexpr qreal bodyBottom = 0.80;
    constexpr qreal bandTop = 0.29;
    constexpr qreal bandBottom = 0.45;
    constexpr qreal stripeTop = 0.60;
    constexpr qreal stripeBottom = 0.675;
    constexpr qreal accentTop = 0.695;
    constexpr qreal accentBottom = 0.715;
    constexpr qreal wheelRadius = 0.075;
    constexpr qreal noseLength = 1.75; // in H

    /** Body outline of a car whose nose (if any) points left; mirrored for the front car. */
    QPainterPath bodyPath(qreal length, qreal h, bool nose, qreal gangway)
    {
        const qreal top = roofTop * h;
        const qreal bottom = bodyBottom * h;
        const qreal corner = 0.07 * h;
        const qreal right = length - gangway;
        QPainterPath path;
        if (!nose) {
            path.addRoundedRect(
                QRectF(gangway, top, right - gangway, bottom - top), corner, corner);
            return path;
        }
        const qreal n = noseLength * h;
        path.moveTo(n, top);
        path.lineTo(right - corner, top);
        path.quadTo(right, top, right, top + corner);
        path.lineTo(right, bottom - corner);
        path.quadTo(right, bottom, right - corner, bottom);
        path.lineTo(0.42 * n, bottom);
        // Long, low nose: the roof line falls in one smooth curve to a rounded tip just above
        // the skirt.
        path.cubicTo(0.30 * n, bottom, 0.16 * n, 0.80 * h, 0.06 * n, 0.775 * h);
        path.cubicTo(0.01 * n, 0.76 * h, 0.0, 0.71 * h, 0.012 * n, 0.66 * h);
        path.cubicTo(0.10 * n, 0.42 * h, 0.42 * n, top, n, top);
        path.closeSubpath();
        return path;
    }

    void paintBogie(QPainter& painter, qreal centre, qreal h)
    {
        const qreal r = wheelRadius * h;
        const qreal spacing = 0.36 * h;
        const qreal axleY = h - r;
        painter.setPen(Qt::NoPen);
        for (const qreal x : { centre - spacing / 2, centre + spacing / 2 }) {
            QRadialGradient wheel(QPointF(x, axleY), r);
            wheel.setColorAt(0, QColor(0x6B, 0x76, 0x80));
            wheel.setColorAt(0.55, QColor(0x4A, 0x55, 0x60));
            wheel.setColorAt(1, tools::colour::darkGrey);
            painter.setBrush(wheel);
            painter.drawEllipse(QPointF(x, axleY), r, r);
            painter.setBrush(QColor(0x9A, 0xA4, 0xAD));
            painter.drawEllipse(QPointF(x, axleY), r * 0.28, r * 0.28);
        }
        // Frame over the wheels.
        painter.setBrush(tools::colour::darkGrey);
        const QRectF frame(
            centre - spacing / 2 - r * 1.1, axleY - r * 1.05, spacing + r * 2.2, r * 0.9);
        painter.drawRoundedRect(frame, r * 0.35, r * 0.35);
        painter.setBrush(QColor(0x45, 0x51, 0x5C));
        painter.drawRoundedRect(
            QRectF(centre - r * 0.9, axleY - r * 1.25, r * 1.8, r * 1.2), r * 0.25, r * 0.25);
    }

}

void paintCar(QPainter& painter, const QRectF& box, CarKind kind)
{
    painter.save();
    painter.translate(box.topLeft());
    const qreal h = box.height();
    const qreal length = box.width();
    const bool nose = kind != CarKind::Middle;
    if (kind == CarKind::Front) {
        // The front car is the rear car seen in a mirror.
        painter.translate(length, 0);
        painter.scale(-1, 1);
    }
    // Half a gangway bellows at each coupled end, so that cars placed side by side join up.
    const qreal gangway = 0.012 * length;

    // Bogies and the dark underfloor behind the skirt.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3A, 0x45, 0x50));
    const qreal underStart = nose ? 0.62 * noseLength * h : gangway;
    painter.drawRoundedRect(
        QRectF(underStart, bodyBottom * h - 0.03 * h, length - gangway - underStart, 0.08 * h),
        0.03 * h, 0.03 * h);
    const qreal firstBogie = nose ? noseLength * h * 0.95 : 0.16 * length;
    paintBogie(painter, firstBogie, h);
    paintBogie(painter, length - 0.16 * length, h);

    // Bellows at coupled ends.
    painter.setBrush(QColor(0x26, 0x2F, 0x38));
    if (!nose)
        painter.drawRect(QRectF(0, 0.20 * h, gangway + 1, 0.58 * h));
    painter.drawRect(QRectF(length - gangway - 1, 0.20 * h, gangway + 1, 0.58 * h));

    const QPainterPath body = bodyPath(length, h, nose, gangway);

    // White body with a soft top-to-bottom shading.
    QLinearGradient shade(0, roofTop * h, 0, bodyBottom * h);
    shade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    shade.setColorAt(0.45, tools::colour::trainWhite);
    shade.setColorAt(1, QColor(0xDC, 0xE2, 0xE7));
    painter.fillPath(body, shade);

    painter.save();
    painter.setClipPath(body);
    // Doors near both ends: a slightly darker panel, crossed by the bands like the body.
    painter.setPen(QPen(QColor(0xC4, 0xCD, 0xD5), std::max<qreal>(1.0, 0.006 * h)));
    painter.setBrush(QColor(0xEC, 0xF0, 0xF3));
    const qreal doorWidth = 0.26 * h;
    const qreal doorTop = 0.20 * h;
    const qreal doorBottom = 0.785 * h;
    const qreal doorLeft = nose ? noseLength * h + 0.10 * h : 0.12 * h;
    for (const qreal x : { doorLeft, length - 0.12 * h - doorWidth })
        painter.drawRoundedRect(
            QRectF(x, doorTop, doorWidth, doorBottom - doorTop), 0.02 * h, 0.02 * h);
    painter.setPen(Qt::NoPen);
    const auto band = [&](qreal top, qreal bottom, const QColor& colour) {
        painter.fillRect(QRectF(0, top * h, length, (bottom - top) * h), colour);
    };
    band(bandTop, bandBottom, tools::colour::darkGrey);
    band(stripeTop, stripeBottom, tools::colour::teaserBlue);
    band(accentTop, accentBottom, tools::colour::teaserGreen);

    // Windows: slightly lighter panes in the dark band, with a soft sky reflection.
    const qreal paneTop = (bandTop + 0.025) * h;
    const qreal paneHeight = (bandBottom - bandTop - 0.05) * h;
    const qreal paneWidth = 0.34 * h;
    const qreal pitch = 0.46 * h;
    const qreal firstPane = doorLeft + doorWidth + 0.12 * h;
    const qreal lastPane = length - 0.24 * h - doorWidth - paneWidth;
    const int panes = std::max(1, int((lastPane - firstPane) / pitch) + 1);
    const qreal step = panes > 1 ? (lastPane - firstPane) / (panes - 1) : 0;
    for (int i = 0; i < panes; ++i) {
        const QRectF pane(firstPane + i * step, paneTop, paneWidth, paneHeight);
        QLinearGradient glass(pane.topLeft(), pane.bottomLeft());
        glass.setColorAt(0, QColor(0x5C, 0x6E, 0x80));
        glass.setColorAt(1, QColor(0x3A, 0x48, 0x56));
        painter.setBrush(glass);
        painter.drawRoundedRect(pane, 0.03 * h, 0.03 * h);
    }

    if (nose) {
        // Windscreen: the band's lower edge sweeps down along the nose.
        const qreal n = noseLength * h;
        QPainterPath screen;
        screen.moveTo(n * 1.05, bandTop * h);
        screen.lineTo(-0.1 * n, bandTop * h);
        screen.lineTo(-0.1 * n, 0.60 * h);
        screen.cubicTo(0.20 * n, 0.56 * h, 0.55 * n, bandBottom * h, n * 1.05, bandBottom * h);
        screen.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(tools::colour::darkGrey);
        painter.drawPath(screen);
        QLinearGradient glint(0, bandTop * h, 0, bandBottom * h);
        glint.setColorAt(0, QColor(255, 255, 255, 70));
        glint.setColorAt(1, QColor(255, 255, 255, 0));
        QPainterPath reflection;
        reflection.moveTo(0.56 * n, (bandTop + 0.02) * h);
        reflection.cubicTo(0.40 * n, (bandTop + 0.02) * h, 0.26 * n, 0.36 * h, 0.16 * n, 0.44 * h);
        reflection.lineTo(0.30 * n, 0.40 * h);
        reflection.cubicTo(0.38 * n, 0.35 * h, 0.46 * n, 0.33 * h, 0.56 * n, 0.33 * h);
        reflection.closeSubpath();
        painter.setBrush(glint);
        painter.drawPath(reflection);

        // Lights: white at the front, red at the rear.
        const QColor light
            = kind == CarKind::Front ? QColor(0xFF, 0xF8, 0xD0) : QColor(0xE8, 0x3B, 0x3B);
        painter.setBrush(light);
        painter.drawEllipse(QPointF(0.07 * n, 0.695 * h), 0.028 * h, 0.018 * h);
    }
    painter.restore();

    // Roof equipment: low dark fairings.
    painter.setPen(Qt::NoPen);
    painter.setBrush(tools::colour::darkGrey);
    const qreal fairingHeight = 0.055 * h;
    const qreal fairingStart = nose ? noseLength * h * 1.02 : 0.18 * length;
    const qreal fairingEnd = nose ? fairingStart + 0.30 * length : 0.46 * length;
    painter.drawRoundedRect(QRectF(fairingStart, roofTop * h - fairingHeight + 1,
                                fairingEnd - fairingStart, fairingHeight),
        fairingHeight * 0.5, fairingHeight * 0.5);
    if (kind == CarKind::Middle) {
        // A lowered pantograph behind the fairing.
        QPen arm(
            tools::colour::darkGrey, std::max<qreal>(1.0, 0.014 * h), Qt::SolidLine, Qt::RoundCap);
        painter.setPen(arm);
        const qreal base = roofTop * h - 1;
        const qreal x0 = 0.56 * length;
        painter.drawLine(QPointF(x0, base), QPointF(x0 + 0.55 * h, base - 0.06 * h));
        painter.drawLine(
            QPointF(x0 + 0.55 * h, base - 0.06 * h), QPointF(x0 + 0.15 * h, base - 0.085 * h));
        painter.drawLine(
            QPointF(x0 + 0.02 * h, base - 0.085 * h), QPointF(x0 + 0.30 * h, base - 0.085 * h));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(
            QRectF(x0 - 0.06 * h, base - 0.03 * h, 0.22 * h, 0.035 * h), 0.01 * h, 0.01 * h);
    }
    painter.restore();
}

QImage drawCar(CarKind kind)
{
    QImage image = tools::transparentCanvas(kind == CarKind::Middle ? 1976 : 2049, 460);
    QPainter painter(&image);
    tools::prepare(painter);
    paintCar(painter, QRectF(image.rect()), kind);
    return image;
}

QImage drawCompleteTrain()
{
    QImage image = tools::transparentCanvas(1200, 105);
    QPainter painter(&image);
    tools::prepare(painter);
    // The slip-coaching view stands this picture with its bottom a little below the rail it
    // draws, so the wheels end that far above the picture's bottom edge.
    const qreal wheelBottom = 96.4;
    const qreal half = image.width() / 2.0;
    paintCar(painter, QRectF(0, 0, half, wheelBottom), CarKind::Rear);
    paintCar(painter, QRectF(half, 0, half, wheelBottom), CarKind::Front);
    return image;
}

}
