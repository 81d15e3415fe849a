/*
 * Draws a line's points as coloured triangles in the scene graph. A setter that sees a real change
 * stores it and calls redraw, which marks the geometry stale and schedules a paint;
 * updatePaintNode then tessellates in the chosen style and turns each vertex's coverage into
 * alpha. Qt Quick runs updatePaintNode while the item's own thread is blocked, so the shared
 * members need no lock.
 */
#include "SmoothCurve.h"

#include "CurveGeometry.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

namespace frw::rendering {

SmoothCurve::SmoothCurve(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick would not call updatePaintNode.
    setFlag(ItemHasContents);
}

QVariantList SmoothCurve::points() const { return m_points; }

void SmoothCurve::setPoints(const QVariantList& points)
{
    QPolygonF line;
    line.reserve(points.size());
    for (const QVariant& point : points)
        line.append(point.toPointF());
    // Bindings often re-evaluate to the same points: no new geometry for them.
    if (line == m_line)
        return;
    // The list is kept as given for readers of the property, the polygon for comparing and
    // tessellating.
    m_points = points;
    m_line = std::move(line);
    redraw();
    emit pointsChanged();
}

QColor SmoothCurve::color() const { return m_color; }

void SmoothCurve::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    redraw();
    emit colorChanged();
}

SmoothCurve::Style SmoothCurve::style() const { return m_style; }

void SmoothCurve::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    redraw();
    emit styleChanged();
}

qreal SmoothCurve::lineWidth() const { return m_lineWidth; }

void SmoothCurve::setLineWidth(qreal width)
{
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    redraw();
    emit lineWidthChanged();
}

void SmoothCurve::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // An area reaches down to the bottom edge.
    if (newGeometry.height() != oldGeometry.height())
        redraw();
}

void SmoothCurve::redraw()
{
    // update() alone would keep the old vertices, because updatePaintNode returns early while this
    // flag is clear.
    m_geometryChanged = true;
    update();
}

std::vector<CoverageVertex> SmoothCurve::tessellate() const
{
    switch (m_style) {
    case Style::Area:
        return areaUnderLine(m_line, height());
    case Style::DashedLine:
        return dashedLine(m_line, m_lineWidth);
    case Style::SolidLine:
        return solidLine(m_line, m_lineWidth);
    }
    return {};
}

QSGNode* SmoothCurve::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // With both ownership flags set, deleting the node also deletes its geometry and material.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    if (!m_geometryChanged)
        return node;
    m_geometryChanged = false;

    const std::vector<CoverageVertex> triangles = tessellate();
    QSGGeometry* geometry = node->geometry();
    // Allocating replaces the vertex storage, so the data pointer is fetched only afterwards. An
    // empty tessellation leaves zero vertices and draws nothing.
    geometry->allocate(static_cast<int>(triangles.size()));
    QSGGeometry::ColoredPoint2D* vertices = geometry->vertexDataAsColoredPoint2D();
    // The material blends premultiplied colours.
    const QColor colour = m_color.toRgb();
    for (const CoverageVertex& vertex : triangles) {
        // Coverage scales the colour's own alpha: an opaque colour with red 200 at coverage 0.5 is
        // stored as red 100 and alpha 128.
        const qreal alpha = colour.alphaF() * vertex.coverage;
        vertices->set(static_cast<float>(vertex.position.x()),
            static_cast<float>(vertex.position.y()),
            static_cast<uchar>(qRound(colour.red() * alpha)),
            static_cast<uchar>(qRound(colour.green() * alpha)),
            static_cast<uchar>(qRound(colour.blue() * alpha)),
            static_cast<uchar>(qRound(255 * alpha)));
        ++vertices;
    }
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace frw::rendering
