// Fails with one line per missing piece when a scene module or image format that the bundle
// needs is not installed.
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>

#include <cstdio>

// Counts missing pieces instead of stopping at the first, so one run lists them all; the exit code
// is 1 if there are any.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    static const char* const modules[]
        = { "QtQuick 2.15", "QtQuick.Window 2.15", "QtQuick.Controls 2.15", "QtQuick.Controls 1.4",
              "QtQuick.Controls.Styles 1.4", "QtQuick.Extras 1.4", "QtQuick.Layouts 1.14",
              "QtGraphicalEffects 1.12", "QtCharts 2.14", "QtTest 1.15" };
    int missing = 0;
    QQmlEngine engine;
    for (const char* module : modules) {
        QQmlComponent component(&engine);
        // Compiling a tiny document is enough to make the engine resolve the import; no object is
        // created. The document is passed as data, so check.qml need not exist: its URL serves as
        // base address and name in errors. QtQml is imported as well because QtObject comes from
        // there, whichever module is being checked.
        component.setData(QByteArray("import ") + module + "\nimport QtQml 2.15\nQtObject {}\n",
            QUrl(QStringLiteral("file:///check.qml")));
        if (component.isError()) {
            std::fprintf(stderr, "Missing scene module %s: %s\n", module,
                qPrintable(component.errorString().trimmed()));
            ++missing;
        }
    }
    for (const char* format : { "webp", "png" }) {
        if (!QImageReader::supportedImageFormats().contains(format)) {
            std::fprintf(stderr, "Missing image format plug-in: %s\n", format);
            ++missing;
        }
    }
    if (missing == 0)
        std::printf("All scene modules and image formats are installed.\n");
    return missing == 0 ? 0 : 1;
}
