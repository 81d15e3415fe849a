#include "Cars.h"
#include "Drawing.h"
#include "Landscape.h"
#include "Preview.h"
#include "Station.h"
#include "Tracks.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>

namespace {

using Group = std::function<void(const QString& folder)>;

void save(const QImage& image, const QString& folder, const char* name, int quality)
{
    const QString path = folder + QLatin1Char('/') + QString::fromUtf8(name);
    topdown::saveWebp(image, path, quality);
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
}

const std::map<QString, Group>& groups()
{
    static const std::map<QString, Group> table {
        { QStringLiteral("cars"),
            [](const QString& folder) {
                for (const topdown::CarPicture& car : topdown::carPictures())
                    save(topdown::drawCar(car), folder, car.fileName, 90);
            } },
        { QStringLiteral("tracks"),
            [](const QString& folder) {
                using topdown::TrackTile;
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString folder = QStringLiteral(FRW_RESOURCES "/images/top-down");
    const int out = arguments.indexOf(QStringLiteral("--out"));
    if (out >= 0 && out + 1 < arguments.size()) {
        folder = arguments.at(out + 1);
        arguments.erase(arguments.begin() + out, arguments.begin() + out + 2);
    }
    const int preview = arguments.indexOf(QStringLiteral("--preview"));
    if (preview >= 0 && preview + 1 < arguments.size()) {
        try {
            topdown::writePreviews(folder, arguments.at(preview + 1));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        return 0;
    }
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf("usage: frw_topdown_artwork [--out <folder>] [group...]\n"
                    "       frw_topdown_artwork [--out <folder>] --preview <folder>\ngroups:");
        for (const auto& entry : groups())
            std::printf(" %s", qPrintable(entry.first));
        std::printf("\n");
        return 0;
    }
    if (arguments.isEmpty())
        for (const auto& entry : groups())
            arguments << entry.first;
    QDir().mkpath(folder);
    QElapsedTimer total;
    total.start();
    try {
        for (const QString& name : arguments) {
            const auto found = groups().find(name);
            if (found == groups().end()) {
                std::fprintf(stderr, "unknown group %s\n", qPrintable(name));
                return 2;
            }
            QElapsedTimer timer;
            timer.start();
            found->second(folder);
            std::printf("%s: %.1f s\n", qPrintable(name), timer.elapsed() / 1000.0);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("all: %.1f s\n", total.elapsed() / 1000.0);
    return 0;
}
