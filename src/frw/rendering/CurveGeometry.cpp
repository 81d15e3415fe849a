#include "CurveGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frw::rendering {

namespace {
    // Coverage falls from full to none over one pixel, centred on the true edge.
    constexpr qreal halfRamp = 0.5;
    // A sharp bend would throw its offset corner far out; the line's bends are gentle.
    constexpr qreal longestMiter = 2;
    // An end segment that falls steeply would carry its end's corners far along it.
    constexpr qreal longestEndShift = 1;

    QPolygonF withoutRepeats(const QPolygonF& line)
    {
        QPolygonF result;
        for (const QPointF& point : line) {
            if (result.isEmpty() || result.last() != point)
                result.append(point);
        }
        return result;
    }

    QPointF unit(const QPointF& vector) { return vector / std::hypot(vector.x(), vector.y()); }

    /** The unit normal on the left of the way from `from` to `to`: up for a line running right. */
    QPointF leftNormal(const QPointF& from, const QPointF& to)
    {
        const QPointF along = unit(to - from);
        return { along.y(), -along.x() };
    }

    /** Per point, the offset that moves a point one unit away from both of its segments. */
    std::vector<QPointF> miterNormals(const QPolygonF& line)
    {
        std::vector<QPointF> normals(static_cast<std::size_t>(line.size()));
        for (int i = 0; i < line.size(); ++i) {
            const QPointF before = leftNormal(line[std::max(i - 1, 0)], line[std::max(i, 1)]);
            const QPointF after = leftNormal(
                line[std::min(i, line.size() - 2)], line[std::min(i + 1, line.size() - 1)]);
            const QPointF sum = before + after;
            const qreal length = std::hypot(sum.x(), sum.y());
            if (length < 1e-9) {
                normals[i] = after;
                continue;
            }
            const QPointF halfway = sum / length;
            const qreal cosine = QPointF::dotProduct(halfway, after);
            normals[i] = halfway / std::max(cosine, 1 / longestMiter);
        }
        return normals;
    }

    template <std::size_t N> using Station = std::array<CoverageVertex, N>;

    /** Two triangles for each lane between two stations of a strip. */
    template <std::size_t N>
    void join(const Station<N>& from, const Station<N>& to, std::vector<CoverageVertex>& triangles)
    {
        for (std::size_t lane = 0; lane + 1 < N; ++lane) {
            triangles.insert(triangles.end(),
                { from[lane], from[lane + 1], to[lane + 1], from[lane], to[lane + 1], to[lane] });
        }
    }

    /** The fully covered part under one segment of the fade's inner edge, down to the bottom. */
    void addBody(QPointF left, QPointF right, qreal bottom, std::vector<CoverageVertex>& triangles)
    {
        if (left.y() >= bottom && right.y() >= bottom)
            return;
        // Where the edge dips under the bottom, the part beyond the crossing covers nothing.
        const auto crossing = [&] {
            const qreal share = (bottom - left.y()) / (right.y() - left.y());
            return QPointF(left.x() + (right.x() - left.x()) * share, bottom);
        };
        if (left.y() > bottom)
            left = crossing();
        else if (right.y() > bottom)
            right = crossing();
        const CoverageVertex topLeft { left, 1.0f };
        const CoverageVertex topRight { right, 1.0f };
        const CoverageVertex bottomLeft { { left.x(), bottom }, 1.0f };
        const CoverageVertex bottomRight { { right.x(), bottom }, 1.0f };
        triangles.insert(
            triangles.end(), { topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight });
    }

    /** Where a line is a given distance along it, continued straight past both of its ends. */
    class ArcWalk {
    public:
        explicit ArcWalk(const QPolygonF& line)
            : m_line(line)
            , m_distances(static_cast<std::size_t>(line.size()), 0)
        {
            for (int i = 1; i < line.size(); ++i) {
                const QPointF step = line[i] - line[i - 1];
                m_distances[i] = m_distances[i - 1] + std::hypot(step.x(), step.y());
            }
        }

        qreal length() const { return m_distances.back(); }
        qreal distanceTo(int point) const { return m_distances[static_cast<std::size_t>(point)]; }

        /** The segment a distance lies on, the first or last one beyond the ends. */
        int segmentAt(qreal distance) const
        {
            const auto next = std::upper_bound(m_distances.begin(), m_distances.end(), distance);
            const int index = static_cast<int>(next - m_distances.begin()) - 1;
            return std::clamp(index, 0, m_line.size() - 2);
        }

