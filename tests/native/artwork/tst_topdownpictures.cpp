// What the bird's-eye scenes take for granted in their pictures: the trains run on the tracks
// at 48.5 % and 57.2 % of a tile's height, tiles join without a seam, the station leaves the
// tracks visible, and every car's body fills the box the scenes place it by.
#include <QImage>
#include <QImageReader>
#include <QRect>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

const QString folder = QStringLiteral(":/images/top-down/");
const QString twin = QStringLiteral("E2-Doppelschiene TV.webp");
const QString single = QStringLiteral("E2-Einzelschiene TV.webp");
const QString merging = QStringLiteral("E2-Weiche 2zu1-TopView.webp");
const QString separating = QStringLiteral("E2-Weiche 1zu2-TopView.webp");
const QString station = QStringLiteral("E6-Bahnhof-Doppel.webp");

constexpr double upperTrack = 0.485 * 2160;
constexpr double lowerTrack = 0.572 * 2160;

QImage picture(const QString& name)
{
    QImageReader reader(folder + name);
    const QImage image = reader.read();
    if (image.isNull())
        qFatal("%s: %s", qPrintable(name), qPrintable(reader.errorString()));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString landscape(int variant) { return QStringLiteral("E1-Hintergrund-TV-%1.webp").arg(variant); }

/** Centres of the dark runs (rail steel) down one column, top to bottom. */
QList<double> railsInColumn(const QImage& image, int x)
{
    QList<double> centres;
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool steel = false;
        if (y < image.height()) {
            const QRgb pixel = image.pixel(x, y);
            steel = qAlpha(pixel) == 255
                && qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 110;
        }
        if (steel && runStart < 0)
            runStart = y;
        if (!steel && runStart >= 0) {
            centres << (runStart + y - 1) / 2.0;
            runStart = -1;
        }
    }
    return centres;
}

/** Largest and mean difference of two columns, premultiplied so that transparent pixels of any
    colour count as equal. */
QPair<int, double> columnDifference(const QImage& a, int ax, const QImage& b, int bx)
{
    int largest = 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb p = qPremultiply(a.pixel(ax, y));
        const QRgb q = qPremultiply(b.pixel(bx, y));
        const int d = qMax(qMax(std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q))),
            qMax(std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))));
        largest = qMax(largest, d);
        sum += d;
    }
    return { largest, sum / a.height() };
}

}

class TopDownPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void tracksMeetTheEdgesAtTheTrainHeights_data();
    void tracksMeetTheEdgesAtTheTrainHeights();
    void neighboursJoinWithoutSeam_data();
    void neighboursJoinWithoutSeam();
    void stationLeavesTheTracksInSight();
    void carBodyFillsItsBox_data();
    void carBodyFillsItsBox();
};

void TopDownPicturesTest::tracksMeetTheEdgesAtTheTrainHeights_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("rightEdge");
    QTest::addColumn<QList<double>>("centres");
    const QList<double> both { upperTrack, lowerTrack };
    const QList<double> upper { upperTrack };
    QTest::newRow("double track, left") << twin << false << both;
    QTest::newRow("double track, right") << twin << true << both;
    QTest::newRow("single track, left") << single << false << upper;
    QTest::newRow("single track, right") << single << true << upper;
    QTest::newRow("merging switch, left") << merging << false << both;
    QTest::newRow("merging switch, right") << merging << true << upper;
    QTest::newRow("separating switch, left") << separating << false << upper;
    QTest::newRow("separating switch, right") << separating << true << both;
}

void TopDownPicturesTest::tracksMeetTheEdgesAtTheTrainHeights()
{
    QFETCH(QString, name);
    QFETCH(bool, rightEdge);
    QFETCH(QList<double>, centres);

    const QImage image = picture(name);
    const QList<double> rails = railsInColumn(image, rightEdge ? image.width() - 1 : 0);
    QCOMPARE(rails.size(), 2 * centres.size());
    for (int i = 0; i < centres.size(); ++i) {
        const double middle = (rails[2 * i] + rails[2 * i + 1]) / 2;
        // a few pixels at the tile's size are a fraction of a pixel on screen
        QVERIFY2(std::abs(middle - centres[i]) <= 4,
            qPrintable(QStringLiteral("track %1 centred at %2, not %3")
                           .arg(i)
                           .arg(middle)
                           .arg(centres[i])));
    }
}

