/*
 * Connects the native side to the scene engine in three steps. registerTypes() fills Qt's
 * process-wide type registry, keptPicturesForTheMap() starts a decode ahead of time, and
 * addImageProviders() hands that provider and two others to one engine. Types and providers must
 * both be in place before the engine loads a scene that imports or shows them.
 */
#include "TypeRegistration.h"

#include "frw/images/OwnTextureProvider.h"
#include "frw/images/WebpImageProvider.h"
#include "frw/io/FileReader.h"
#include "frw/rendering/SmoothCurve.h"
#include "frw/utils/AppInfo.h"
#include "frw/utils/Kiosk.h"
#include "frw/utils/Language.h"
#include "frw/utils/StepPacer.h"
#include "frw/views/overview/Overview.h"
#include "frw/views/speed-limits/SpeedLimits.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QScreen>

namespace frw {

void registerTypes(const utils::ExhibitOptions& options)
{
    qmlRegisterType<overview::Overview>("Overview", 1, 0, "OverviewModel");
    qmlRegisterType<speedlimits::SpeedLimits>("SpeedLimits", 1, 0, "SpeedLimitsModel");
    // Qt looks a type up by its exact spelling, so a declaration that names these without their
    // namespace finds them only under these strings.
    qRegisterMetaType<speedlimits::TrackSegmentListViewModel*>("TrackSegmentListViewModel*");
    qRegisterMetaType<speedlimits::TrainViewModel*>("TrainViewModel*");
    qRegisterMetaType<speedlimits::TrainListViewModel*>("TrainListViewModel*");
    qmlRegisterType<io::FileReader>("IO", 1, 0, "FileReader");
    qmlRegisterType<utils::AppInfo>("App", 1, 0, "AppInfo");
    qmlRegisterType<utils::StepPacer>("App", 1, 0, "StepPacer");
    qmlRegisterType<rendering::SmoothCurve>("App", 1, 0, "SmoothCurve");
    // Owned by the engine that first asks for it.
    qmlRegisterSingletonType<utils::Kiosk>("App", 1, 0, "Kiosk",
        [options](QQmlEngine*, QJSEngine*) -> QObject* { return new utils::Kiosk(options); });
    // One per engine, owned by it; it retranslates that engine on a switch.
    qmlRegisterSingletonType<utils::Language>(
        "App", 1, 0, "Language", [options](QQmlEngine* engine, QJSEngine*) -> QObject* {
            // Runs only when an engine first asks for the singleton, long after registerTypes()
            // has returned; the lambda therefore holds its own copy of the options.
            return new utils::Language(utils::Language::startingCode(options.language), engine);
        });
}

std::unique_ptr<images::KeptPictureProvider> keptPicturesForTheMap(
    const utils::ExhibitOptions& options)
{
    auto pictures = std::make_unique<images::KeptPictureProvider>();
    // The map fills the window; an X11 window manager adds its frame only when it maps the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        pictures->prefetch(QStringLiteral("images/germany-grey-quarter.webp"),
            utils::windowStartSize(options, *screen));
    }
    // Without a primary screen there is no size to decode for, and the provider goes out with
    // nothing asked for ahead.
    return pictures;
}

void addImageProviders(
    QQmlEngine& engine, std::unique_ptr<images::KeptPictureProvider> keptPictures)
{
    engine.addImageProvider(QStringLiteral("webp"), new images::WebpImageProvider);
    engine.addImageProvider(QStringLiteral("kept"), keptPictures.release());
    engine.addImageProvider(QStringLiteral("own"), new images::OwnTextureProvider);
}

} // namespace frw
