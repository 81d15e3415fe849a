// Every picture of the bundle: at its path, of its size, with or without transparency, as the
// scenes expect them. Add a row when a picture lands.
#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QtTest>

namespace {

// One row of expectations. A true `alpha` asks for an alpha channel and, for the picture itself,
// at least one pixel that is not fully opaque; a false one asks for a format with no alpha channel
// at all, so an opaque picture saved with one fails.
struct Picture {
    const char* path;
    int width;
    int height;
    bool alpha;
};

// Stops at the first pixel with alpha below 255. An image without an alpha channel converts to 255
// everywhere and gives false.
bool letsSomethingThrough(const QImage& image)
{
    // ARGB32 guarantees that a scan line is an array of QRgb, whatever format the decoder chose;
    // the cast below depends on it.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) < 255)
                return true;
    }
    return false;
}

// Shared by both data functions and the listing check, so one new row can ask for more than one
// file: a picture under /parallax/ must also bring its copies at 1/2, 1/4 and 1/8.
const Picture pictures[] = {
    { ":/icons/rewind.png", 36, 36, true },
    { ":/images/TavikSignet.png", 448, 370, true },
    { ":/images/germany-grey.webp", 4313, 5865, true },
    { ":/images/germany-grey-quarter.webp", 1078, 1466, true },
    { ":/gui/overview/graphs.webp", 1509, 1009, true },
    { ":/gui/overview/graphs.de.webp", 1509, 1009, true },
    { ":/images/HST_Back.png", 2049, 460, true },
    { ":/images/HST_Middle.png", 1976, 460, true },
    { ":/images/HST_Front.png", 2049, 460, true },
    { ":/images/HST_Complete.png", 1200, 105, true },
    { ":/images/Station.png", 1851, 146, true },
    { ":/images/Station-large.png", 1851, 213, true },
    { ":/images/parallax/Background-1.webp", 3840, 2160, false },
    { ":/images/parallax/Background-2.webp", 3840, 2160, false },
    { ":/images/parallax/Background-3.webp", 3840, 2160, false },
    { ":/images/parallax/Background-4.webp", 3840, 2160, false },
    { ":/images/parallax/Background-5.webp", 3840, 2160, false },
    { ":/images/parallax/Foreground-1.webp", 3840, 2160, true },
    { ":/images/parallax/Foreground-2.webp", 3840, 2160, true },
    { ":/images/parallax/Foreground-3.webp", 3840, 2160, true },
    { ":/images/parallax/Foreground-4.webp", 3840, 2160, true },
    { ":/images/top-down/E1-Hintergrund-TV-1.webp", 3840, 2160, false },
    { ":/images/top-down/E1-Hintergrund-TV-2.webp", 3840, 2160, false },
    { ":/images/top-down/E1-Hintergrund-TV-3.webp", 3840, 2160, false },
    { ":/images/top-down/E1-Hintergrund-TV-4.webp", 3840, 2160, false },
    { ":/images/top-down/E1-Hintergrund-TV-5.webp", 3840, 2160, false },
    { ":/images/top-down/E2-Einzelschiene TV.webp", 3840, 2160, true },
    { ":/images/top-down/E2-Doppelschiene TV.webp", 3840, 2160, true },
    { ":/images/top-down/E2-Weiche 1zu2-TopView.webp", 3840, 2160, true },
    { ":/images/top-down/E2-Weiche 2zu1-TopView.webp", 3840, 2160, true },
    { ":/images/top-down/E6-Bahnhof-Doppel.webp", 3840, 2160, true },
    { ":/images/top-down/E3-Triebwagen rechts.webp", 848, 178, true },
    { ":/images/top-down/E4-Mittelwagen.webp", 848, 178, true },
    { ":/images/top-down/E5-Triebwagen links.webp", 848, 178, true },
};

}

class BundlePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureHasItsSizeAndTransparency_data();
    void pictureHasItsSizeAndTransparency();
    void everyBundlePictureIsListed();
    void artworkHasItsReducedCopies_data();
    void artworkHasItsReducedCopies();
};

void BundlePicturesTest::pictureHasItsSizeAndTransparency_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    // The path doubles as the row's name, so a failure names its picture.
    for (const Picture& picture : pictures)
        QTest::newRow(picture.path) << QString::fromUtf8(picture.path)
                                    << QSize(picture.width, picture.height) << picture.alpha;
}

void BundlePicturesTest::pictureHasItsSizeAndTransparency()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    QImageReader reader(path);
    const QImage image = reader.read();
    // Checked before the size, so that a missing or broken file fails with the reader's own reason
    // instead of a size mismatch.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
    // An alpha channel that is opaque everywhere would hide the scene behind the picture.
    if (alpha)
        QVERIFY(letsSomethingThrough(image));
}

// Looks from the bundle to the table; the opposite case, a row without its file, fails in
// pictureHasItsSizeAndTransparency when the image comes back null.
void BundlePicturesTest::everyBundlePictureIsListed()
{
    QSet<QString> listed;
    for (const Picture& picture : pictures)
        listed.insert(QString::fromUtf8(picture.path));
    for (const QString& root : { QStringLiteral(":/icons"), QStringLiteral(":/images") }) {
        // Takes every file below the root, whatever its type, and returns paths that begin with
        // the root, in the same form as the table's.
        QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QVERIFY2(listed.contains(path), qPrintable(path + QStringLiteral(" is not listed")));
        }
    }
}

void BundlePicturesTest::artworkHasItsReducedCopies_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    const QString images = QStringLiteral(":/images/");
    for (const Picture& picture : pictures) {
        const QString path = QString::fromUtf8(picture.path);
        // Only the full-tile artwork has copies. The E3 to E5 cars, the maps and the HST pictures
        // match none of these patterns and are skipped.
        if (!path.contains(QStringLiteral("/parallax/"))
            && !path.contains(QStringLiteral("/top-down/E1-"))
            && !path.contains(QStringLiteral("/top-down/E2-"))
            && !path.contains(QStringLiteral("/top-down/E6-")))
            continue;
        for (const int divisor : { 2, 4, 8 }) {
            // The copy keeps the path below :/images/, so :/images/parallax/Background-1.webp at
            // divisor 4 becomes :/reduced/4/images/parallax/Background-1.webp.
            const QString copy = QStringLiteral(":/reduced/%1/images/%2")
                                     .arg(divisor)
                                     .arg(path.mid(images.size()));
            // Integer division loses nothing here: the rows that get this far are 3840 x 2160,
            // which gives 1920 x 1080, 960 x 540 and 480 x 270.
            QTest::newRow(qPrintable(copy))
                << copy << QSize(picture.width / divisor, picture.height / divisor)
                << picture.alpha;
        }
    }
}

// A missing copy would not show: the picture would decode from its whole file, many times slower.
void BundlePicturesTest::artworkHasItsReducedCopies()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);

    QImageReader reader(path);
    // canRead() comes first so that a missing copy is reported with its path and the reader's
    // reason.
    QVERIFY2(reader.canRead(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.read().hasAlphaChannel(), alpha);
}

// Decoding into QImage needs no window system, so the test runs without a GUI application. The moc
// include must stay because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BundlePicturesTest)
#include "tst_bundlepictures.moc"
