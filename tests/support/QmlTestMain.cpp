// Runs the Qt Quick Tests with the program's own fonts and scene-facing types.
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        frw::startup::registerFonts();
        QGuiApplication::setFont(QFont(QStringLiteral("Arial"), 14));
        frw::registerTypes();
    }

    // scratchUrl: a folder of this run for files a test writes, such as a grabbed window that a
    // canvas reads back; removed when the run ends.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        frw::addImageProviders(*engine);
        engine->rootContext()->setContextProperty(
            QStringLiteral("scratchUrl"), QUrl::fromLocalFile(m_scratch.path() + QLatin1Char('/')));
    }

private:
    QTemporaryDir m_scratch;
};

// Charts draw through the graphics view framework, which needs the widgets application, as in
// the program itself; the test runner takes over the application that already exists.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "frw_qmltest", nullptr, &setup);
}

#include "QmlTestMain.moc"
