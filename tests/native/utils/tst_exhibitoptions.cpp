/*
 * Tests how ExhibitOptions::fromArguments() turns a command line into options and which warnings
 * it logs on the way. Each test is driven by a table: a row holds the arguments, the expected
 * values and the expected warnings, and the test function parses the arguments once while
 * LogCapture collects the lines. Bad input does not stop the parsing; it leaves the default or the
 * earlier value in place and is named in a warning. The rows therefore check value and log
 * together, since a refused value often looks the same as one that was not given.
 */
#include "LogCapture.h"

#include "frw/utils/ExhibitOptions.h"

#include <QtTest>

using frw::utils::ExhibitOptions;

class ExhibitOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommandLine_data();
    void readsTheCommandLine();
    void readsTheRenderingOptions_data();
    void readsTheRenderingOptions();
    void readsTheLanguage_data();
    void readsTheLanguage();
    void namesWhatItCannotUse_data();
    void namesWhatItCannotUse();
};

void ExhibitOptionsTest::readsTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("idleResetSeconds");
    QTest::addColumn<bool>("hideCursor");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("storyPace");
    QTest::addColumn<int>("warnings");

    // The first argument is the program's name, as in argv. It must not be taken for an unknown
    // option, which is why the rows without other arguments expect no warning.
    const QString program = QStringLiteral("ferrowline");
    QTest::newRow("all off") << QStringList { program } << 0 << false << false << false << 0;
    QTest::newRow("all on") << QStringList { program, QStringLiteral("--idle-reset=90"),
        QStringLiteral("--hide-cursor"), QStringLiteral("--full-screen"),
        QStringLiteral("--story-pace") }
                            << 90 << true << true << true << 0;
    QTest::newRow("idle reset not a number")
        << QStringList { program, QStringLiteral("--idle-reset=soon") } << 0 << false << false
        << false << 1;
    // The result 0 equals the default, so it is the warning that shows the value was refused and
    // not accepted.
    QTest::newRow("idle reset of zero") << QStringList { program, QStringLiteral("--idle-reset=0") }
                                        << 0 << false << false << false << 1;
    QTest::newRow("idle reset without a value")
        << QStringList { program, QStringLiteral("--idle-reset=") } << 0 << false << false << false
        << 1;
    // One day is 24 * 60 * 60 = 86400 seconds and is still accepted; the next row, one second
    // more, falls back to 0 with a warning.
    QTest::newRow("idle reset of one day")
        << QStringList { program, QStringLiteral("--idle-reset=86400") } << 86400 << false << false
        << false << 0;
    QTest::newRow("idle reset above one day")
        << QStringList { program, QStringLiteral("--idle-reset=86401") } << 0 << false << false
        << false << 1;
    // In milliseconds this is 2147484000, just above 2147483647, the largest 32-bit int. A timer
    // interval computed from it would overflow.
    QTest::newRow("idle reset beyond the timer's range")
        << QStringList { program, QStringLiteral("--idle-reset=2147484") } << 0 << false << false
        << false << 1;
    // The number does not fit into a 32-bit int, so the conversion itself fails. It must be
    // refused like any other bad value and not be cut down to some number that fits.
    QTest::newRow("idle reset beyond a whole number")
        << QStringList { program, QStringLiteral("--idle-reset=99999999999") } << 0 << false
        << false << false << 1;
    // --kiosk switches fullScreen on as well, though --full-screen is absent.
    QTest::newRow("kiosk is full screen")
        << QStringList { program, QStringLiteral("--kiosk") } << 0 << false << true << false << 0;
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
    // The kiosk flag has no column of its own; it is expected exactly when the row passes --kiosk.
    QCOMPARE(options.kiosk, arguments.contains(QStringLiteral("--kiosk")));
    QCOMPARE(int(log.lines().size()), warnings);
    static const std::string range = ": expected a whole number of seconds from 1 to 86400.";
    for (const std::string& line : log.lines()) {
        QVERIFY2(line.rfind("[W] Ignoring --idle-reset=", 0) == 0, line.c_str());
        // The size is compared first because the subtraction is unsigned: for a line shorter than
        // the range text it would wrap around, and compare() would throw for a position beyond the
        // end.
        QVERIFY2(line.size() > range.size()
                && line.compare(line.size() - range.size(), range.size(), range) == 0,
            line.c_str());
    }
}

