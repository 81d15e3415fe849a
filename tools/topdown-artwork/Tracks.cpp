#include "Tracks.h"
#include "Drawing.h"
#include "common/Painting.h"

#include <algorithm>
#include <cmath>

namespace topdown {

namespace {

constexpr double ballastHalfWidth = 86; // meets the platform edges of the station
constexpr double sleeperHalfLength = 54;
constexpr double sleeperPitch = 30; // divides the tile width, so that tiles repeat seamlessly
constexpr double sleeperWidth = 14;
constexpr double railOffset = 25; // from the track centre to each rail's centre
constexpr double margin = 40; // lines run this far past the tile's edges

// The scenes move their trains from one track to the other between 0.1 and 0.9 of a switch
// tile's width; the picture follows that line, its two bends rounded off over this length.
constexpr double bendStart = 0.1 * tileWidth;
constexpr double bendEnd = 0.9 * tileWidth;
constexpr double rounding = 300;

const QColor ballast { 0xC4, 0xBD, 0xB1 };
const QColor ballastRim { 0xA2, 0x9A, 0x8E };
const QColor sleeper { 0x7E, 0x75, 0x6B };
const QColor rail { 0x51, 0x5A, 0x63 };
const QColor railHead { 0xD4, 0xDA, 0xDF };

/** The straight ramp from 0 at bendStart to 1 at bendEnd, averaged over ±rounding: the
    corners become parabolas with the same tangents as the straight parts. */
double roundedRamp(double x)
{
    const auto integral = [](double t) {
        if (t <= bendStart)
            return 0.0;
        if (t <= bendEnd)
            return (t - bendStart) * (t - bendStart) / (2 * (bendEnd - bendStart));
        return (bendEnd - bendStart) / 2 + (t - bendEnd);
    };
    return (integral(x + rounding) - integral(x - rounding)) / (2 * rounding);
}

QPainterPath centreLine(const TrackLine& line, double offset)
{
    QPainterPath path;
    for (double x = line.from;; x += 8) {
        const double clamped = std::min(x, line.to);
        const QPointF point(clamped, line.centreAt(clamped) + offset);
        if (x == line.from)
            path.moveTo(point);
        else
            path.lineTo(point);
        if (clamped >= line.to)
            break;
    }
    return path;
}

QPainterPath bed(const TrackLine& line)
{
    QPainterPath upper = centreLine(line, -ballastHalfWidth);
    const QPainterPath lower = centreLine(line, ballastHalfWidth).toReversed();
    upper.connectPath(lower);
    upper.closeSubpath();
    return upper;
}

/** The strip between the centre lines of two tracks, where both exist. */
QPainterPath between(const TrackLine& a, const TrackLine& b)
{
    TrackLine common = a;
    common.from = std::max(a.from, b.from);
    common.to = std::min(a.to, b.to);
    TrackLine other = b;
    other.from = common.from;
    other.to = common.to;
    QPainterPath path = centreLine(common, 0);
    path.connectPath(centreLine(other, 0).toReversed());
    path.closeSubpath();
    return path;
}

/** Ballast in one colour with a darker rim along every edge, also where two beds meet. */
void paintBallast(QPainter& p, const std::vector<TrackLine>& lines)
{
    QImage mask = tools::transparentCanvas(tileWidth, tileHeight);
    {
        QPainter m(&mask);
        tools::prepare(m);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        for (const TrackLine& line : lines)
            m.drawPath(bed(line));
        // neighbouring tracks share one bed
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            m.drawPath(between(lines[i], lines[i + 1]));
    }
    std::vector<std::uint8_t> inner(std::size_t(tileWidth) * tileHeight);
    for (int y = 0; y < tileHeight; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < tileWidth; ++x)
            inner[std::size_t(y) * tileWidth + x] = std::uint8_t(qAlpha(line[x]));
    }
    // Only the vertical blur matters for beds that run across the tile; it also keeps the
    // tile's left and right edges free of any fall-off.
    std::vector<std::uint8_t> column(tileHeight), blurred(tileHeight);
    QImage out = tools::transparentCanvas(tileWidth, tileHeight);
    for (int x = 0; x < tileWidth; ++x) {
        for (int y = 0; y < tileHeight; ++y)
            column[y] = inner[std::size_t(y) * tileWidth + x];
        blurred = column;
        blurLine(blurred, 9);
        for (int y = 0; y < tileHeight; ++y) {
            const int coverage = column[y];
            if (coverage == 0)
                continue;
            const double depth = std::clamp((blurred[y] / 255.0 - 0.5) * 2.2, 0.0, 1.0);
            const double a = coverage / 255.0;
            const auto mix = [&](int rim, int body) {
                return int(std::lround((rim + (body - rim) * depth) * a));
            };
            reinterpret_cast<QRgb*>(out.scanLine(y))[x] = qRgba(mix(ballastRim.red(), ballast.red()),
                mix(ballastRim.green(), ballast.green()), mix(ballastRim.blue(), ballast.blue()),
                coverage);
        }
    }
    p.drawImage(0, 0, out);
}

/** Sleepers across every line at a fixed pitch; where lines come close, one long sleeper
    carries both, as in a real turnout. */
void paintSleepers(QPainter& p, const std::vector<TrackLine>& lines)
{
    p.setPen(Qt::NoPen);
    p.setBrush(sleeper);
    for (double x = sleeperPitch / 2; x < tileWidth; x += sleeperPitch) {
        std::vector<std::pair<double, double>> spans;
        for (const TrackLine& line : lines)
            if (x >= line.from && x <= line.to) {
                const double y = line.centreAt(x);
                spans.emplace_back(y - sleeperHalfLength, y + sleeperHalfLength);
            }
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<double, double>> merged;
        for (const auto& span : spans) {
            if (!merged.empty() && span.first <= merged.back().second + 12)
                merged.back().second = std::max(merged.back().second, span.second);
            else
                merged.push_back(span);
        }
        for (const auto& [top, bottom] : merged)
            p.drawRoundedRect(QRectF(x - sleeperWidth / 2, top, sleeperWidth, bottom - top), 3, 3);
    }
}

void paintRails(QPainter& p, const std::vector<TrackLine>& lines)
{
    p.setBrush(Qt::NoBrush);
    for (const TrackLine& line : lines)
        for (const double side : { -railOffset, railOffset }) {
            p.setPen(QPen(rail, 10, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPath(centreLine(line, side));
            // the running surface catches the light
            p.setPen(QPen(railHead, 3.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
            p.drawPath(centreLine(line, side - 2.5));
        }
}

}

double TrackLine::centreAt(double x) const
{
    switch (course) {
    case Course::upper:
        return upperTrackY;
    case Course::lower:
        return lowerTrackY;
    case Course::merging:
        return lowerTrackY + (upperTrackY - lowerTrackY) * roundedRamp(x);
    case Course::separating:
        return upperTrackY + (lowerTrackY - upperTrackY) * roundedRamp(x);
    }
    return upperTrackY;
}

std::vector<TrackLine> trackLines(TrackTile tile)
{
    using Course = TrackLine::Course;
    const double left = -margin;
    const double right = tileWidth + margin;
    switch (tile) {
    case TrackTile::single:
        return { { Course::upper, left, right } };
    case TrackTile::twin:
        return { { Course::upper, left, right }, { Course::lower, left, right } };
    case TrackTile::merging:
        // the branch ends where it lies on the through track
        return { { Course::upper, left, right },
            { Course::merging, left, bendEnd + rounding + sleeperPitch } };
    case TrackTile::separating:
        return { { Course::upper, left, right },
            { Course::separating, bendStart - rounding - sleeperPitch, right } };
    }
    return {};
}

QImage drawTrackTile(TrackTile tile)
{
    const std::vector<TrackLine> lines = trackLines(tile);
    QImage image = tools::transparentCanvas(tileWidth, tileHeight);
    QPainter p(&image);
    tools::prepare(p);
    paintBallast(p, lines);
    paintSleepers(p, lines);
    paintRails(p, lines);
    return image;
}

}
