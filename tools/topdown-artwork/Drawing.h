#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include <cstdint>
#include <random>
#include <vector>

/** Geometry, palette and painting helpers shared by all top-down pictures. */
namespace topdown {

constexpr int tileWidth = 3840;
constexpr int tileHeight = 2160;
// Heights the scenes put their trains at; every track picture is drawn around them.
constexpr double upperTrackY = 0.485 * tileHeight;
constexpr double lowerTrackY = 0.572 * tileHeight;

namespace colour {
const QColor teaserBlue { 0x43, 0xC4, 0xEF };
const QColor teaserGreen { 0xBA, 0xDF, 0x47 };
const QColor teaserYellow { 0xFF, 0xED, 0x00 };
const QColor lightGrey { 0xDE, 0xDE, 0xDE };
const QColor trainWhite { 0xF7, 0xF9, 0xFA };
const QColor trainRoof { 0xD9, 0xDE, 0xE3 };
const QColor darkGrey { 0x2F, 0x3A, 0x45 };
}

/** Portable pseudo-random numbers: the engine's raw output is fixed by the standard, the
    library's distributions are not, so they are not used. */
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    double uniform(double low, double high)
    {
        return low + (high - low) * (static_cast<double>(m_engine()) / 4294967296.0);
    }
    /** A whole number from low to high, both included. */
    int integer(int low, int high)
    {
        return low + static_cast<int>(m_engine() % static_cast<std::uint32_t>(high - low + 1));
    }
    bool chance(double probability) { return uniform(0.0, 1.0) < probability; }

private:
    std::mt19937 m_engine;
};

/** A transparent premultiplied canvas. */
QImage transparentCanvas(int width, int height);

/** A painter on the image with antialiasing switched on. */
void prepare(QPainter& painter);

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
QPainterPath blob(QPointF centre, double radiusX, double radiusY, double wobble, Random& random,
    int corners = 9);

/** Colour c lightened (factor > 1) or darkened (< 1) in lightness only. */
QColor shade(const QColor& c, double factor);

/** Writes a WebP picture: lossy at the quality given, alpha kept when the image has any. */
void saveWebp(const QImage& image, const QString& path, int quality);

}
