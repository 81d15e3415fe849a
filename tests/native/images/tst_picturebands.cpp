// The bands of the pictures that the scenes decode and draw only in part: every row outside a band
// is wholly transparent, the band keeps a transparent margin where it cuts, and a band decoded on
// its own looks like the same rows of the whole picture.
#include "PictureDifference.h"

#include "frw/images/WebpDecoder.h"

#include <QFile>
#include <QJSEngine>
#include <QJSValueIterator>
#include <QtTest>

#include <cmath>

using frw::images::decodeWebp;
using frw::test::meanDifference;

namespace {

constexpr int margin = 16;

QByteArray pictureFile(const QString& path)
{
    QFile file(QStringLiteral(":/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** Rows of the picture in [first, last) that hold a pixel that is not wholly transparent. */
int opaqueRows(const QImage& image, int first, int last)
{
    int rows = 0;
    for (int y = first; y < last; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        rows += std::any_of(
            line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 0; });
    }
    return rows;
}

} // namespace

class tst_PictureBands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsOutsideTheBandAreTransparent_data();
    void rowsOutsideTheBandAreTransparent();
    void bandDecodesLikeTheWholePicture_data();
    void bandDecodesLikeTheWholePicture();
    void foregroundsHideTheBackdropsLowerRows();

private:
    void bandRows();

    QJSEngine m_engine;
    QJSValue m_module;
    QJSValue m_bands;
};

void tst_PictureBands::initTestCase()
{
    m_module = m_engine.importModule(QStringLiteral(":/gui/components/picture-bands.mjs"));
    QVERIFY2(!m_module.isError(), qPrintable(m_module.toString()));
    m_bands = m_module.property(QStringLiteral("BANDS"));
    QVERIFY(m_bands.isObject());
}

void tst_PictureBands::bandRows()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QJSValueIterator band(m_bands);
    while (band.hasNext()) {
        band.next();
        const QJSValue rows = band.value();
        QTest::newRow(qPrintable(band.name()))
            << band.name()
            << QSize(rows.property(QStringLiteral("width")).toInt(),
                   rows.property(QStringLiteral("height")).toInt())
            << rows.property(QStringLiteral("top")).toInt()
            << rows.property(QStringLiteral("bottom")).toInt();
    }
}

void tst_PictureBands::rowsOutsideTheBandAreTransparent_data() { bandRows(); }

void tst_PictureBands::rowsOutsideTheBandAreTransparent()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, top);
    QFETCH(int, bottom);

    const auto whole = decodeWebp(pictureFile(path), {}, {});
    QVERIFY2(whole.error.isEmpty(), qPrintable(whole.error));
    QCOMPARE(whole.image.size(), size);
    // The eighth copy crops the same rows, from an even one.
    QVERIFY2(top % 16 == 0 && (bottom - top) % 8 == 0, "the copies crop other rows");
    QVERIFY(0 <= top && top < bottom && bottom <= size.height());
    const int cutTop = top > 0 ? top + margin : 0;
    const int cutBottom = bottom < size.height() ? bottom - margin : size.height();
    QCOMPARE(opaqueRows(whole.image, 0, cutTop), 0);
    QCOMPARE(opaqueRows(whole.image, cutBottom, size.height()), 0);
    // No larger than it must be: what it holds starts and ends within its margins, widened to the
    // copies' rows.
    QVERIFY(top == 0 || opaqueRows(whole.image, cutTop, cutTop + 16) > 0);
    QVERIFY(bottom == size.height() || opaqueRows(whole.image, cutBottom - 8, cutBottom) > 0);
}

void tst_PictureBands::bandDecodesLikeTheWholePicture_data() { bandRows(); }

// At half size every band edge falls on a whole row; at the close-up's 0.21 the band's rows lie
// up to half a row off the whole picture's. Either way a tile looks the same within resampling
// noise: mean absolute difference per channel over the tile at most 2 of 255 (0 at half size, up
// to 1.5 at 0.21).
void tst_PictureBands::bandDecodesLikeTheWholePicture()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, top);
    QFETCH(int, bottom);

    const QByteArray file = pictureFile(path);
    for (const double scale : { 0.5, 0.21 }) {
        const QSize drawn(std::lround(size.width() * scale), std::lround(size.height() * scale));
        const auto whole = decodeWebp(file, {}, drawn);
        const QRect clip(0, top, size.width(), bottom - top);
        const QSize bandDrawn(drawn.width(), static_cast<int>(std::ceil(clip.height() * scale)));
        const auto band = decodeWebp(file, clip, bandDrawn);
        QVERIFY2(band.error.isEmpty(), qPrintable(band.error));
        QCOMPARE(band.image.width(), whole.image.width());
        const double rowScale = double(whole.image.height()) / size.height();
        const int firstRow = static_cast<int>(std::lround(top * rowScale));
        // Over the whole picture: the rows outside the band are transparent in both.
        const int rows = std::min(band.image.height(), whole.image.height() - firstRow);
        const double difference = meanDifference(band.image.copy(0, 0, band.image.width(), rows),
                                      whole.image.copy(0, firstRow, whole.image.width(), rows))
            * rows / whole.image.height();
        QVERIFY2(difference <= 2,
            qPrintable(QStringLiteral("scale %1: mean difference %2").arg(scale).arg(difference)));
    }
}

// Single slip coaching draws its backdrops only down to where every foreground turns wholly opaque;
// the backdrops must be of the foregrounds' size for the rows to line up.
void tst_PictureBands::foregroundsHideTheBackdropsLowerRows()
{
    const double share = m_module.property(QStringLiteral("FOREGROUND_OPAQUE_FROM")).toNumber();
    const QJSValue band = m_module.property(QStringLiteral("backdropAbove")).call({ share });
    QVERIFY2(!band.isError(), qPrintable(band.toString()));
    const QSize size(band.property(QStringLiteral("width")).toInt(),
        band.property(QStringLiteral("height")).toInt());
    const int opaqueFrom = static_cast<int>(std::lround(share * size.height()));
    const int bottom = band.property(QStringLiteral("bottom")).toInt();
    QVERIFY(bottom >= opaqueFrom + margin && bottom < opaqueFrom + margin + 8);
    for (int variant = 1; variant <= 4; ++variant) {
        const QString path = QStringLiteral("images/parallax/Foreground-%1.webp").arg(variant);
        const QImage foreground = decodeWebp(pictureFile(path), {}, {}).image;
        QCOMPARE(foreground.size(), size);
        for (int y = opaqueFrom; y < size.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(foreground.constScanLine(y));
            const bool opaque = std::all_of(
                line, line + size.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
            QVERIFY2(opaque, qPrintable(QStringLiteral("%1, row %2").arg(path).arg(y)));
        }
    }
    for (int variant = 1; variant <= 5; ++variant) {
        const QString path = QStringLiteral("images/parallax/Background-%1.webp").arg(variant);
        QCOMPARE(decodeWebp(pictureFile(path), {}, {}).image.size(), size);
    }
}

QTEST_GUILESS_MAIN(tst_PictureBands)
#include "tst_picturebands.moc"
