// Runs the Qt Quick Tests with the program's own fonts and scene-facing types.
#include "frw/startup/Application.h"
#include "frw/startup/TypeRegistration.h"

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
};

QUICK_TEST_MAIN_WITH_SETUP(frw_qmltest, Setup)

#include "QmlTestMain.moc"
