#include "Emblems.h"

#include "common/Painting.h"
#include "common/Palette.h"

#include <QPainterPath>
#include <QtMath>

#include <tuple>

namespace art {

QImage drawSignet()
{
    QImage image = tools::transparentCanvas(448, 370);
    QPainter painter(&image);
    tools::prepare(painter);

    // A wheel with the initial cut out of it, rolling right on a rail, with speed lines behind.
    const QPointF hub(262, 176);
    const qreal radius = 160;
    QPainterPath wheel;
    wheel.addEllipse(hub, radius, radius);

    QPainterPath bar;
    bar.addRoundedRect(QRectF(hub.x() - 108, hub.y() - 92, 216, 58), 10, 10);
    QPainterPath stem;
    stem.addRoundedRect(QRectF(hub.x() - 30, hub.y() - 60, 60, 190), 10, 10);
    QPainterPath signet = wheel.subtracted(bar.united(stem));

    // Speed lines end well before the wheel, so that it stays a clean circle.
    for (const auto& [y, left, right] :
        { std::tuple { 106.0, 40.0, 96.0 }, { 176.0, 8.0, 78.0 }, { 246.0, 40.0, 96.0 } }) {
        QPainterPath line;
        line.addRoundedRect(QRectF(left, y - 14, right - left, 28), 14, 14);
        signet = signet.united(line);
    }

    QPainterPath rail;
    rail.addRoundedRect(QRectF(4, 344, 440, 24), 12, 12);
    signet = signet.united(rail);

    painter.fillPath(signet, Qt::black);
    return image;
}

QVector<QImage> drawProgramIcon()
{
    const QImage signet = drawSignet();
    QVector<QImage> icons;
    for (const int size : { 16, 24, 32, 48, 64, 256 }) {
        QImage icon = tools::transparentCanvas(size, size);
        QPainter painter(&icon);
        tools::prepare(painter);
        const QRectF tile(0.5, 0.5, size - 1, size - 1);
        painter.setPen(QPen(tools::colour::lightGrey, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(tile, size * 0.18, size * 0.18);
        // Scaled from the full drawing, not drawn small, so that every size is the same shape.
        const QImage small
            = signet.scaled(QSize(size, size) * 0.8, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(
            QPointF((size - small.width()) / 2.0, (size - small.height()) / 2.0), small);
        icons.push_back(icon);
    }
    return icons;
}

QImage drawRewindIcon()
{
    // Drawn four times larger and scaled down, so that the thin shapes stay crisp and centred.
    const int scale = 4;
    QImage big = tools::transparentCanvas(36 * scale, 36 * scale);
    {
        QPainter painter(&big);
        tools::prepare(painter);
        painter.scale(scale, scale);
        const QPointF centre(18, 18.5);
        const qreal radius = 11.5;
        QPen pen(Qt::black, 4.2, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Open ring from the upper left, running clockwise around to the top; the arrow head at
        // its start points the other way, so the arrow turns anticlockwise.
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        const qreal startDeg = 110;
        painter.drawArc(box, int(startDeg * 16), int(-290 * 16));

        // Arrow head at the start of the arc, tangent pointing anticlockwise (downwards-left).
        const qreal a = qDegreesToRadians(startDeg);
        const QPointF tip = centre + QPointF(radius * qCos(a), -radius * qSin(a));
        const QPointF tangent(-qSin(a), -qCos(a)); // direction of increasing angle on screen
        const QPointF normal(qCos(a), -qSin(a));
        const qreal length = 8.5, half = 6.5;
        const QPointF point = tip + tangent * length * 0.75;
        const QPointF base = tip - tangent * length * 0.25;
        QPainterPath head;
        head.moveTo(point);
        head.lineTo(base + normal * half);
        head.lineTo(base - normal * half);
        head.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(head);
    }
    return big.scaled(36, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}
