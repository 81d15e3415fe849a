/*
 * Tests what the program sets up at its start: fonts, cursor, debug output and the reporting of a
 * fatal exception. Most of this state belongs to the whole process, such as the override cursor,
 * the message handler, spdlog's level and the buffer of std::cerr. The tests therefore put back
 * what they change, so that the next row or test starts from the same state. Log output is read
 * through LogCapture.
 */
#include "LogCapture.h"

#include "frw/startup/Application.h"
#include "frw/startup/Diagnostics.h"
#include "frw/startup/MessageHandler.h"
#include "frw/utils/Failure.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

#include <iostream>
#include <sstream>
#include <stdexcept>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void arialResolvesToTheBundledFaces_data();
    void arialResolvesToTheBundledFaces();
    void hiddenCursorOverridesEveryShape();
    void diagnosticsLetDebugMessagesIn_data();
    void diagnosticsLetDebugMessagesIn();
    void failureIsLoggedAtCriticalLevel();
    void failingLogFallsBackToStandardError();
};

void StartupTest::arialResolvesToTheBundledFaces_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::newRow("regular") << false << false;
    QTest::newRow("bold") << true << false;
    QTest::newRow("bold italic") << true << true;
    QTest::newRow("italic") << false << true;
}

void StartupTest::arialResolvesToTheBundledFaces()
{
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // The comma expression registers the fonts and yields true. Being a static local, it runs in
    // the first row and is skipped in the other three.
    static const bool registered = (frw::startup::registerFonts(), true);
    Q_UNUSED(registered);

    QFont font(QStringLiteral("Arial"), 14);
    font.setBold(bold);
    font.setItalic(italic);
    // QFontInfo describes the font that was actually matched, whereas QFont would just return the
    // family and style requested above.
    const QFontInfo info(font);
    // A machine with its own Arial uses that one; elsewhere the request must end at Liberation
    // Sans. Either way the bold and italic faces must be real matches for the row.
    const QString family = QFontDatabase().hasFamily(QStringLiteral("Arial"))
        ? QStringLiteral("Arial")
        : QStringLiteral("Liberation Sans");
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.italic(), italic);
}

void StartupTest::hiddenCursorOverridesEveryShape()
{
    frw::startup::applyCursorOption({});
    // Without an override QGuiApplication returns a null pointer, so default options must leave
    // the cursor alone.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    frw::utils::ExhibitOptions options;
    options.hideCursor = true;
    frw::startup::applyCursorOption(options);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // Override cursors form a stack; this takes off the one applied above so that later tests do
    // not inherit it.
    QGuiApplication::restoreOverrideCursor();
}

void StartupTest::diagnosticsLetDebugMessagesIn_data()
{
    QTest::addColumn<bool>("option");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<bool>("written");
    QTest::newRow("off by default") << false << QByteArray() << false;
    QTest::newRow("the option") << true << QByteArray() << true;
    QTest::newRow("logging rules") << false << QByteArray("QT_LOGGING_RULES") << true;
    QTest::newRow("the scene graph's timing") << false << QByteArray("QSG_RENDER_TIMING") << true;
}

void StartupTest::diagnosticsLetDebugMessagesIn()
{
    QFETCH(bool, option);
    QFETCH(QByteArray, variable);
    QFETCH(bool, written);

    // A value inherited from the surrounding environment would let debug messages in and spoil the
    // "off by default" row.
    const QByteArray rules = qgetenv("QT_LOGGING_RULES");
    qunsetenv("QT_LOGGING_RULES");
    if (!variable.isEmpty())
        qputenv(variable.constData(), "1");
    frw::utils::ExhibitOptions options;
    options.diagnostics = option;
    frw::startup::applyDiagnosticsOption(options);
    {
        LogCapture log;
        const QtMessageHandler previous = qInstallMessageHandler(frw::startup::handleMessage);
        qDebug("A scene's console line.");
        // The handler is put back before the checks, because a failing QCOMPARE returns from the
        // function at once.
        qInstallMessageHandler(previous);
        QCOMPARE(log.lines().size(), std::size_t(written ? 1 : 0));
        // Just the start of the line is compared, up to the bracket that opens after the message.
        if (written)
            QVERIFY(log.lines().front().rfind("[D] A scene's console line. (", 0) == 0);
    }
    // The level is global in spdlog; without this reset, debug messages let in by one row would
    // still pass in the next.
    spdlog::set_level(spdlog::level::info);
    if (!variable.isEmpty())
        qunsetenv(variable.constData());
    qputenv("QT_LOGGING_RULES", rules);
}

void StartupTest::failureIsLoggedAtCriticalLevel()
{
    LogCapture log;
    QCOMPARE(frw::utils::reportFailure(std::out_of_range("key 'nodes' not found")), -1);
    QCOMPARE(log.lines(), std::vector<std::string> { "[C] key 'nodes' not found" });
}

void StartupTest::failingLogFallsBackToStandardError()
{
    LogCapture log;
    // spdlog catches what a sink throws and hands it to this handler. Throwing again from here
    // lets the exception leave the log call and reach reportFailure().
    spdlog::default_logger()->set_error_handler(
        [](const std::string& message) { throw std::runtime_error(message); });
    std::ostringstream standardError;
    std::streambuf* previous = std::cerr.rdbuf(standardError.rdbuf());
    // With the other sinks gone, the throwing one is the sole target, so the critical message
    // cannot be logged.
    spdlog::default_logger()->sinks().clear();
    struct ThrowingSink : spdlog::sinks::base_sink<spdlog::details::null_mutex> {
        void sink_it_(const spdlog::details::log_msg&) override
        {
            throw std::runtime_error("sink");
        }
        void flush_() override { }
    };
    spdlog::default_logger()->sinks().push_back(std::make_shared<ThrowingSink>());

    const int code = frw::utils::reportFailure(std::runtime_error("the original"));
    // Restored before the checks: a failed check returns early, and std::cerr would then keep
    // pointing at the buffer of the destroyed standardError.
    std::cerr.rdbuf(previous);

    QCOMPARE(code, -1);
    QCOMPARE(QString::fromStdString(standardError.str()),
        QStringLiteral("There seems to be an issue with logging via 'spdlog'. Logging with "
                       "'iostream' instead.\nThe original error is:\nthe original\n"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
