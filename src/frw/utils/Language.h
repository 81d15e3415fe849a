#pragma once

#include <QLocale>
#include <QObject>
#include <QTranslator>

class QQmlEngine;

namespace frw::utils {

/** The language the scenes speak: installs its translator, tells the engine to retranslate on a
 * switch, and formats numbers and picks text files to match. */
class Language : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString startCode READ startCode CONSTANT)

public:
    /** Starts in startCode ("de" or "en"); engine is not owned and outlives this object. */
    Language(const QString& startCode, QQmlEngine* engine, QObject* parent = nullptr);
    ~Language() override;

    /** Whether the code is one the scenes speak: "de" or "en". */
    static bool isKnown(const QString& code);
    /** The language of a system locale: German for any German locale, otherwise English. */
    static QString codeForLocale(const QLocale& locale);
    /** The language of the command line's choice, or of the system locale without one. */
    static QString startingCode(const QString& chosen);

    QString code() const { return m_code; }
    QString startCode() const { return m_startCode; }
    /** Switches to "de" or "en"; any other code is refused. */
    void setCode(const QString& code);

    /** A number with the given decimals as the current language writes it, without digit groups. */
    Q_INVOKABLE QString number(double value, int decimals) const;
    /** The number followed by its unit as the current language sets them: a no-break space
     * between, none before "×", and none before "%" in English. Without a unit, the number. */
    Q_INVOKABLE QString quantity(double value, int decimals, const QString& unit) const;
    /** The current language's file of a text: "page.html" for English, "page.de.html" for German.
     */
    Q_INVOKABLE QString localized(const QString& path) const;

signals:
    void codeChanged();

private:
    void apply();

    QQmlEngine* m_engine;
    QTranslator m_translator;
    QLocale m_locale;
    QString m_code;
    const QString m_startCode;
};

} // namespace frw::utils
