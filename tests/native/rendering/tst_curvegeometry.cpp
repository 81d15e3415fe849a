#include "frw/rendering/CurveGeometry.h"

#include <QtTest>

#include <cmath>
#include <functional>

using frw::rendering::CoverageVertex;
using Triangles = std::vector<CoverageVertex>;
// A table column of its own type: the polygon type needs the graphical application.
using Points = QVector<QPointF>;
using Tessellation = std::function<Triangles(const QPolygonF&)>;
Q_DECLARE_METATYPE(Tessellation)

namespace {

constexpr qreal bottom = 300;

Points polygon(std::initializer_list<QPointF> points) { return Points(points); }

qreal cross(const QPointF& a, const QPointF& b) { return a.x() * b.y() - a.y() * b.x(); }

/** Coverage summed over the triangles that hold the point, interpolated inside each. */
qreal coverageAt(const Triangles& triangles, const QPointF& probe)
{
    // Off every edge that two triangles share, where it would count twice.
    const QPointF point = probe + QPointF(1.3e-7, 0.7e-7);
    qreal coverage = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const QPointF a = triangles[i].position;
        const QPointF b = triangles[i + 1].position;
        const QPointF c = triangles[i + 2].position;
        const qreal whole = cross(b - a, c - a);
        if (std::abs(whole) < 1e-12)
            continue;
        const qreal u = cross(b - point, c - point) / whole;
        const qreal v = cross(c - point, a - point) / whole;
        const qreal w = 1 - u - v;
        if (u < 0 || v < 0 || w < 0)
            continue;
        coverage += u * triangles[i].coverage + v * triangles[i + 1].coverage
            + w * triangles[i + 2].coverage;
    }
    return coverage;
}

/** The covered area: each triangle's area weighted by its mean coverage. */
qreal coveredArea(const Triangles& triangles)
{
    qreal area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const qreal coverage
            = (triangles[i].coverage + triangles[i + 1].coverage + triangles[i + 2].coverage) / 3;
        area += std::abs(cross(triangles[i + 1].position - triangles[i].position,
                    triangles[i + 2].position - triangles[i].position))
            / 2 * coverage;
    }
    return area;
}

/** The area between a line and the bottom edge, by the shoelace formula. */
qreal exactAreaUnder(const QPolygonF& line)
{
    QPolygonF outline = line;
    outline << QPointF(line.last().x(), bottom) << QPointF(line.first().x(), bottom);
    qreal twice = 0;
    for (int i = 0; i < outline.size(); ++i)
        twice += cross(outline[i], outline[(i + 1) % outline.size()]);
    return std::abs(twice) / 2;
}

/** A braking run as the chart draws it: flat at first, steep where it stops on the bottom. */
Points brakingCurve()
{
    Points line;
    for (int i = 0; i <= 50; ++i) {
        const qreal left = 1000 * (50 - i) / 50.0;
        line << QPointF(1200 - left, bottom - 8 * std::sqrt(left));
    }
    return line;
}

const Points flatBand = polygon({ QPointF(400.7, 80.2), QPointF(100.3, 80.2) });

Tessellation area()
{
    return [](const QPolygonF& line) { return frw::rendering::areaUnderLine(line, bottom); };
}

Tessellation dashes()
{
    return [](const QPolygonF& line) { return frw::rendering::dashedLine(line, 2); };
}

} // namespace

class CurveGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void coverageAtPoints_data();
    void coverageAtPoints();
    void areaCoversWhatLiesUnderTheLine_data();
    void areaCoversWhatLiesUnderTheLine();
    void areaSidesStaySharp();
    void dashesCoverTheirLength();
};

