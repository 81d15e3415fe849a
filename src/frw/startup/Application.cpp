#include "Application.h"

#include "AllocatorTuning.h"
#include "ArgumentList.h"
#include "ConsoleLog.h"
#include "Diagnostics.h"
#include "MessageHandler.h"
#include "SignalEnding.h"
#include "SingleInstance.h"
#include "StartupProbe.h"
#include "TypeRegistration.h"

#include "frw/io/ClassicNumbers.h"
#include "frw/rendering/FramePacer.h"
#include "frw/rendering/SurfaceFormat.h"
#include "frw/utils/CacheFolder.h"
#include "frw/utils/Failure.h"
#include "frw/utils/Language.h"
#include "frw/utils/ServiceWatchdog.h"
#include "frw/views/overview/ScenarioLog.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <spdlog/spdlog.h>

#include <memory>

namespace frw::startup {

namespace {

    void prepareEnvironment()
    {
        // Kept as part of the environment the program states for its scenes, though none of ours
        // reads files through XMLHttpRequest.
        qputenv("QML_XHR_ALLOW_FILE_READ", "1");
        qputenv("QT_SCALE_FACTOR", "1");
        utils::placeCaches();
#ifndef Q_OS_WIN
        // Point sizes as on a display that is not DPI-aware, whatever the X server or the
        // environment claims.
        qputenv("QT_FONT_DPI", "96");
#endif
    }

    int runGuarded(ArgumentList& arguments)
    {
        useConsoleLog();
        spdlog::set_pattern("%^[%L] %$%v", spdlog::pattern_time_type::local);
        qInstallMessageHandler(handleMessage);
        prepareEnvironment();
        SingleInstance instance;
        if (!instance.acquire()) {
            spdlog::critical(
                "Another demonstrator is already running on this display! Terminating.");
            return -1;
        }
        returnLargeBlocksToTheSystem();
        spdlog::info("Starting Demonstrator!");
        QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
        const StartupProbe probe;
        probe.holdBeforeApplication();
        auto application = std::make_unique<QApplication>(arguments.count(), arguments.values());
        // Owned by the application; a signal during start-up ends the loop as soon as it runs.
        new SignalEnding(application.get());
        io::useClassicNumbersInTheProcess();
        // The map replays them from its first frame on: read while the window is being built, but
        // not before the application object has set the process's locale.
        const overview::ScenarioLogPreload scenarioLogs;
        const auto options = utils::ExhibitOptions::fromArguments(QApplication::arguments());
        applyDiagnosticsOption(options);
        applyCursorOption(options);

        spdlog::info("Registering Fonts.");
        registerFonts();
        QApplication::setFont(QFont(QStringLiteral("Arial"), 14));

        spdlog::info("Setting window icon.");
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/TavikSignet.png")));

        spdlog::info("Registering types.");
        registerTypes(options);

        spdlog::info("Setting format.");
        auto format = std::make_unique<QSurfaceFormat>(rendering::surfaceFormat(options));
        QSurfaceFormat::setDefaultFormat(*format);

        spdlog::info("Starting Engine.");
        auto engine = std::make_unique<QQmlApplicationEngine>();
        addImageProviders(*engine, keptPicturesForTheMap(options));
        // The translator is in place before the main scene binds its first texts.
        engine->singletonInstance<utils::Language*>(qmlTypeId("App", 1, 0, "Language"));
        spdlog::info("Loading main qml file.");
        engine->load(QUrl(QStringLiteral("qrc:/gui/main.qml")));

        int result = -1;
        if (engine->rootObjects().isEmpty()) {
            spdlog::critical("Couldn't load the qml resource! Terminating.");
        } else {
            spdlog::info("Trains departing!");
            probe.reportScenarioLogs();
            auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().constFirst());
            new rendering::FramePacer(window);
            utils::ServiceWatchdog watchdog;
            watchdog.reportReadyOnFirstFrame(window);
            try {
                result = QApplication::exec();
            } catch (...) {
                // A page whose construction threw is left half built, and tearing that scene down
                // crashes; the process ends now anyway, so engine and application stay as they are.
                static_cast<void>(engine.release());
                static_cast<void>(application.release());
                throw;
            }
        }
        engine.reset();
        format.reset();
        application.reset();
        return result;
    }

} // namespace

void applyCursorOption(const utils::ExhibitOptions& options)
{
    // An override cursor wins over every item's cursor shape.
    if (options.hideCursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void registerFonts()
{
    static const char* const fontFiles[] = { ":/fonts/ARIAL.TTF", ":/fonts/ARIALBD.TTF",
        ":/fonts/ARIALBI.TTF", ":/fonts/ARIALI.TTF" };
    QStringList families;
    for (const char* file : fontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id >= 0)
            families += QFontDatabase::applicationFontFamilies(id);
    }
    families.removeDuplicates();
    const QString arial = QStringLiteral("Arial");
    if (!families.isEmpty() && !families.contains(arial) && !QFontDatabase().hasFamily(arial))
        QFont::insertSubstitutions(arial, families);
}

int run(int argc, char* argv[])
{
    ArgumentList arguments(argc, argv);
    try {
        return runGuarded(arguments);
    } catch (const std::exception& error) {
        return utils::reportFailure(error);
    }
}

} // namespace frw::startup
