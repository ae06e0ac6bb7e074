/*
 * Installs Qt's own qtbase translation for the program's language and keeps it owned until it is
 * replaced or this object is destroyed.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <utility>

namespace {

// Program language codes and the Qt locales whose translations Qt ships.
constexpr std::pair<const char*, const char*> kLocales[] = {
    {"GER", "de"}, {"GER_T", "de"}, {"DUT", "nl"}, {"ITA", "it"},  {"DAN", "da"},
    {"SPA", "es"}, {"SW", "sv"},    {"FRA", "fr"}, {"PORT", "pt"}, {"TCH", "cs"},
    {"NOR", "nb"}, {"POL", "pl"},   {"HUN", "hu"},
};

} // namespace

QtTranslations::QtTranslations() = default;

// The translator is removed from the application before the unique_ptr deletes it, so the
// application is never left holding a deleted translator.
QtTranslations::~QtTranslations() {
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

// The code is upper-cased before the table lookup, so "ger_t" maps to "de". A code missing from
// the table, such as "UK", returns an empty string.
QString QtTranslations::LocaleOf(const QString& languageCode) {
    const QString code = languageCode.toUpper();
    for (const auto& [program, locale] : kLocales)
        if (code == QLatin1String(program))
            return QString::fromLatin1(locale);
    return {};
}

bool QtTranslations::Use(const QString& languageCode) {
    // The previous translator is removed first, so a failed load below leaves Qt's English texts
    // in place, not the old language.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    const QString locale = LocaleOf(languageCode);
    // No Qt locale means English, which counts as success.
    if (locale.isEmpty())
        return true;
    auto translator = std::make_unique<QTranslator>();
    // Looks for "qtbase_<locale>" in Qt's installed translations folder.
    if (!translator->load(QStringLiteral("qtbase_") + locale,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // This object keeps ownership after installing the translator; the application only refers to
    // it.
    m_translator = std::move(translator);
    return true;
}
