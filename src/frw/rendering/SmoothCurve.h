#pragma once

#include <QColor>
#include <QPolygonF>
#include <QQuickItem>
#include <QVariantList>

namespace frw::rendering {

/**
 * A line through points in the item's pixels, drawn as the area between it and the item's bottom
 * edge or as a dashed outline, in geometry of its own whose edges smooth themselves: no layer, no
 * multisampling and no triangulation of a path, so that a line that changes on every frame costs
 * little to draw. (The software scene graph does not draw it.)
 */
class SmoothCurve : public QQuickItem {
    Q_OBJECT
    /** The line's points in the item's pixels, as a list of points. */
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    /** Fill colour of an area, or the outline's colour. */
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Style style READ style WRITE setStyle NOTIFY styleChanged)
    /** The outline's width in pixels, one or more. */
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    enum class Style { Area, DashedLine };
    Q_ENUM(Style)

    explicit SmoothCurve(QQuickItem* parent = nullptr);

    QVariantList points() const;
    void setPoints(const QVariantList& points);
    QColor color() const;
    void setColor(const QColor& color);
    Style style() const;
    void setStyle(Style style);
    qreal lineWidth() const;
    void setLineWidth(qreal width);

signals:
    void pointsChanged();
    void colorChanged();
    void styleChanged();
    void lineWidthChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void redraw();

    QVariantList m_points;
    QPolygonF m_line;
    QColor m_color = Qt::black;
    Style m_style = Style::Area;
    qreal m_lineWidth = 1;
    bool m_geometryChanged = true;
};

} // namespace frw::rendering