        QPointF pointAt(qreal distance) const
        {
            const int segment = segmentAt(distance);
            const qreal from = m_distances[static_cast<std::size_t>(segment)];
            const qreal length = m_distances[static_cast<std::size_t>(segment) + 1] - from;
            return m_line[segment]
                + (m_line[segment + 1] - m_line[segment]) * ((distance - from) / length);
        }

        QPointF normalAt(qreal distance) const
        {
            const int segment = segmentAt(distance);
            return leftNormal(m_line[segment], m_line[segment + 1]);
        }

    private:
        const QPolygonF& m_line;
        std::vector<qreal> m_distances;
    };

    /** Across a stroke: faded, full, full, faded; a faded station caps the stroke's ends. */
    Station<4> strokeStation(
        const QPointF& centre, const QPointF& normal, qreal halfWidth, bool faded)
    {
        const float full = faded ? 0.0f : 1.0f;
        const qreal inner = halfWidth - halfRamp;
        const qreal outer = halfWidth + halfRamp;
        return { { { centre - normal * outer, 0.0f }, { centre - normal * inner, full },
            { centre + normal * inner, full }, { centre + normal * outer, 0.0f } } };
    }

    void addStroke(const QPolygonF& line, const ArcWalk& walk, const std::vector<QPointF>& normals,
        qreal from, qreal to, qreal halfWidth, std::vector<CoverageVertex>& triangles)
    {
        Station<4> previous = strokeStation(
            walk.pointAt(from - halfRamp), walk.normalAt(from - halfRamp), halfWidth, true);
        auto add = [&](const Station<4>& station) {
            join(previous, station, triangles);
            previous = station;
        };
        add(strokeStation(
            walk.pointAt(from + halfRamp), walk.normalAt(from + halfRamp), halfWidth, false));
        for (int i = walk.segmentAt(from + halfRamp) + 1; i < line.size(); ++i) {
            if (walk.distanceTo(i) >= to - halfRamp)
                break;
            if (walk.distanceTo(i) <= from + halfRamp)
                continue;
            add(strokeStation(line[i], normals[static_cast<std::size_t>(i)], halfWidth, false));
        }
        add(strokeStation(
            walk.pointAt(to - halfRamp), walk.normalAt(to - halfRamp), halfWidth, false));
        add(strokeStation(
            walk.pointAt(to + halfRamp), walk.normalAt(to + halfRamp), halfWidth, true));
    }

} // namespace

std::vector<CoverageVertex> areaUnderLine(QPolygonF line, qreal bottom)
{
    line = withoutRepeats(line);
    if (line.size() < 2)
        return {};
    // Running right, the left normal points away from the area.
    if (line.first().x() > line.last().x())
        std::reverse(line.begin(), line.end());
    for (QPointF& point : line)
        point.setY(std::min(point.y(), bottom));
    const std::vector<QPointF> normals = miterNormals(line);

    std::vector<CoverageVertex> triangles;
    triangles.reserve(static_cast<std::size_t>(line.size() - 1) * 12);
    Station<2> previous;
    for (int i = 0; i < line.size(); ++i) {
        const QPointF offset = normals[static_cast<std::size_t>(i)] * halfRamp;
        Station<2> fade = { { { line[i] + offset, 0.0f }, { line[i] - offset, 1.0f } } };
        // At the ends, along the line back onto the area's sides, so that they stay straight.
        if (i == 0 || i == line.size() - 1) {
            const int segment = std::min(i, line.size() - 2);
            const QPointF along = unit(line[segment + 1] - line[segment]);
            const qreal shift
                = std::clamp(offset.x() / along.x(), -longestEndShift, longestEndShift);
            fade[0].position -= along * shift;
            fade[1].position += along * shift;
        }
        if (i > 0) {
            join(previous, fade, triangles);
            addBody(previous[1].position, fade[1].position, bottom, triangles);
        }
        previous = fade;
    }
    return triangles;
}

std::vector<CoverageVertex> dashedLine(const QPolygonF& points, qreal width)
{
    const QPolygonF line = withoutRepeats(points);
    if (line.size() < 2 || width <= 0)
        return {};
    const ArcWalk walk(line);
    const std::vector<QPointF> normals = miterNormals(line);
    const qreal period = 6 * width;
    const qreal dash = 4 * width;
    const qreal cap = width / 2;

    std::vector<CoverageVertex> triangles;
    for (qreal start = 0; start < walk.length(); start += period) {
        const qreal end = std::min(start + dash, walk.length());
        addStroke(line, walk, normals, start - cap, end + cap, width / 2, triangles);
    }
    return triangles;
}

} // namespace frw::rendering
