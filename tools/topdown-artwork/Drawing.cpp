/*
 * Supplies the blurs, smooth curves and shadow mask that the top-down pictures are drawn with.
 * Both blurs run the same one-line box average, swapping between the caller's buffer and a scratch
 * one after each pass. A ShadowLayer collects shapes through its painter; composite then ends that
 * painter, blurs the mask's alpha and tints it, so one layer serves for one composite. The path
 * helpers turn point lists into cubic curves, and blob feeds randomly displaced ellipse points
 * into the closed one.
 */
#include "Drawing.h"

#include "common/Painting.h"

#include <cmath>

namespace topdown {

namespace {

// Keeps a running sum, so moving on one sample costs at most one addition and one subtraction. The
// divisor stays the full window even at the ends, which is what makes outside samples count as
// zero: 0, 90, 0 with radius 1 gives 30, 30, 30. Source and target must be different buffers,
// because samples behind the write position are read again to be subtracted.
void boxPass(const std::uint8_t* source, std::uint8_t* target, int count, int stride, int radius)
{
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = 0; i <= radius && i < count; ++i)
        sum += source[i * stride];
    for (int i = 0; i < count; ++i) {
        target[i * stride] = static_cast<std::uint8_t>((sum + window / 2) / window);
        if (i + radius + 1 < count)
            sum += source[(i + radius + 1) * stride];
        if (i - radius >= 0)
            sum -= source[(i - radius) * stride];
    }
}

}

void blur(std::vector<std::uint8_t>& channel, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    std::vector<std::uint8_t> other(channel.size());
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            boxPass(&channel[std::size_t(y) * width], &other[std::size_t(y) * width], width, 1,
                radius);
        channel.swap(other);
    }
    // Columns use the same pass with a stride of one row. Each pass ends in a swap, so the result
    // is back in the caller's vector.
    for (int pass = 0; pass < 3; ++pass) {
        for (int x = 0; x < width; ++x)
            boxPass(&channel[x], &other[x], height, width, radius);
        channel.swap(other);
    }
}

void blurLine(std::vector<std::uint8_t>& samples, int radius)
{
    std::vector<std::uint8_t> other(samples.size());
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(samples.data(), other.data(), int(samples.size()), 1, radius);
        samples.swap(other);
    }
}

ShadowLayer::ShadowLayer(int width, int height)
    : m_mask(tools::transparentCanvas(width, height))
    , m_painter(&m_mask)
{
    tools::prepare(m_painter);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Qt::black);
}

void ShadowLayer::composite(QPainter& target, const QColor& colour, double opacity, int radius)
{
    m_painter.end();
    const int width = m_mask.width();
    const int height = m_mask.height();
    std::vector<std::uint8_t> alpha(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_mask.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[std::size_t(y) * width + x] = static_cast<std::uint8_t>(qAlpha(line[x]));
    }
    blur(alpha, width, height, radius);
    QImage shadow(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The format is premultiplied, so the colour is scaled by the same factor as the
            // alpha: a full mask at opacity 0.34 turns red 26 into 9 and gives alpha 87.
            const double a = alpha[std::size_t(y) * width + x] / 255.0 * opacity;
            line[x] = qRgba(int(std::lround(colour.red() * a)), int(std::lround(colour.green() * a)),
                int(std::lround(colour.blue() * a)), int(std::lround(255 * a)));
        }
    }
    target.drawImage(0, 0, shadow);
}

QPainterPath smoothClosedPath(const QVector<QPointF>& points)
{
    QPainterPath path;
    const int n = points.size();
    if (n < 3)
        return path;
    path.moveTo(points[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = points[(i + n - 1) % n];
        const QPointF p1 = points[i];
        const QPointF p2 = points[(i + 1) % n];
        const QPointF p3 = points[(i + 2) % n];
        // Each handle is a sixth of the chord between a point's two neighbours, so adjoining
        // segments share a tangent and meet without a kink.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpenPath(const QVector<QPointF>& points)
{
    QPainterPath path;
    const int n = points.size();
    if (n < 2)
        return path;
    path.moveTo(points[0]);
    for (int i = 0; i + 1 < n; ++i) {
        // An end point stands in for the neighbour it lacks.
        const QPointF p0 = points[qMax(i - 1, 0)];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[qMin(i + 2, n - 1)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

QPainterPath blob(QPointF centre, double radiusX, double radiusY, double wobble,
    tools::Random& random, int corners)
{
    QVector<QPointF> points;
    const double start = random.uniform(0, 2 * M_PI);
    for (int i = 0; i < corners; ++i) {
        const double angle = start + 2 * M_PI * i / corners;
        const double scale = 1.0 + wobble * random.uniform(-1.0, 1.0);
        points << centre + QPointF(std::cos(angle) * radiusX, std::sin(angle) * radiusY) * scale;
    }
    return smoothClosedPath(points);
}

// Qt takes whole percentages, so 0.72 becomes darker(139). The factor must be above zero.
QColor shade(const QColor& c, double factor)
{
    return factor >= 1.0 ? c.lighter(int(std::lround(factor * 100)))
                         : c.darker(int(std::lround(100 / factor)));
}

}
