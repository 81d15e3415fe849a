// Runs the Qt Quick Tests with the program's own fonts and scene-facing types.
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QQmlEngine>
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

    void qmlEngineAvailable(QQmlEngine* engine) { frw::addImageProviders(*engine); }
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
