#include "Charts.h"
#include "Emblems.h"
#include "Landscape.h"
#include "Painting.h"
#include "Preview.h"
#include "Station.h"
#include "Train.h"

#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <functional>
#include <map>

namespace {

using Group = std::function<void(const QString& root)>;

const std::map<QString, Group>& groups()
{
    static const std::map<QString, Group> table {
        { QStringLiteral("stations"),
            [](const QString& root) {
                const QString images = root + QStringLiteral("/images/");
                art::save(art::drawStation(), images + QStringLiteral("Station.png"));
                art::save(art::drawLargeStation(), images + QStringLiteral("Station-large.png"));
            } },
        { QStringLiteral("landscape"),
            [](const QString& root) {
                const QString folder = root + QStringLiteral("/images/parallax/");
                for (int i = 1; i <= 5; ++i)
                    art::save(art::drawBackground(i),
                        folder + QStringLiteral("Background-%1.webp").arg(i), 80);
                for (int i = 1; i <= 4; ++i)
                    art::save(art::drawForeground(i),
                        folder + QStringLiteral("Foreground-%1.webp").arg(i), 80);
            } },
        { QStringLiteral("trains"),
            [](const QString& root) {
                const QString images = root + QStringLiteral("/images/");
                art::save(
                    art::drawCar(art::CarKind::Rear), images + QStringLiteral("HST_Back.png"));
                art::save(
                    art::drawCar(art::CarKind::Middle), images + QStringLiteral("HST_Middle.png"));
                art::save(
                    art::drawCar(art::CarKind::Front), images + QStringLiteral("HST_Front.png"));
                art::save(art::drawCompleteTrain(), images + QStringLiteral("HST_Complete.png"));
            } },
        { QStringLiteral("charts"),
            [](const QString& root) {
                art::save(art::drawCaseStudyCharts(),
                    root + QStringLiteral("/gui/overview/graphs.webp"), 100);
            } },
        { QStringLiteral("emblems"),
            [](const QString& root) {
                art::save(art::drawSignet(), root + QStringLiteral("/images/TavikSignet.png"));
                art::save(art::drawRewindIcon(), root + QStringLiteral("/icons/rewind.png"));
            } },
    };
    return table;
}

}

/** Usage: frw_artwork [--out <resources dir>] [--preview <dir>] [group...]; no group draws all. */
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString root = QStringLiteral(FRW_RESOURCES);
    const int out = arguments.indexOf(QStringLiteral("--out"));
    if (out >= 0 && out + 1 < arguments.size()) {
        root = arguments.at(out + 1);
        arguments.erase(arguments.begin() + out, arguments.begin() + out + 2);
    }
    if (arguments.contains(QStringLiteral("--help"))) {
        std::printf(
            "usage: frw_artwork [--out <resources dir>] [--preview <dir>] [group...]\ngroups:");
        for (const auto& entry : groups())
            std::printf(" %s", qPrintable(entry.first));
        std::printf("\n");
        return 0;
    }
    QString preview;
    const int previewAt = arguments.indexOf(QStringLiteral("--preview"));
    if (previewAt >= 0 && previewAt + 1 < arguments.size()) {
        preview = arguments.at(previewAt + 1);
        arguments.erase(arguments.begin() + previewAt, arguments.begin() + previewAt + 2);
    }
    // The bundle's own Arial, so that the lettering does not depend on the machine's fonts.
    for (const char* file : { "ARIAL.TTF", "ARIALBD.TTF" })
        QFontDatabase::addApplicationFont(
            QStringLiteral(FRW_RESOURCES "/fonts/") + QLatin1String(file));

    if (arguments.isEmpty() && !preview.isEmpty()) {
        art::writePreviews(root, preview);
        return 0;
    }
    if (arguments.isEmpty())
        for (const auto& [name, group] : groups())
            arguments << name;
    try {
        for (const QString& name : arguments) {
            const auto found = groups().find(name);
            if (found == groups().end()) {
                std::fprintf(stderr, "unknown group %s\n", qPrintable(name));
                return 2;
            }
            QElapsedTimer timer;
            timer.start();
            found->second(root);
            std::printf("%s: %.1f s\n", qPrintable(name), timer.elapsed() / 1000.0);
        }
        if (!preview.isEmpty())
            art::writePreviews(root, preview);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
