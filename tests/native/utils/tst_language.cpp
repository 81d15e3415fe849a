/*
 * Checks how Language picks a language code, finds the matching file, writes numbers with units
 * and switches translations at run time. Qt Test runs the private slots in declaration order;
 * where a slot has a partner ending in _data, the partner fills a table first and the slot then
 * runs once per row, fetching the columns by name. Tests that need an object build their own from
 * a code, so no language carries over in a shared member. Only the switching test passes a
 * QQmlEngine.
 */
#include "LogCapture.h"

#include "frw/utils/Language.h"

#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

using frw::utils::Language;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void followsTheLocale_data();
    void followsTheLocale();
    void choiceWinsOverTheLocale();
    void picksTheFileOfTheLanguage_data();
    void picksTheFileOfTheLanguage();
    void writesNumbersInTheLanguage_data();
    void writesNumbersInTheLanguage();
    void joinsNumberAndUnit_data();
    void joinsNumberAndUnit();
    void switchTranslatesAndRetranslates();
    void refusesAnUnknownLanguage();
};

void LanguageTest::followsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("de");
    QTest::newRow("Austria") << QLocale(QLocale::German, QLocale::Austria) << QStringLiteral("de");
    QTest::newRow("Switzerland") << QLocale(QLocale::German, QLocale::Switzerland)
                                 << QStringLiteral("de");
    QTest::newRow("United Kingdom")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << QStringLiteral("en");
    // French and the C locale have no language of their own here, so both rows expect the
    // fallback, en. The country plays no part: the three German rows all give de.
    QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("en");
    QTest::newRow("C") << QLocale::c() << QStringLiteral("en");
}

void LanguageTest::followsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, code);
    QCOMPARE(Language::codeForLocale(locale), code);
}

void LanguageTest::choiceWinsOverTheLocale()
{
    QCOMPARE(Language::startingCode(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(Language::startingCode(QStringLiteral("en")), QStringLiteral("en"));
    // An empty choice counts as none, so the locale decides. The expected value is worked out from
    // the machine's own locale, which lets the test pass on a German and an English system alike.
    QCOMPARE(Language::startingCode(QString()), Language::codeForLocale(QLocale::system()));
}

// The language code goes in front of the last dot of the file name, as in description.de.html.
// English is the language of the plain file, so its path comes back unchanged.
void LanguageTest::picksTheFileOfTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    const QString page = QStringLiteral(":/gui/coupling/description.html");
    QTest::newRow("English keeps the page") << QStringLiteral("en") << page << page;
    QTest::newRow("German page beside it")
        << QStringLiteral("de") << page << QStringLiteral(":/gui/coupling/description.de.html");
    QTest::newRow("path without a slash")
        << QStringLiteral("de") << QStringLiteral(":data/legal.html")
        << QStringLiteral(":data/legal.de.html");
    // The dot in the folder a.b must not be taken for the start of a suffix. Searching the whole
    // path for its last dot would give :/a.de.b/page; with no dot in the name, the code is
    // appended.
    QTest::newRow("dot in a folder, none in the name")
        << QStringLiteral("de") << QStringLiteral(":/a.b/page") << QStringLiteral(":/a.b/page.de");
}

void LanguageTest::picksTheFileOfTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, path);
    QFETCH(QString, file);
    Language language(code, nullptr);
    QCOMPARE(language.localized(path), file);
}

void LanguageTest::writesNumbersInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("German comma") << QStringLiteral("de") << 12.987 << 2 << QStringLiteral("12,99");
    QTest::newRow("English point")
        << QStringLiteral("en") << 12.987 << 2 << QStringLiteral("12.99");
    // Both locales usually group thousands, as in 4.439 and 12,345.5. These two rows require the
    // digits to run on without a separator.
    QTest::newRow("German without digit groups")
        << QStringLiteral("de") << 4439.4 << 0 << QStringLiteral("4439");
    QTest::newRow("English without digit groups")
        << QStringLiteral("en") << 12345.5 << 1 << QStringLiteral("12345.5");
    // 0.25 is exact in binary, so one decimal makes this a true tie. The expected text rounds it
    // away from zero; rounding half to even would give -0,2.
    QTest::newRow("negative") << QStringLiteral("de") << -0.25 << 1 << QStringLiteral("-0,3");
}

