#include "ProgramWindow.h"

#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTest>
#include <QTimer>

namespace frw::bench {

void ProgramWindow::prepareProcess()
{
    qputenv("QT_SCALE_FACTOR", "1");
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling, true);
}

ProgramWindow::ProgramWindow(int samples)
{
    startup::registerFonts();
    QApplication::setFont(QFont(QStringLiteral("Arial"), 14));
    registerTypes();
    QSurfaceFormat format;
    format.setSamples(samples);
    QSurfaceFormat::setDefaultFormat(format);

    QElapsedTimer loading;
    loading.start();
    m_engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    m_loadMilliseconds = static_cast<double>(loading.nsecsElapsed()) / 1e6;
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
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
    return qvariant_cast<QObject*>(loader->property("item"));
}

void ProgramWindow::closePage() const { pageLoader()->setProperty("source", QUrl()); }

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace frw::bench