void CurveGeometryTest::coverageAtPoints_data()
{
    QTest::addColumn<Tessellation>("tessellation");
    QTest::addColumn<Points>("line");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<qreal>("coverage");

    const Points slant = polygon({ QPointF(0, 100), QPointF(200, 200) });
    // Unit normal of the slant, pointing up and to the right, away from its area.
    const QPointF away = QPointF(1, -2) / std::sqrt(5.0);
    const QPointF onSlant(100, 150);
    QTest::newRow("area: deep inside") << area() << slant << QPointF(100, 250) << 1.0;
    QTest::newRow("area: on its slanted edge") << area() << slant << onSlant << 0.5;
    QTest::newRow("area: a quarter pixel out") << area() << slant << onSlant + away * 0.25 << 0.25;
    QTest::newRow("area: a whole pixel out") << area() << slant << onSlant + away << 0.0;
    QTest::newRow("area: right of its end") << area() << slant << QPointF(201, 250) << 0.0;
    QTest::newRow("area: under a band running left")
        << area() << flatBand << QPointF(250, 81) << 1.0;
    QTest::newRow("area: below the bottom edge") << area() << slant << QPointF(100, 301) << 0.0;
    QTest::newRow("area: a line below the bottom edge lies on it")
        << area() << polygon({ QPointF(0, 100), QPointF(100, 400) }) << QPointF(99, 301) << 0.0;
    QTest::newRow("area: one point is nothing")
        << area() << polygon({ QPointF(5, 5) }) << QPointF(5, 200) << 0.0;

    // Qt's dash line at width 2: 10 pixels drawn from -1, 2 left out, repeating every 12.
    const Points across = polygon({ QPointF(0, 50), QPointF(100, 50) });
    QTest::newRow("dash: inside the first") << dashes() << across << QPointF(4, 50) << 1.0;
    QTest::newRow("dash: in the first gap") << dashes() << across << QPointF(10, 50) << 0.0;
    QTest::newRow("dash: the end of one") << dashes() << across << QPointF(21, 50) << 0.5;
    QTest::newRow("dash: inside the fifth") << dashes() << across << QPointF(52, 50) << 1.0;
    QTest::newRow("dash: its edge") << dashes() << across << QPointF(52, 51) << 0.5;
    QTest::newRow("dash: beside it") << dashes() << across << QPointF(52, 51.25) << 0.25;
    QTest::newRow("dash: cut at the line's end, capped")
        << dashes() << across << QPointF(101, 50) << 0.5;
    const Points bent = polygon({ QPointF(0, 0), QPointF(30, 0), QPointF(30, 40) });
    QTest::newRow("dash: round a bend") << dashes() << bent << QPointF(30, 2) << 1.0;
    QTest::newRow("dash: a line without length")
        << dashes() << polygon({ QPointF(5, 5), QPointF(5, 5) }) << QPointF(5, 5) << 0.0;
}

void CurveGeometryTest::coverageAtPoints()
{
    QFETCH(Tessellation, tessellation);
    QFETCH(Points, line);
    QFETCH(QPointF, point);
    QFETCH(qreal, coverage);

    QVERIFY(std::abs(coverageAt(tessellation(QPolygonF(line)), point) - coverage) < 1e-6);
}

// No gap and no overlap anywhere along the line: the coverage adds up to the exact area.
void CurveGeometryTest::areaCoversWhatLiesUnderTheLine_data()
{
    QTest::addColumn<Points>("line");

    QTest::newRow("a flat band") << flatBand;
    QTest::newRow("a slant") << polygon({ QPointF(10, 20), QPointF(310, 280) });
    QTest::newRow("a braking curve") << brakingCurve();
}

void CurveGeometryTest::areaCoversWhatLiesUnderTheLine()
{
    QFETCH(Points, line);

    const qreal covered = coveredArea(frw::rendering::areaUnderLine(QPolygonF(line), bottom));
    QVERIFY2(std::abs(covered - exactAreaUnder(QPolygonF(line))) < 1.0,
        qPrintable(
            QStringLiteral("%1 against %2").arg(covered).arg(exactAreaUnder(QPolygonF(line)))));
}

// A band and the curve after it meet at one x; both must end exactly there to leave no seam.
void CurveGeometryTest::areaSidesStaySharp()
{
    struct Side {
        Points line;
        qreal x;
        qreal inward;
    };
    const QPolygonF curve(brakingCurve());
    for (const Side& side : { Side { flatBand, 100.3, 1 }, Side { flatBand, 400.7, -1 },
             Side { brakingCurve(), curve.first().x(), 1 } }) {
        const Triangles area = frw::rendering::areaUnderLine(QPolygonF(side.line), bottom);
        for (const qreal y : { 82.0, 200.0, 299.0 }) {
            QCOMPARE(coverageAt(area, QPointF(side.x + 0.01 * side.inward, y)), 1.0);
            QCOMPARE(coverageAt(area, QPointF(side.x - 0.01 * side.inward, y)), 0.0);
        }
    }
}

// Along a curve with many points, each dash covers its width times its length.
void CurveGeometryTest::dashesCoverTheirLength()
{
    const QPolygonF curve(brakingCurve());
    qreal length = 0;
    for (int i = 1; i < curve.size(); ++i)
        length += std::hypot(curve[i].x() - curve[i - 1].x(), curve[i].y() - curve[i - 1].y());
    qreal drawn = 0;
    for (qreal start = 0; start < length; start += 12)
        drawn += std::min(start + 8, length) + 1 - (start - 1);

    const qreal covered = coveredArea(frw::rendering::dashedLine(curve, 2));
    QVERIFY2(std::abs(covered - 2 * drawn) < 0.01 * drawn,
        qPrintable(QStringLiteral("%1 against %2").arg(covered).arg(2 * drawn)));
}

QTEST_APPLESS_MAIN(CurveGeometryTest)
#include "tst_curvegeometry.moc"