void ExhibitOptionsTest::readsTheRenderingOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("diagnostics");
    QTest::addColumn<bool>("warns");

    const QString program = QStringLiteral("ferrowline");
    // -1 stands for "not given", because 0 is a value of its own that asks for no multisampling.
    QTest::newRow("none: the renderer decides, no diagnostics")
        << QStringList { program } << -1 << false << false;
    QTest::newRow("no multisampling")
        << QStringList { program, QStringLiteral("--samples=0") } << 0 << false << false;
    QTest::newRow("the most samples")
        << QStringList { program, QStringLiteral("--samples=16") } << 16 << false << false;
    QTest::newRow("too many samples")
        << QStringList { program, QStringLiteral("--samples=17") } << -1 << false << true;
    // The result is -1 whether the argument is refused or taken over, so the warning is what tells
    // the two apart.
    QTest::newRow("negative samples")
        << QStringList { program, QStringLiteral("--samples=-1") } << -1 << false << true;
    QTest::newRow("samples not a number")
        << QStringList { program, QStringLiteral("--samples=many") } << -1 << false << true;
    QTest::newRow("diagnostics with samples")
        << QStringList { program, QStringLiteral("--diagnostics"), QStringLiteral("--samples=4") }
        << 4 << true << false;
}

void ExhibitOptionsTest::readsTheRenderingOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, samples);
    QFETCH(bool, diagnostics);
    QFETCH(bool, warns);

    LogCapture log;
    const ExhibitOptions options = ExhibitOptions::fromArguments(arguments);
    QCOMPARE(options.samples, samples);
    QCOMPARE(options.diagnostics, diagnostics);
    std::vector<std::string> expected;
    // The message quotes the last argument, so in a row that warns the refused option has to come
    // last. Without a warning the list stays empty, and the comparison below then also proves that
    // nothing was logged.
    if (warns)
        expected.push_back("[W] Ignoring " + arguments.last().toStdString()
            + ": expected a whole number of samples from 0 to 16.");
    QCOMPARE(log.lines(), expected);
}

void ExhibitOptionsTest::readsTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("warns");

    const QString program = QStringLiteral("ferrowline");
    // An empty language means that none was chosen, and a refused value gives the same result plus
    // a warning.
    QTest::newRow("none: the locale decides") << QStringList { program } << QString() << false;
    QTest::newRow("German") << QStringList { program, QStringLiteral("--language=de") }
                            << QStringLiteral("de") << false;
    QTest::newRow("English") << QStringList { program, QStringLiteral("--language=en") }
                             << QStringLiteral("en") << false;
    QTest::newRow("unknown language")
        << QStringList { program, QStringLiteral("--language=fr") } << QString() << true;
    // The value is compared with its case: DE is refused, not turned into de.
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

