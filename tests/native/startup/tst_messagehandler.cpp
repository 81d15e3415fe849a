/*
 * Feeds Qt log messages straight into handleMessage() and compares the lines that reach a captured
 * log. The data rows cover three things: the level letter put before the text, the rewriting of
 * qrc: addresses to resources paths, and the source location added to fatal messages. Each row
 * supplies a message type, a context and a text, and the slot turns them into a QMessageLogContext
 * before the call.
 */
#include "LogCapture.h"

#include "frw/startup/MessageHandler.h"

#include <QtTest>

using frw::startup::handleMessage;

class MessageHandlerTest : public QObject {
    Q_OBJECT

private slots:
    void writesMessage_data();
    void writesMessage();
};

void MessageHandlerTest::writesMessage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QByteArray>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("expected");

    const QStringList nothing;
    // Just the four characters "qrc:" are replaced by "resources", so "qrc:/gui/main.qml:12:"
    // becomes "resources/gui/main.qml:12:" with its line number kept.
    QTest::newRow("scene warning with its address")
        << int(QtWarningMsg) << QByteArray() << 0 << QByteArray() << QByteArray("qml")
        << QStringLiteral("qrc:/gui/main.qml:12: ReferenceError: x is not defined")
        << QStringList { QStringLiteral(
               "[W] resources/gui/main.qml:12: ReferenceError: x is not defined") };
    QTest::newRow("two qrc: in one text")
        << int(QtWarningMsg) << QByteArray() << 0 << QByteArray() << QByteArray("default")
        << QStringLiteral("qrc:/a.qml and qrc:/b.qml")
        << QStringList { QStringLiteral("[W] resources/a.qml and resources/b.qml") };
    // The two matches stand side by side, and each is replaced once: "qrc:qrc:" gives
    // "resourcesresources".
    QTest::newRow("replacement text is not scanned again")
        << int(QtInfoMsg) << QByteArray() << 0 << QByteArray() << QByteArray("default")
        << QStringLiteral("qrc:qrc:") << QStringList { QStringLiteral("[I] resourcesresources") };
    QTest::newRow("text without qrc: unchanged")
        << int(QtInfoMsg) << QByteArray() << 0 << QByteArray() << QByteArray("default")
        << QStringLiteral("plain text, {} braces and ümlauts")
        << QStringList { QStringLiteral("[I] plain text, {} braces and ümlauts") };
    // The context is filled in but the expected line has no location: in these rows it is added to
    // fatal messages alone.
    QTest::newRow("critical is written at error level")
        << int(QtCriticalMsg) << QByteArray("/x/src/frw/a.cpp") << 3 << QByteArray("f")
        << QByteArray("default") << QStringLiteral("broken")
        << QStringList { QStringLiteral("[E] broken") };
    QTest::newRow("fatal with an empty context")
        << int(QtFatalMsg) << QByteArray() << 0 << QByteArray() << QByteArray()
        << QStringLiteral("gone") << QStringList { QStringLiteral("[C] gone (:0, )") };
    QTest::newRow("fatal of a scene, cut at resources/")
        << int(QtFatalMsg) << QByteArray("C:/work/resources/gui/x.qml") << 7
        << QByteArray("onClicked") << QByteArray("qml") << QStringLiteral("gone")
        << QStringList { QStringLiteral("[C] gone (resources/gui/x.qml:7, onClicked)") };
    QTest::newRow("fatal of native code, cut at src/")
        << int(QtFatalMsg) << QByteArray("C:/work/src/frw/io/a.cpp") << 9 << QByteArray("read")
        << QByteArray("default") << QStringLiteral("gone")
        << QStringList { QStringLiteral("[C] gone (src/frw/io/a.cpp:9, read)") };
    // The path contains both src/ and resources/. The category "qml" selects resources/ as the
    // marker, so the earlier src/ does not matter.
    QTest::newRow("scene file cut only at resources/")
        << int(QtFatalMsg) << QByteArray("C:/src/resources/gui/x.qml") << 1 << QByteArray()
        << QByteArray("qml") << QStringLiteral("gone")
        << QStringList { QStringLiteral("[C] gone (resources/gui/x.qml:1, )") };
    // The category "default" selects src/ as the marker. This path has resources/ but no src/, so
    // nothing is cut.
    QTest::newRow("file without the marker stays whole")
        << int(QtFatalMsg) << QByteArray("/opt/lib/resources/x.qml") << 2 << QByteArray()
        << QByteArray("default") << QStringLiteral("gone")
        << QStringList { QStringLiteral("[C] gone (/opt/lib/resources/x.qml:2, )") };
    QTest::newRow("debug is filtered out")
        << int(QtDebugMsg) << QByteArray("/work/src/frw/a.cpp") << 1 << QByteArray("f")
        << QByteArray("qml") << QStringLiteral("console output") << nothing;
}

void MessageHandlerTest::writesMessage()
{
    QFETCH(int, type);
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QByteArray, function);
    QFETCH(QByteArray, category);
    QFETCH(QString, message);
    QFETCH(QStringList, expected);

    LogCapture log;
    // A null byte array becomes a null pointer, since constData() would return a pointer to an
    // empty string instead. The context keeps bare pointers, so the fetched arrays must live until
    // the call is over.
    const QMessageLogContext context(file.isNull() ? nullptr : file.constData(), line,
        function.isNull() ? nullptr : function.constData(),
        category.isNull() ? nullptr : category.constData());
    // The handler is called directly and not through qFatal(), which would abort the process after
    // the message; that way the fatal rows can be checked as well.
    handleMessage(QtMsgType(type), context, message);

    QStringList written;
    for (const std::string& text : log.lines())
        written << QString::fromStdString(text);
    QCOMPARE(written, expected);
}

QTEST_GUILESS_MAIN(MessageHandlerTest)
#include "tst_messagehandler.moc"
