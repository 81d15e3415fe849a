/*
 * Assembles finished picture files into test compositions and saves them as PNG files. Each tile
 * is a landscape with track or station pictures laid over it; writeRow sets such tiles side by
 * side and also cuts out their seams, while writeTrain places cars on the two tracks. All pictures
 * are read through load, which throws when one cannot be read. Such an exception ends the whole
 * run, leaving the previews already saved in the folder.
 */
#include "Preview.h"
#include "Cars.h"
#include "Drawing.h"

#include <QDir>
#include <QImageReader>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace topdown {

namespace {

// Throws std::runtime_error with the file name and the reader's message. The conversion gives the
// other functions one pixel format with alpha, whatever the file held.
QImage load(const QString& folder, const QString& name)
{
    QImageReader reader(folder + QLatin1Char('/') + name);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read " + name.toStdString() + ": "
            + reader.errorString().toStdString());
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QString landscape(int variant)
{
    return QStringLiteral("E1-Hintergrund-TV-%1.webp").arg(variant);
}

/** One tile of a row: a landscape with up to two pieces on top. */
struct Stack {
    int variant;
    QStringList pieces;
};

// Pieces are drawn unscaled from the top left corner in list order, so a later one covers an
// earlier one. They therefore have to be drawn to the same tile size as the landscape.
QImage composeTile(const QString& folder, const Stack& stack)
{
    QImage tile = load(folder, landscape(stack.variant));
    QPainter p(&tile);
    for (const QString& piece : stack.pieces)
        p.drawImage(0, 0, load(folder, piece));
    return tile;
}

/** The row scaled down, and every seam at full size (the rows around the tracks). */
void writeRow(const QString& folder, const QString& out, const QString& name,
    const std::vector<Stack>& row, double scale)
{
    const int scaledWidth = int(tileWidth * scale);
    const int scaledHeight = int(tileHeight * scale);
    QImage overview(scaledWidth * int(row.size()), scaledHeight, QImage::Format_RGB32);
    const int crop = 320;
    const QRect band(0, 700, crop, 900);
    // Each seam takes 640 columns, with a 20 pixel gap between neighbours: three tiles give 2 *
    // 640 + 20 = 1300. The row needs at least two tiles, since a single one would make the width
    // negative.
    QImage seams(2 * crop * int(row.size() - 1) + 20 * int(row.size() - 2), band.height(),
        QImage::Format_RGB32);
    seams.fill(Qt::black);
    QPainter o(&overview);
    QPainter s(&seams);
    o.setRenderHint(QPainter::SmoothPixmapTransform);
    QImage previous;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const QImage tile = composeTile(folder, row[i]);
        o.drawImage(QRect(int(i) * scaledWidth, 0, scaledWidth, scaledHeight),
            tile.scaled(scaledWidth, scaledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (i > 0) {
            const int x = int(i - 1) * (2 * crop + 20);
            // The last 320 columns of the previous tile are put directly beside the first 320 of
            // this one, just as they meet in the row. The black fill shows only in the gaps.
            s.drawImage(QPoint(x, 0), previous.copy(band.translated(tileWidth - crop, 0)));
            s.drawImage(QPoint(x + crop, 0), tile.copy(band));
        }
        previous = tile;
    }
    o.end();
    s.end();
    overview.save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    seams.save(out + QLatin1Char('/') + name + QStringLiteral("-seams.png"));
}

/** A leader standing on the upper track and a follower on the lower one, placed by the car
    table: bodies edge to edge, pictures at their offsets. */
void writeTrain(const QString& folder, const QString& out)
{
    QImage tile = composeTile(folder, { 2, { QStringLiteral("E2-Doppelschiene TV.webp") } });
    QPainter p(&tile);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto& cars = carPictures();
    // From left to right: the power car facing left, two middle cars, and the power car facing
    // right.
    const CarPicture* order[] = { &cars[2], &cars[1], &cars[1], &cars[0] };
    const auto place = [&](const CarPicture& car, double left, double centreY) {
        const QImage picture = load(folder, QString::fromUtf8(car.fileName));
        // Positions refer to the car's body, not to the picture, which is larger because of the
        // shadow around it. Subtracting the body's offset puts its left edge at left and its
        // middle at centreY.
        p.drawImage(QPointF(left - car.body.x(), centreY - car.body.height() / 2.0 - car.body.y()),
            picture);
    };
    double left = 400;
    for (const CarPicture* car : order) {
        place(*car, left, upperTrackY);
        left += car->body.width();
    }
    // a follower's cars stand 21 m apart, centre to centre
    const double pitch = 21.0 * tileWidth / 114.0;
    // The pitch is 21 * 3840 / 114, about 707 pixels, so the centres lie near 700, 1407, 2115 and
    // 2822.
    for (int i = 0; i < 4; ++i) {
        const CarPicture& car = *order[i];
        const double centre = 700 + i * pitch;
        place(car, centre - car.body.width() / 2.0, lowerTrackY);
    }
    p.end();
    // Rows 800 to 1399 take in both tracks, which lie near rows 1048 and 1236.
    const QImage strip = tile.copy(0, 800, tileWidth, 600);
    strip.save(out + QStringLiteral("/train.png"));
    // Multiplying before dividing keeps the integer arithmetic from giving zero; the result is 576
    // by 90.
    strip.scaled(strip.width() * 15 / 100, strip.height() * 15 / 100, Qt::IgnoreAspectRatio,
             Qt::SmoothTransformation)
        .save(out + QStringLiteral("/train-15.png"));
}

}

void writePreviews(const QString& pictures, const QString& folder)
{
    // The folder must exist before the first save, because QImage::save does not create
    // directories.
    QDir().mkpath(folder);
    const QString twin = QStringLiteral("E2-Doppelschiene TV.webp");
    const QString single = QStringLiteral("E2-Einzelschiene TV.webp");
    const QString merging = QStringLiteral("E2-Weiche 2zu1-TopView.webp");
    const QString separating = QStringLiteral("E2-Weiche 1zu2-TopView.webp");
    const QString station = QStringLiteral("E6-Bahnhof-Doppel.webp");

    writeRow(pictures, folder, QStringLiteral("landscape-a"), { { 1, {} }, { 2, {} }, { 3, {} } }, 0.25);
    writeRow(pictures, folder, QStringLiteral("landscape-b"), { { 4, {} }, { 5, {} }, { 1, {} } }, 0.25);
    // Variant 5 stands beside itself here, which also shows the seam of a repeated tile.
    writeRow(pictures, folder, QStringLiteral("landscape-c"), { { 5, {} }, { 5, {} }, { 3, {} }, { 2, {} }, { 4, {} } }, 0.25);
    // the line as the coupling scene lays it out: station tiles under the single track
    writeRow(pictures, folder, QStringLiteral("line-coupling"),
        { { 3, { twin } }, { 1, { merging } }, { 4, { single } }, { 2, { station, single } },
            { 5, { station, single } }, { 1, { single } } },
        0.2);
    // and as the switch scenes do: separating switch, station over double track, merging switch
    writeRow(pictures, folder, QStringLiteral("line-switches"),
        { { 2, { single } }, { 5, { separating } }, { 3, { twin } }, { 4, { twin, station } },
            { 1, { twin, station } }, { 2, { twin } }, { 3, { merging } }, { 5, { single } } },
        0.2);
    writeTrain(pictures, folder);
    std::printf("previews in %s\n", qPrintable(folder));
}

}
