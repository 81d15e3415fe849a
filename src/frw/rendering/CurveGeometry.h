#pragma once

#include <QPointF>
#include <QPolygonF>

#include <vector>

namespace frw::rendering {

/** A corner of a drawn triangle and how much of a pixel there the shape covers, 0 to 1. */
struct CoverageVertex {
    QPointF position;
    float coverage;
};

/**
 * Triangles, three vertices each, of the area between a line and the horizontal edge `bottom`
 * below it. The line's edge fades out over one pixel across it, which smooths its slant without
 * multisampling; the area's straight sides stay sharp, so that two areas meeting there leave no
 * seam. Points below the edge count as on it; the line may run either way.
 */
std::vector<CoverageVertex> areaUnderLine(QPolygonF line, qreal bottom);

/**
 * Triangles of a dashed line `width` pixels wide along the points, dashed as Qt's dash line with
 * square caps draws it (dashes of four widths, gaps of two, each dash lengthened by half a width
 * at both ends); every edge fades out over one pixel.
 */
std::vector<CoverageVertex> dashedLine(const QPolygonF& line, qreal width);

} // namespace frw::rendering