void LanguageTest::writesNumbersInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    Language language(code, nullptr);
    QCOMPARE(language.number(value, decimals), text);
}

void LanguageTest::joinsNumberAndUnit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // U+00A0 keeps number and unit on one line when text wraps. An ordinary space looks the same
    // but does not compare equal.
    const QString noBreak = QStringLiteral("\u00A0");
    QTest::newRow("metres, German") << QStringLiteral("de") << QStringLiteral("m")
                                    << QStringLiteral("2,5") + noBreak + QStringLiteral("m");
    QTest::newRow("speed, English") << QStringLiteral("en") << QStringLiteral("km/h")
                                    << QStringLiteral("2.5") + noBreak + QStringLiteral("km/h");
    QTest::newRow("per cent, German spaced") << QStringLiteral(
        "de") << QStringLiteral("%") << QStringLiteral("2,5") + noBreak + QStringLiteral("%");
    QTest::newRow("per cent, English attached")
        << QStringLiteral("en") << QStringLiteral("%") << QStringLiteral("2.5%");
    // The multiplication sign stays attached even in German, where the per cent sign gets a space.
    QTest::newRow("speed factor attached")
        << QStringLiteral("de") << QStringLiteral("\u00D7") << QStringLiteral("2,5\u00D7");
    // A null unit leaves the bare number, with no trailing no-break space.
    QTest::newRow("no unit") << QStringLiteral("en") << QString() << QStringLiteral("2.5");
}

void LanguageTest::joinsNumberAndUnit()
{
    QFETCH(QString, code);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    Language language(code, nullptr);
    QCOMPARE(language.quantity(2.5, 1, unit), text);
}

void LanguageTest::switchTranslatesAndRetranslates()
{
    // Declared before the Language that is given its address, so it is destroyed after it.
    QQmlEngine engine;
    Language language(QStringLiteral("en"), &engine);
    QCOMPARE(language.startCode(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("ReturnToOverviewButton", "Return to Map"),
        QStringLiteral("Return to Map"));

    QSignalSpy changed(&language, &Language::codeChanged);
    QVERIFY(changed.isValid());
    language.setCode(QStringLiteral("de"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(language.code(), QStringLiteral("de"));
    // startCode keeps the language the object was built with; only code moves.
    QCOMPARE(language.startCode(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("ReturnToOverviewButton", "Return to Map"),
        QStringLiteral("Zurück zur Karte"));
    // A default-constructed QLocale copies the application's default locale, so the comma shows
    // that the switch replaced that as well as the translations.
    QCOMPARE(QLocale().decimalPoint(), QLatin1Char(','));

    // Setting the language already in use emits nothing: the count stays at 1 and reaches 2 only
    // with the change back to English.
    language.setCode(QStringLiteral("de"));
    QCOMPARE(changed.count(), 1);
    language.setCode(QStringLiteral("en"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(QCoreApplication::translate("ReturnToOverviewButton", "Return to Map"),
        QStringLiteral("Return to Map"));
}

void LanguageTest::refusesAnUnknownLanguage()
{
    // An unknown code is refused both ways: the constructor falls back to en, and setCode keeps
    // the current language without a signal.
    Language language(QStringLiteral("fr"), nullptr);
    QCOMPARE(language.code(), QStringLiteral("en"));
    QSignalSpy changed(&language, &Language::codeChanged);
    QVERIFY(changed.isValid());
    language.setCode(QStringLiteral("fr"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(language.code(), QStringLiteral("en"));
}

// No test here opens a window, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
