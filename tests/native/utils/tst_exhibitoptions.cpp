#include "LogCapture.h"

#include "frw/utils/ExhibitOptions.h"

#include <QtTest>

using frw::utils::ExhibitOptions;

class ExhibitOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void readsTheLanguage_data();
    void readsTheLanguage();
};

void ExhibitOptionsTest::readsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("idleResetSeconds");
    QTest::addColumn<bool>("hideCursor");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("storyPace");
    QTest::addColumn<int>("warnings");

    const QString program = QStringLiteral("ferrowline");
    QTest::newRow("all off") << QStringList { program } << 0 << false << false << false << 0;
    QTest::newRow("framework arguments are left alone")
        << QStringList { program, QStringLiteral("-platform"), QStringLiteral("xcb") } << 0 << false
        << false << false << 0;
    QTest::newRow("all on") << QStringList { program, QStringLiteral("--idle-reset=90"),
        QStringLiteral("--hide-cursor"), QStringLiteral("--full-screen"),
        QStringLiteral("--story-pace") }
                            << 90 << true << true << true << 0;
    QTest::newRow("idle reset not a number")
        << QStringList { program, QStringLiteral("--idle-reset=soon") } << 0 << false << false
        << false << 1;
    QTest::newRow("idle reset of zero") << QStringList { program, QStringLiteral("--idle-reset=0") }
                                        << 0 << false << false << false << 1;
    QTest::newRow("idle reset without a value")
        << QStringList { program, QStringLiteral("--idle-reset=") } << 0 << false << false << false
        << 1;
    QTest::newRow("idle reset of one day")
        << QStringList { program, QStringLiteral("--idle-reset=86400") } << 86400 << false << false
        << false << 0;
    QTest::newRow("idle reset above one day")
        << QStringList { program, QStringLiteral("--idle-reset=86401") } << 0 << false << false
        << false << 1;
    QTest::newRow("idle reset beyond the timer's range")
        << QStringList { program, QStringLiteral("--idle-reset=2147484") } << 0 << false << false
        << false << 1;
    QTest::newRow("idle reset beyond a whole number")
        << QStringList { program, QStringLiteral("--idle-reset=99999999999") } << 0 << false
        << false << false << 1;
    QTest::newRow("the last idle reset counts") << QStringList { program,
        QStringLiteral("--idle-reset=5"), QStringLiteral("--idle-reset=7") }
                                                << 7 << false << false << false << 0;
}

void ExhibitOptionsTest::readsTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, idleResetSeconds);
    QFETCH(bool, hideCursor);
    QFETCH(bool, fullScreen);
    QFETCH(bool, storyPace);
    QFETCH(int, warnings);

    LogCapture log;
    const ExhibitOptions options = ExhibitOptions::fromArguments(arguments);
    QCOMPARE(options.idleResetSeconds, idleResetSeconds);
    QCOMPARE(options.hideCursor, hideCursor);
    QCOMPARE(options.fullScreen, fullScreen);
    QCOMPARE(options.storyPace, storyPace);
    QCOMPARE(int(log.lines().size()), warnings);
    static const std::string range = ": expected a whole number of seconds from 1 to 86400.";
    for (const std::string& line : log.lines()) {
        QVERIFY2(line.rfind("[W] Ignoring --idle-reset=", 0) == 0, line.c_str());
        QVERIFY2(line.size() > range.size()
                && line.compare(line.size() - range.size(), range.size(), range) == 0,
            line.c_str());
    }
}

void ExhibitOptionsTest::readsTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("warns");

    const QString program = QStringLiteral("ferrowline");
    QTest::newRow("none: the locale decides") << QStringList { program } << QString() << false;
    QTest::newRow("German") << QStringList { program, QStringLiteral("--language=de") }
                            << QStringLiteral("de") << false;
    QTest::newRow("English") << QStringList { program, QStringLiteral("--language=en") }
                             << QStringLiteral("en") << false;
    QTest::newRow("the last one counts")
        << QStringList { program, QStringLiteral("--language=en"), QStringLiteral("--language=de") }
        << QStringLiteral("de") << false;
    QTest::newRow("unknown language")
        << QStringList { program, QStringLiteral("--language=fr") } << QString() << true;
    QTest::newRow("upper case") << QStringList { program, QStringLiteral("--language=DE") }
                                << QString() << true;
    QTest::newRow("without a value")
        << QStringList { program, QStringLiteral("--language=") } << QString() << true;
}

void ExhibitOptionsTest::readsTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(bool, warns);

    LogCapture log;
    QCOMPARE(ExhibitOptions::fromArguments(arguments).language, language);
    std::vector<std::string> expected;
    if (warns)
        expected.push_back("[W] Ignoring " + arguments.last().toStdString()
            + ": expected de or en; the system locale decides.");
    QCOMPARE(log.lines(), expected);
}

QTEST_GUILESS_MAIN(ExhibitOptionsTest)
#include "tst_exhibitoptions.moc"
