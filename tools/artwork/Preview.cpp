/*
 * Composes finished artwork files into preview pictures for judging seams and placement.
 * writePreviews loads layer tiles and lines them up through row, then has speedLimits and
 * slipCoaching build whole scenes, and each result goes through writePreview. Scenes are painted
 * back to front, so the order of the draw calls decides what hides what. Fixed random seeds choose
 * the tiles, and the track positions must agree with the rail heights given in Landscape.h.
 */
#include "Preview.h"

#include "Landscape.h"
#include "common/Random.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace art {
namespace {

    // An unreadable file is reported but does not stop the run: the null image is returned and
    // drawing it paints nothing.
    QImage load(const QString& path)
    {
        QImage image(path);
        if (image.isNull())
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return image;
    }

    void writePreview(const QImage& image, const QString& path)
    {
        image.save(path);
        std::printf("preview %s\n", qPrintable(path));
    }

    QImage row(const std::vector<QImage>& tiles, int height)
    {
        // Tiles are drawn unscaled, so the files must measure tileWidth by tileHeight. Three of
        // them make a canvas 11520 pixels wide, which shrinks to 3840 x 720 for a height of 720.
        QImage out(int(tiles.size()) * tileWidth, tileHeight, QImage::Format_ARGB32_Premultiplied);
        // Sky blue shows through wherever a near layer is transparent.
        out.fill(QColor(0x8A, 0xC4, 0xF2));
        QPainter painter(&out);
        for (size_t i = 0; i < tiles.size(); ++i)
            painter.drawImage(int(i) * tileWidth, 0, tiles[i]);
        painter.end();
        return out.scaledToHeight(height, Qt::SmoothTransformation);
    }

    struct SpeedLimitsView {
        // The kilometre drawn at the track's start, 5 % in from the left edge; visible is the
        // distance spread over the next 90 % of the width.
        double leftBound; // km
        double visible; // km
        double mctsFront; // km
        std::vector<double> vctsFronts; // km
    };

    /** The speed-limits scene at 1600 x 900, as its layout places backdrop, strip and trains. */
    QImage speedLimits(const QString& images, const SpeedLimitsView& view)
    {
        const int width = 1600, height = 900;
        const double trackStart = 0.05 * width, span = 0.9 * width;
        // With leftBound 61 and visible 6, km 64.6 lands at 3.6 / 6 * 1440 + 80 = 944.
        const auto x
            = [&](double km) { return (km - view.leftBound) / view.visible * span + trackStart; };
        const auto len = [&](double km) { return km / view.visible * span; };
        // Metres use the same scale as len, so 20 m is only 4.8 pixels when 6 km are visible.
        const auto tall = [&](double m) { return m * span / (view.visible * 1000); };

        QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(out.rect(), QColor(0x8A, 0xC4, 0xF2));
        const QImage backdrop = load(images + QStringLiteral("parallax/Background-1.webp"));
        const double backdropHeight = width * 9.0 / 16.0;
        // The backdrop is pushed down by about 310 of its 900 pixels, leaving plain sky above it
        // and its lower part off the canvas.
        painter.drawImage(
            QRectF(0, height + backdropHeight / 2.9 - backdropHeight, width, backdropHeight),
            backdrop);
        const double stripBottom = height - height / 6.0;
        QLinearGradient ground(0, stripBottom, 0, height);
        ground.setColorAt(0, QColor(0x4A, 0x7E, 0x4D));
        ground.setColorAt(1, QColor(0x3D, 0x68, 0x3F));
        painter.fillRect(QRectF(0, stripBottom, width, height - stripBottom), ground);

        std::vector<QImage> foregrounds;
        for (int i = 1; i <= 4; ++i)
            foregrounds.push_back(
                load(images + QStringLiteral("parallax/Foreground-%1.webp").arg(i)));
        const double tileW = len(0.72), tileH = tileW / (16.0 / 9.0);
        tools::Random random(7);
        for (int k = 0; k < 138; ++k) {
            // Tiles of 0.72 km start 10 km before km 0, and 138 of them reach to about km 89.
            const double left = x(k * 0.72) - len(10);
            // Drawn before the visibility test on purpose: skipping the draw for hidden tiles
            // would give the same stretch of track different pictures in different views.
            const QImage& tile = foregrounds[random.between(0, 3)];
            if (left > width || left + tileW < 0)
                continue;
            painter.drawImage(QRectF(left, stripBottom - tileH, tileW, tileH), tile);
        }

        const QImage back = load(images + QStringLiteral("HST_Back.png"));
        const QImage middle = load(images + QStringLiteral("HST_Middle.png"));
        const QImage front = load(images + QStringLiteral("HST_Front.png"));
        // The floor of 2 pixels takes effect once more than 9 km are visible, keeping trains from
        // vanishing.
        const double carHeight = std::max(2.0, tall(12.5));
        const auto train
            = [&](double frontKm, double lengthKm, int units, int cars, double bottom) {
                  // The train extends left from its front. Both calls work out at 50 m a car: 0.8
                  // km over 4 units of 4 cars, and 0.2 km over one unit of 4.
                  const double unit = len(lengthKm) / units;
                  const double car = unit / cars;
                  for (int u = 0; u < units; ++u)
                      for (int j = 0; j < cars; ++j) {
                          const QImage& picture = j == 0 ? back : j == cars - 1 ? front : middle;
                          painter.drawImage(QRectF(x(frontKm) - len(lengthKm) + u * unit + j * car,
                                                bottom - carHeight, car, carHeight),
                              picture);
                      }
              };
        train(view.mctsFront, 0.8, 4, 4, stripBottom - 0.310 * tileH);
        const QImage station = load(images + QStringLiteral("Station.png"));
        // The platform stands between the two tracks, at 0.292 between 0.310 and 0.273. It must be
        // painted after the far train and before the near ones to overlap them correctly.
        painter.drawImage(
            QRectF(x(65), stripBottom - 0.292 * tileH - tall(20), len(1.8), tall(20)), station);
        for (const double front : view.vctsFronts)
            train(front, 0.2, 1, 4, stripBottom - 0.273 * tileH);
        painter.end();
        return out;
    }

