/*
 * Brings up the program's main QML scene for benchmarks, which can then size it, swap its pages
 * and drive them. prepareProcess() comes before the application object and the constructor after
 * it; the constructor makes its settings first, since loading the scene relies on them, and then
 * records the root window. Pages are exchanged through the scene's pageLoader object, and the free
 * functions search the object tree of a page such as openPage() returns.
 */
#include "ProgramWindow.h"

#include "frw/rendering/FramePacer.h"
#include "frw/rendering/SurfaceFormat.h"
#include "frw/startup/AllocatorTuning.h"
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QQmlAbstractUrlInterceptor>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

namespace frw::bench {

void ProgramWindow::prepareProcess()
{
    startup::returnLargeBlocksToTheSystem();
    // With scaling off and a factor of 1, sizes passed to show() are device pixels. Qt reads these
    // settings as the application starts, hence the early call. A font DPI already set from
    // outside wins.
    qputenv("QT_SCALE_FACTOR", "1");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
}

/** Puts an empty page in place of the overview, so that the window starts without a first page. */
class ProgramWindow::NoFirstPage : public QQmlAbstractUrlInterceptor {
public:
    NoFirstPage()
    {
        m_empty.setFileTemplate(QDir::tempPath() + QStringLiteral("/empty-page-XXXXXX.qml"));
        m_empty.open();
        m_empty.write("import QtQuick 2.15\nItem {}\n");
        // The engine opens the file by name, so the text must have left this object's buffer.
        m_empty.flush();
    }

    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile && url == QUrl(QStringLiteral("qrc:/gui/overview.qml")))
            return QUrl::fromLocalFile(m_empty.fileName());
        return url;
    }

private:
    QTemporaryFile m_empty;
};

ProgramWindow::ProgramWindow(int samples, FirstPage firstPage)
{
    if (firstPage == FirstPage::None) {
        m_noFirstPage = std::make_unique<NoFirstPage>();
        m_engine.setUrlInterceptor(m_noFirstPage.get());
    } else {
        m_scenarioLogs.emplace();
    }
    startup::registerFonts();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 14));
    registerTypes();
    utils::ExhibitOptions options;
    options.samples = samples;
    // Applies to windows created from here on, so it must precede load().
    QSurfaceFormat::setDefaultFormat(rendering::surfaceFormat(options));
    addImageProviders(m_engine, keptPicturesForTheMap({}));

    QElapsedTimer loading;
    loading.start();
    m_engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    m_loadMilliseconds = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    // A failed load leaves no root object: value(0) is then null and isValid() false.
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
    if (m_window)
        new rendering::FramePacer(m_window);
}

// Defined here because deleting NoFirstPage needs its full type.
ProgramWindow::~ProgramWindow() = default;

QSize ProgramWindow::requestedSize(const QStringList& arguments)
{
    // Argument 0 is the program: "bench 1280 720" gives 1280 × 720, while a lone width is ignored.
    if (arguments.size() > 2)
        return { arguments.at(1).toInt(), arguments.at(2).toInt() };
    return { 1600, 900 };
}

bool ProgramWindow::show(int width, int height)
{
    if (!m_window)
        return false;
    m_window->showNormal();
    m_window->setGeometry(0, 0, width, height);
    return QTest::qWaitForWindowExposed(m_window);
}

QObject* ProgramWindow::pageLoader() const
{
    return m_window->findChild<QObject*>(QStringLiteral("pageLoader"));
}

QObject* ProgramWindow::openPage(const QString& file) const
{
    QObject* loader = pageLoader();
    loader->setProperty("source", QUrl(QStringLiteral("qrc:/gui/") + file));
    // Null if the loader holds no page at this point, as after a failed load.
    return qvariant_cast<QObject*>(loader->property("item"));
}

void ProgramWindow::closePage() const { pageLoader()->setProperty("source", QUrl()); }

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void closeDescriptions(QObject* page)
{
    for (QObject* object : page->findChildren<QObject*>()) {
        const QString name = object->objectName();
        if (name == QLatin1String("description") || name == QLatin1String("scenarioDescription"))
            QMetaObject::invokeMethod(object, "close");
    }
}

bool startAtHighestSpeed(QObject* page)
{
    closeDescriptions(page);
    bool found = false;
    for (QObject* object : page->findChildren<QObject*>()) {
        // An object without a title yields an empty string and is passed over.
        if (object->property("title").toString() == QLatin1String("Simulation Speed")) {
            object->setProperty("current", object->property("end"));
            found = true;
        }
    }
    return found;
}

} // namespace frw::bench
