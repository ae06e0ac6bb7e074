/*
 * Builds shell messages as German text when the current language code is "GER" (in any letter
 * case), and as English otherwise. The path or language code is filled in with arg.
 */
#include "ProgramMessages.h"

namespace ProgramMessages {
namespace {

// Only an exact match counts, so a variant such as "GER_T" gets the English text.
bool IsGerman(const QString& language) {
    return language.compare(QLatin1String("GER"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString LanguageAtNextStart(const QString& languageCode, const QString& currentLanguage) {
    // The literal is split after the escape because 'c' is a hex digit and would otherwise be read
    // as part of "\xA4".
    if (IsGerman(currentLanguage))
        return QString::fromUtf8("Die Sprache %1 gilt ab dem n\xC3\xA4"
                                 "chsten Programmstart.")
            .arg(languageCode);
    return QStringLiteral("The language %1 takes effect the next time the program starts.")
        .arg(languageCode);
}

QString HelpFileMissing(const QString& path, const QString& currentLanguage) {
    if (IsGerman(currentLanguage))
        return QString::fromUtf8("Die Hilfedatei wurde nicht gefunden:\n%1").arg(path);
    return QStringLiteral("The help file cannot be found:\n%1").arg(path);
}

QString SettingsFileUnusable(const QString& path, const QString& currentLanguage) {
    if (IsGerman(currentLanguage))
        return QString::fromUtf8("Die Einstellungsdatei ist keine gew\xC3\xB6hnliche Datei:\n%1\n"
                                 "Entfernen Sie sie; das Programm legt sie neu an.")
            .arg(path);
    return QStringLiteral("The settings file is not a regular file:\n%1\n"
                          "Remove it; the program creates it anew.")
        .arg(path);
}

} // namespace ProgramMessages