    /** The single slip-coaching view at 1920 x 1080 with unit 2 standing at the station. */
    QImage slipCoaching(const QString& images, double pan)
    {
        const int width = 1920, height = 1080;
        QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // One generator serves both loops, so changing the number of backdrops also changes which
        // near tiles are picked.
        tools::Random random(11);
        for (int i = 0; i < 2; ++i) {
            const QImage bg = load(
                images + QStringLiteral("parallax/Background-%1.webp").arg(random.between(1, 5)));
            // Backdrops move a third as far as the pan, the near strip and station the full
            // distance, and the train not at all. Nothing fills the canvas first, so the backdrops
            // have to cover it; at pan 0 they span -700 to 3140.
            painter.drawImage(QRectF(i * width - 700 + pan / 3, 0, width, height), bg);
        }
        for (int i = 0; i < 3; ++i) {
            const QImage fg = load(
                images + QStringLiteral("parallax/Foreground-%1.webp").arg(random.between(1, 4)));
            // The third tile starts at 2540, outside the picture until pan drops below -620. The
            // three cover the full width for pans from -2540 to 1300.
            painter.drawImage(QRectF(i * width - 1300 + pan, 0, width, height), fg);
        }
        const QImage station = load(images + QStringLiteral("Station-large.png"));
        painter.drawImage(QRectF(width / 2.0 - 750 + pan, height * 0.71 - 125, 1500, 125), station);
        const QImage train = load(images + QStringLiteral("HST_Complete.png"));
        // Painted last, with its bottom 27 pixels below the platform's, so the train hides the
        // lower part of the station.
        painter.drawImage(QRectF(width / 2.0 - 600, height * 0.735 - 105, 1200, 105), train);
        painter.end();
        return out;
    }

}

void writePreviews(const QString& root, const QString& folder)
{
    // Saving an image does not create directories, so the folder has to exist before the first
    // preview is written.
    QDir().mkpath(folder);
    const QString images = root + QStringLiteral("/images/");
    const auto layer = [&](const char* name, std::vector<int> numbers) {
        std::vector<QImage> tiles;
        for (const int n : numbers)
            tiles.push_back(load(
                images + QStringLiteral("parallax/%1-%2.webp").arg(QLatin1String(name)).arg(n)));
        return row(tiles, 720);
    };
    writePreview(layer("Background", { 1, 2, 3 }), folder + QStringLiteral("/backgrounds-123.png"));
    // Ending on tile 1 shows the seam where the sequence wraps round from 5.
    writePreview(layer("Background", { 4, 5, 1 }), folder + QStringLiteral("/backgrounds-451.png"));
    writePreview(layer("Foreground", { 1, 2, 3 }), folder + QStringLiteral("/foregrounds-123.png"));
    writePreview(layer("Foreground", { 4, 1, 4 }), folder + QStringLiteral("/foregrounds-414.png"));

    // The near trains are 0.2 km long with fronts 0.25 km apart, leaving gaps of 50 m; the far
    // train's front at km 0.2 meets the right end of the track span.
    writePreview(speedLimits(images, { -0.96, 1.16, 0.2, { 0.0, -0.25, -0.5, -0.75 } }),
        folder + QStringLiteral("/speed-limits-start.png"));
    writePreview(speedLimits(images, { 61.0, 6.0, 64.6, { 66.4, 66.1, 65.8, 65.5 } }),
        folder + QStringLiteral("/speed-limits-station.png"));
    // The track span ends at km 65.8, so the near train with its front at 65.9 is cut off by the
    // right edge.
    writePreview(speedLimits(images, { 64.4, 1.4, 65.6, { 65.9, 65.6 } }),
        folder + QStringLiteral("/speed-limits-station-close.png"));
    writePreview(slipCoaching(images, 0), folder + QStringLiteral("/slip-coaching-stop.png"));
}

}
