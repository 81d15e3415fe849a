// The grey map of Germany against the overview's projection: every station lands on land, in
// its own state, and the map's bounds lie exactly on the picture's edges.
#include <QImage>
#include <QtMath>
#include <QtTest>

namespace {

// The overview map's projection and bounds, as the scene uses them.
double projectedLongitude(double longitude) { return (longitude + 180.0) / 360.0; }

double projectedLatitude(double latitude)
{
    const double phi = qDegreesToRadians(latitude);
    return (1.0 - std::log(std::tan(phi) + 1.0 / std::cos(phi)) / M_PI) / 2.0;
}

QPoint pixelOf(const QSize& size, double longitude, double latitude)
{
    const double west = projectedLongitude(5.8663696);
    const double east = projectedLongitude(15.0415436);
    const double north = projectedLatitude(55.0583148);
    const double south = projectedLatitude(47.2700983);
    const double x = (projectedLongitude(longitude) - west) / (east - west) * size.width();
    const double y
        = size.height() - (projectedLatitude(latitude) - south) / (north - south) * size.height();
    return { int(std::floor(x)), int(std::floor(y)) };
}

const QImage& map()
{
    static const QImage image = QImage(QStringLiteral(":/images/germany-grey.webp"))
                                    .convertToFormat(QImage::Format_ARGB32);
    return image;
}

// Grey value = official state number, 0 outside; drawn by the map tool with the map.
const QImage& states()
{
    static const QImage image = QImage(QStringLiteral(FRW_TEST_DATA "/germany-states.png"))
                                    .convertToFormat(QImage::Format_Grayscale8);
    return image;
}

int stateAt(const QPoint& pixel) { return states().pixelColor(pixel).red(); }

bool isLand(const QPoint& pixel) { return qAlpha(map().pixel(pixel)) == 255; }

}

class GermanyMapTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stationLiesInItsState_data();
    void stationLiesInItsState();
    void baselStationLiesJustAcrossTheBorder();
    void landTouchesEveryEdge();
    void stateIndexMatchesTheMap();
};

void GermanyMapTest::initTestCase()
{
    QVERIFY(!map().isNull());
    QCOMPARE(states().size(), map().size());
}

void GermanyMapTest::stationLiesInItsState_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<int>("state");

    enum {
        Hamburg = 2,
        LowerSaxony = 3,
        Hesse = 6,
        BadenWuerttemberg = 8,
        Bavaria = 9,
        Berlin = 11,
        SaxonyAnhalt = 15
    };
    QTest::newRow("Augsburg") << 10.8857 << 48.3655 << int(Bavaria);
    QTest::newRow("Baden-Baden") << 8.1781 << 48.7699 << int(BadenWuerttemberg);
    QTest::newRow("Berlin") << 13.3692 << 52.5248 << int(Berlin);
    QTest::newRow("Braunschweig") << 10.5409 << 52.253 << int(LowerSaxony);
    QTest::newRow("Braunschweig_track_2") << 10.500965 << 52.34468 << int(LowerSaxony);
    QTest::newRow("Frankfurt") << 8.6639 << 50.1065 << int(Hesse);
    QTest::newRow("Freiburg") << 7.8392 << 48.0046 << int(BadenWuerttemberg);
    QTest::newRow("Fulda") << 9.6841 << 50.5547 << int(Hesse);
    QTest::newRow("Göttingen") << 9.9253 << 51.5369 << int(LowerSaxony);
    QTest::newRow("Hamburg") << 10.0072 << 53.5529 << int(Hamburg);
    QTest::newRow("Hanau") << 8.9363 << 50.1172 << int(Hesse);
    QTest::newRow("Hannover") << 9.7414 << 52.3775 << int(LowerSaxony);
    QTest::newRow("Hannover_track_2") << 9.840503 << 52.390861 << int(LowerSaxony);
    QTest::newRow("Hildesheim") << 9.9547 << 52.1607 << int(LowerSaxony);
    QTest::newRow("Karlsruhe") << 8.4124 << 48.994 << int(BadenWuerttemberg);
    QTest::newRow("Kassel") << 9.4462 << 51.3132 << int(Hesse);
    QTest::newRow("Mannheim") << 8.4665 << 49.4801 << int(BadenWuerttemberg);
    QTest::newRow("Mannheim_track_2") << 8.566063 << 49.470757 << int(BadenWuerttemberg);
    QTest::newRow("München") << 11.5557 << 48.1411 << int(Bavaria);
    QTest::newRow("Offenburg") << 7.9478 << 48.4653 << int(BadenWuerttemberg);
    QTest::newRow("Stendal") << 11.8546 << 52.5947 << int(SaxonyAnhalt);
    QTest::newRow("Stuttgart") << 9.1823 << 48.7844 << int(BadenWuerttemberg);
    QTest::newRow("Ulm") << 9.983 << 48.3992 << int(BadenWuerttemberg);
    QTest::newRow("Wolfsburg") << 10.8937 << 52.5299 << int(LowerSaxony);
}

void GermanyMapTest::stationLiesInItsState()
{
    QFETCH(double, longitude);
    QFETCH(double, latitude);
    QFETCH(int, state);

    const QPoint pixel = pixelOf(map().size(), longitude, latitude);
    QVERIFY(map().rect().contains(pixel));
    QVERIFY(isLand(pixel));
    QCOMPARE(stateAt(pixel), state);
}

void GermanyMapTest::baselStationLiesJustAcrossTheBorder()
{
    // The network's Basel station is the Swiss city's German station, on Swiss ground a few
    // kilometres from the border (a pixel is about 150 m).
    const QPoint basel = pixelOf(map().size(), 7.6106, 47.5652);
    QVERIFY(!isLand(basel));
    bool landNearby = false;
    for (int dy = -30; dy <= 30 && !landNearby; ++dy)
        for (int dx = -30; dx <= 30 && !landNearby; ++dx)
            landNearby = isLand(basel + QPoint(dx, dy));
    QVERIFY(landNearby);
}

void GermanyMapTest::landTouchesEveryEdge()
{
    // The bounds are Germany's outermost points, so land reaches each edge of the picture and
    // no edge has an empty margin.
    const QImage& image = map();
    const auto rowHasLand = [&](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        return false;
    };
    const auto columnHasLand = [&](int x) {
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
        return false;
    };
    QVERIFY(rowHasLand(0));
    QVERIFY(rowHasLand(image.height() - 1));
    QVERIFY(columnHasLand(0));
    QVERIFY(columnHasLand(image.width() - 1));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void GermanyMapTest::stateIndexMatchesTheMap()
{
    // A map redrawn without its index (or the other way round) would make the state checks
    // meaningless; away from the coast the two agree pixel for pixel.
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < map().height(); y += 7) {
        for (int x = 0; x < map().width(); x += 7) {
            const int alpha = qAlpha(map().pixel(x, y));
            if (alpha != 0 && alpha != 255)
                continue;
            ++compared;
            if ((alpha == 255) != (stateAt({ x, y }) != 0))
                ++differing;
        }
    }
    QVERIFY(compared > 100000);
    QVERIFY2(differing * 1000 < compared, qPrintable(QString::number(differing)));
}

QTEST_GUILESS_MAIN(GermanyMapTest)
#include "tst_germanymap.moc"