void ExhibitOptionsTest::namesWhatItCannotUse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("idleResetSeconds");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");

    const QString program = QStringLiteral("ferrowline");
    // A near miss is answered with a suggestion but not applied; fullScreen must stay false, which
    // the test checks for every row.
    QTest::newRow("misspelt option")
        << QStringList { program, QStringLiteral("--fullscreen") } << 0 << QString()
        << QStringList { QStringLiteral("[W] Ignoring --fullscreen: did you mean --full-screen?") };
    // The argument is quoted with its value, while the suggestion shows the general form with a
    // placeholder.
    QTest::newRow("underscore instead of dash")
        << QStringList { program, QStringLiteral("--idle_reset=180") } << 0 << QString()
        << QStringList { QStringLiteral(
               "[W] Ignoring --idle_reset=180: did you mean --idle-reset=SECONDS?") };
    // Values are accepted only after an equals sign. The option and the 180 are judged one by one,
    // giving two warnings in the order of the arguments, and idleResetSeconds stays 0.
    QTest::newRow("value as a separate argument")
        << QStringList { program, QStringLiteral("--idle-reset"), QStringLiteral("180") } << 0
        << QString()
        << QStringList { QStringLiteral(
                             "[W] Ignoring --idle-reset: did you mean --idle-reset=SECONDS?"),
               QStringLiteral("[W] Ignoring 180: not an option of this program.") };
    QTest::newRow("unknown option")
        << QStringList { program, QStringLiteral("--foo") } << 0 << QString()
        << QStringList { QStringLiteral("[W] Ignoring --foo: not an option of this program.") };
    // The argument after --language is not consumed as its value: --Kiosk gets a warning of its
    // own. Its capital letter also keeps it from switching the kiosk on.
    QTest::newRow("language without its value")
        << QStringList { program, QStringLiteral("--language"), QStringLiteral("--Kiosk") } << 0
        << QString()
        << QStringList { QStringLiteral("[W] Ignoring --language: did you mean --language=de|en?"),
               QStringLiteral("[W] Ignoring --Kiosk: did you mean --kiosk?") };
    // Both values are valid, so the later one replaces the earlier, and the warning names both.
    QTest::newRow("the last language wins")
        << QStringList { program, QStringLiteral("--language=de"), QStringLiteral("--language=en") }
        << 0 << QStringLiteral("en")
        << QStringList { QStringLiteral("[W] --language=en replaces the earlier --language=de.") };
    QTest::newRow("the last idle reset wins")
        << QStringList { program, QStringLiteral("--idle-reset=5"),
               QStringLiteral("--idle-reset=7") }
        << 7 << QString()
        << QStringList { QStringLiteral(
               "[W] --idle-reset=7 replaces the earlier --idle-reset=5.") };
    QTest::newRow("a repeat of the same value changes nothing")
        << QStringList { program, QStringLiteral("--language=de"), QStringLiteral("--language=de") }
        << 0 << QStringLiteral("de") << QStringList {};
    // 60 is accepted and 0 refused, so 60 stays; en is accepted and fr refused, so en stays. Where
    // an earlier value exists, the warning ends with the one that stays, in place of the remark
    // about the system locale.
    QTest::newRow("a refused value leaves the earlier one")
        << QStringList { program, QStringLiteral("--idle-reset=60"),
               QStringLiteral("--idle-reset=0"), QStringLiteral("--language=en"),
               QStringLiteral("--language=fr") }
        << 60 << QStringLiteral("en")
        << QStringList {
               QStringLiteral(
                   "[W] Ignoring --idle-reset=0: expected a whole number of seconds from 1 "
                   "to 86400; --idle-reset=60 stays."),
               QStringLiteral(
                   "[W] Ignoring --language=fr: expected de or en; --language=en stays.")
           };
}

void ExhibitOptionsTest::namesWhatItCannotUse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, idleResetSeconds);
    QFETCH(QString, language);
    QFETCH(QStringList, lines);

    LogCapture log;
    const ExhibitOptions options = ExhibitOptions::fromArguments(arguments);
    QCOMPARE(options.idleResetSeconds, idleResetSeconds);
    QCOMPARE(options.language, language);
    // No row passes one of these switches in its correct spelling, so a switch that is on would
    // mean that a suggestion had been carried out.
    QVERIFY(!options.fullScreen && !options.kiosk && !options.hideCursor);
    std::vector<std::string> expected;
    for (const QString& line : lines)
        expected.push_back(line.toStdString());
    // Comparing the whole list checks the wording, the number and the order of the warnings at
    // once.
    QCOMPARE(log.lines(), expected);
}

QTEST_GUILESS_MAIN(ExhibitOptionsTest)
#include "tst_exhibitoptions.moc"
