#pragma once

#include "common/Random.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cstdint>
#include <vector>

/** Geometry and painting helpers shared by all top-down pictures. */
namespace topdown {

constexpr int tileWidth = 3840;
constexpr int tileHeight = 2160;
// Heights the scenes put their trains at; every track picture is drawn around them.
constexpr double upperTrackY = 0.485 * tileHeight;
constexpr double lowerTrackY = 0.572 * tileHeight;

/** Blurs an 8-bit channel in place with three box passes (close to a Gaussian of the given
    radius); samples outside the image count as zero. */
void blur(std::vector<std::uint8_t>& channel, int width, int height, int radius);

/** The same along one line of samples. */
void blurLine(std::vector<std::uint8_t>& samples, int radius);

/**
 * Soft shadows of a whole picture: shapes are painted in black into a mask, and the mask is
 * blurred once and laid over the picture in one colour, so that overlapping shadows do not
 * darken each other.
 */
class ShadowLayer {
public:
    ShadowLayer(int width, int height);
    QPainter& painter() { return m_painter; }
    /** Blurs the mask and paints it onto the target at the given opacity. */
    void composite(QPainter& target, const QColor& colour, double opacity, int radius);

private:
    QImage m_mask;
    QPainter m_painter;
};

/** A closed smooth curve through the points (Catmull-Rom turned into cubic Béziers). */
QPainterPath smoothClosedPath(const QVector<QPointF>& points);

/** A smooth open curve through the points. */
QPainterPath smoothOpenPath(const QVector<QPointF>& points);

/** A blob around the centre: an ellipse whose radius wobbles by up to the given share. */
QPainterPath blob(QPointF centre, double radiusX, double radiusY, double wobble,
    tools::Random& random, int corners = 9);

/** Colour c lightened (factor > 1) or darkened (< 1) in lightness only. */
QColor shade(const QColor& c, double factor);

}