void TopDownPicturesTest::neighboursJoinWithoutSeam_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // the landscapes follow each other in any order, themselves included
    for (int a = 1; a <= 5; ++a)
        for (const int b : { a, a % 5 + 1, (a + 2) % 5 + 1 })
            QTest::addRow("landscape %d, landscape %d", a, b) << landscape(a) << landscape(b);
    // the tracks as the scenes lay them out
    QTest::newRow("double, double") << twin << twin;
    QTest::newRow("double, merging switch") << twin << merging;
    QTest::newRow("merging switch, single") << merging << single;
    QTest::newRow("single, single") << single << single;
    QTest::newRow("single, separating switch") << single << separating;
    QTest::newRow("separating switch, double") << separating << twin;
    QTest::newRow("station, station") << station << station;
}

void TopDownPicturesTest::neighboursJoinWithoutSeam()
{
    QFETCH(QString, left);
    QFETCH(QString, right);

    const QImage a = picture(left);
    const QImage b = picture(right);
    // The last column of one tile against the first of the next, and, as a yardstick, against
    // the column before it: a seam differs much more than two neighbouring columns inside a tile,
    // beyond the few levels by which lossy coding sets two tiles apart along sharp edges.
    const auto [largest, mean] = columnDifference(a, a.width() - 1, b, 0);
    const auto [inside, insideMean] = columnDifference(a, a.width() - 1, a, a.width() - 2);
    QVERIFY2(mean <= insideMean + 1.5 && largest <= inside + 24,
        qPrintable(QStringLiteral("across the seam %1 (mean %2), inside %3 (mean %4)")
                       .arg(largest)
                       .arg(mean)
                       .arg(inside)
                       .arg(insideMean)));
}

void TopDownPicturesTest::stationLeavesTheTracksInSight()
{
    const QImage image = picture(station);
    // the band must hold both tracks with their ballast and the cars on them
    const int top = 960;
    const int bottom = 1323;
    QVERIFY(top < upperTrack - 80 && bottom > lowerTrack + 80);
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) covers the tracks").arg(x).arg(y)));
    // and the platforms line it on both sides along the whole tile
    for (const int y : { top - 1, bottom })
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("no platform edge at (%1, %2)").arg(x).arg(y)));
}

void TopDownPicturesTest::carBodyFillsItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("body");
    // the scenes draw each picture at (-offset) from the body's top-left corner
    QTest::newRow("power car facing right")
        << QStringLiteral("E3-Triebwagen rechts.webp") << QRect(91, 24, 712, 108);
    QTest::newRow("middle car") << QStringLiteral("E4-Mittelwagen.webp")
                                << QRect(105, 24, 691, 108);
    QTest::newRow("power car facing left")
        << QStringLiteral("E5-Triebwagen links.webp") << QRect(83, 24, 722, 108);
}

void TopDownPicturesTest::carBodyFillsItsBox()
{
    QFETCH(QString, name);
    QFETCH(QRect, body);

    const QImage image = picture(name);
    QRect opaque;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                opaque |= QRect(x, y, 1, 1);
    QCOMPARE(opaque, body);
    // solid along both middle lines, noses included
    for (int x = body.left(); x <= body.right(); ++x)
        QCOMPARE(qAlpha(image.pixel(x, body.center().y())), 255);
    for (int y = body.top(); y <= body.bottom(); ++y)
        QCOMPARE(qAlpha(image.pixel(body.center().x(), y)), 255);
    // a soft shadow below the body, fading out before the picture's edge
    const int below = qAlpha(image.pixel(body.center().x(), body.bottom() + 10));
    QVERIFY2(below > 20 && below < 200, qPrintable(QString::number(below)));
    QCOMPARE(qAlpha(image.pixel(body.center().x(), image.height() - 1)), 0);
}

QTEST_GUILESS_MAIN(TopDownPicturesTest)
#include "tst_topdownpictures.moc"
