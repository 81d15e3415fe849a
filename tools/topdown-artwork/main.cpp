/*
 * Command-line tool that renders top-down artwork and saves it as WebP files. A table pairs each
 * group name with a function that takes the output folder, draws that group's pictures and writes
 * them through one local save helper. The entry point reads its options first, then hands the same
 * table to either the usage text or the drawing run, so a group added to the table reaches both.
 */
#include "Cars.h"
#include "Landscape.h"
#include "Preview.h"
#include "Station.h"
#include "Tracks.h"
#include "common/CommandLine.h"
#include "common/Painting.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

namespace {

void save(const QImage& image, const QString& folder, const char* name, int quality)
{
    // The name is decoded as UTF-8, so folder "out" and name "a.webp" give "out/a.webp".
    tools::save(image, folder + QLatin1Char('/') + QString::fromUtf8(name), quality);
}

const tools::Groups& groups()
{
    static const tools::Groups table {
        { QStringLiteral("cars"),
            [](const QString& folder) {
                for (const topdown::CarPicture& car : topdown::carPictures())
                    save(topdown::drawCar(car), folder, car.fileName, 90);
            } },
        { QStringLiteral("tracks"),
            [](const QString& folder) {
                using topdown::TrackTile;
                // The unqualified call compiles because the argument's type lives in topdown, so
                // lookup searches that namespace too.
                save(drawTrackTile(TrackTile::twin), folder, "E2-Doppelschiene TV.webp", 85);
                save(drawTrackTile(TrackTile::single), folder, "E2-Einzelschiene TV.webp", 85);
                save(drawTrackTile(TrackTile::merging), folder, "E2-Weiche 2zu1-TopView.webp", 85);
                save(drawTrackTile(TrackTile::separating), folder, "E2-Weiche 1zu2-TopView.webp",
                    85);
            } },
        { QStringLiteral("station"),
            [](const QString& folder) {
                save(topdown::drawStationTile(), folder, "E6-Bahnhof-Doppel.webp", 85);
            } },
        { QStringLiteral("landscape"),
            [](const QString& folder) {
                // Variants count from 1 up to and including landscapeVariants, and the number
                // becomes part of the file name.
                for (int variant = 1; variant <= topdown::landscapeVariants; ++variant) {
                    const QByteArray name = "E1-Hintergrund-TV-" + QByteArray::number(variant) + ".webp";
                    save(topdown::drawLandscapeTile(variant), folder, name.constData(), 80);
                }
            } },
    };
    return table;
}

}

/** Usage: frw_topdown_artwork [--out <folder>] [group...]; no group draws all of them.
    With --preview <folder> it composes the pictures already in the output folder instead. */
int main(int argc, char* argv[])
{
    // Must come before the application object, which picks its platform plugin on construction;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const QString folder = tools::takeOption(arguments, QStringLiteral("--out"))
                               .value_or(QStringLiteral(FRW_RESOURCES "/images/top-down"));
    // Preview mode returns here, so any group names or --help given with it have no effect.
    if (const auto preview = tools::takeOption(arguments, QStringLiteral("--preview")))
        return tools::reportingErrors([&] {
            topdown::writePreviews(folder, *preview);
            return 0;
        });
    if (arguments.contains(QStringLiteral("--help"))) {
        tools::printUsage("usage: frw_topdown_artwork [--out <folder>] [group...]\n"
                          "       frw_topdown_artwork [--out <folder>] --preview <folder>",
            groups());
        return 0;
    }
    QElapsedTimer total;
    total.start();
    const int status
        = tools::reportingErrors([&] { return tools::drawGroups(groups(), arguments, folder); });
    // Printed only on success; elapsed() is in milliseconds, so 2500 shows as 2.5 s.
    if (status == 0)
        std::printf("all: %.1f s\n", total.elapsed() / 1000.0);
    return status;
}
