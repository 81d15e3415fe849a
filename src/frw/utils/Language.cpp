/*
 * Holds the current language code and derives from it the loaded translations, the number locale
 * and the names of translated text files. A switch goes through setCode, which stores the code,
 * has apply() reload translations and locale, and only then announces the change and queues the
 * retranslation. The constructor uses the same apply(), without signal or retranslation.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <spdlog/spdlog.h>

namespace frw::utils {

namespace {

    const QString german = QStringLiteral("de");
    const QString english = QStringLiteral("en");

} // namespace

Language::Language(const QString& startCode, QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
    , m_code(isKnown(startCode) ? startCode : english)
    , m_startCode(m_code)
{
    // Installed once, still empty; each apply() reloads this same object, so a switch needs no new
    // install.
    QCoreApplication::installTranslator(&m_translator);
    apply();
}

Language::~Language() { QCoreApplication::removeTranslator(&m_translator); }

bool Language::isKnown(const QString& code) { return code == german || code == english; }

QString Language::codeForLocale(const QLocale& locale)
{
    return locale.language() == QLocale::German ? german : english;
}

QString Language::startingCode(const QString& chosen)
{
    return chosen.isEmpty() ? codeForLocale(QLocale::system()) : chosen;
}

void Language::setCode(const QString& code)
{
    if (code == m_code || !isKnown(code))
        return;
    m_code = code;
    apply();
    spdlog::info("Language switched to {}.", m_code.toStdString());
    emit codeChanged();
    // Queued, so that no binding is refreshed while it is being evaluated (the click that switched
    // is one). In this Qt the engine refreshes every binding, so numbers follow the texts.
    if (m_engine)
        QMetaObject::invokeMethod(m_engine, &QQmlEngine::retranslate, Qt::QueuedConnection);
}

void Language::apply()
{
    // A translator that fails to load translates nothing, which leaves the English texts.
    if (!m_translator.load(QStringLiteral(":/translations/ferrowline_%1.qm").arg(m_code)))
        spdlog::warn("No translations for {} in the bundle.", m_code.toStdString());
    m_locale = QLocale(m_code == german ? QLocale::German : QLocale::English,
        m_code == german ? QLocale::Germany : QLocale::UnitedStates);
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Locales default-constructed from here on, outside this class too, format numbers the same
    // way.
    QLocale::setDefault(m_locale);
}

QString Language::number(double value, int decimals) const
{
    return m_locale.toString(value, 'f', decimals);
}

QString Language::quantity(double value, int decimals, const QString& unit) const
{
    // For example, 12.5 with one decimal and "%" gives "12.5%" in English, but "12,5", a no-break
    // space and "%" in German.
    const bool attached = unit.isEmpty() || unit == QStringLiteral("\u00D7")
        || (unit == QStringLiteral("%") && m_code == english);
    return number(value, decimals) + (attached ? QString() : QStringLiteral("\u00A0")) + unit;
}

QString Language::localized(const QString& path) const
{
    if (m_code == english)
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // A dot before the last slash belongs to a folder, and a missing dot or slash counts as -1; so
    // "a.b/page" has no extension and becomes "a.b/page.de".
    if (dot <= slash)
        return path + QLatin1Char('.') + m_code;
    return path.left(dot) + QLatin1Char('.') + m_code + path.mid(dot);
}

} // namespace frw::utils
