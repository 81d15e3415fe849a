/*
 * Draws the program's pictures in named groups and writes them into a resources folder. A table
 * pairs each group name with a function that draws and saves that group's files below a given
 * root. The entry point takes its options out of the arguments, then passes the remaining words to
 * tools::drawGroups as group names. Previews are composed from the pictures under the same root,
 * so they come after the drawing.
 */
#include "Charts.h"
#include "Emblems.h"
#include "Landscape.h"
#include "Preview.h"
#include "Station.h"
#include "Train.h"
#include "common/CommandLine.h"
#include "common/Painting.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {

const tools::Groups& groups()
{
    // Built on the first call and kept until exit, so the returned reference stays valid. The
    // functions capture nothing; the root reaches them only as an argument.
    static const tools::Groups table {
        { QStringLiteral("stations"),
            [](const QString& root) {
                const QString images = root + QStringLiteral("/images/");
                tools::save(art::drawStation(), images + QStringLiteral("Station.png"));
                tools::save(art::drawLargeStation(), images + QStringLiteral("Station-large.png"));
            } },
        { QStringLiteral("landscape"),
            [](const QString& root) {
                const QString folder = root + QStringLiteral("/images/parallax/");
                // The loop number is both the variant drawn and the number in the file name: 3
                // gives Background-3.webp.
                for (int i = 1; i <= 5; ++i)
                    tools::save(art::drawBackground(i),
                        folder + QStringLiteral("Background-%1.webp").arg(i), 80);
                for (int i = 1; i <= 4; ++i)
                    tools::save(art::drawForeground(i),
                        folder + QStringLiteral("Foreground-%1.webp").arg(i), 80);
            } },
        { QStringLiteral("trains"),
            [](const QString& root) {
                const QString images = root + QStringLiteral("/images/");
                tools::save(
                    art::drawCar(art::CarKind::Rear), images + QStringLiteral("HST_Back.png"));
                tools::save(
                    art::drawCar(art::CarKind::Middle), images + QStringLiteral("HST_Middle.png"));
                tools::save(
                    art::drawCar(art::CarKind::Front), images + QStringLiteral("HST_Front.png"));
                tools::save(art::drawCompleteTrain(), images + QStringLiteral("HST_Complete.png"));
            } },
        { QStringLiteral("charts"),
            [](const QString& root) {
                const QString folder = root + QStringLiteral("/gui/overview/");
                // At quality 100 Qt writes WebP without loss, which keeps lettering and bar edges
                // sharp; the landscapes make do with 80.
                tools::save(art::drawCaseStudyCharts(art::englishCaseStudy()),
                    folder + QStringLiteral("graphs.webp"), 100);
                tools::save(art::drawCaseStudyCharts(art::germanCaseStudy()),
                    folder + QStringLiteral("graphs.de.webp"), 100);
            } },
        { QStringLiteral("emblems"),
            [](const QString& root) {
                tools::save(art::drawSignet(), root + QStringLiteral("/images/TavikSignet.png"));
                tools::saveIcon(
                    art::drawProgramIcon(), root + QStringLiteral("/images/ferrowline.ico"));
                tools::save(art::drawRewindIcon(), root + QStringLiteral("/icons/rewind.png"));
            } },
    };
    return table;
}

}

/** Usage: frw_artwork [--out <resources dir>] [--preview <dir>] [group...]; no group draws all. */
int main(int argc, char* argv[])
{
    // Must precede the QGuiApplication, which picks its platform plugin on construction; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    // Moves only the pictures: the fonts below are still read from FRW_RESOURCES, so the output
    // folder needs none.
    const QString root = tools::takeOption(arguments, QStringLiteral("--out"))
                             .value_or(QStringLiteral(FRW_RESOURCES));
    if (arguments.contains(QStringLiteral("--help"))) {
        tools::printUsage(
            "usage: frw_artwork [--out <resources dir>] [--preview <dir>] [group...]", groups());
        return 0;
    }
    const QString preview
        = tools::takeOption(arguments, QStringLiteral("--preview")).value_or(QString());
    // The bundle's own Arial, so that the lettering does not depend on the machine's fonts.
    for (const char* file : { "ARIAL.TTF", "ARIALBD.TTF" })
        QFontDatabase::addApplicationFont(
            QStringLiteral(FRW_RESOURCES "/fonts/") + QLatin1String(file));

    // With --preview and no group, nothing is redrawn: "--preview out" uses the pictures already
    // there, while "--preview out trains" draws the trains first.
    if (arguments.isEmpty() && !preview.isEmpty()) {
        art::writePreviews(root, preview);
        return 0;
    }
    return tools::reportingErrors([&] {
        const int status = tools::drawGroups(groups(), arguments, root);
        // A non-zero status skips the previews and becomes the result of the function run here.
        if (status == 0 && !preview.isEmpty())
            art::writePreviews(root, preview);
        return status;
    });
}
