#pragma once

#include <QString>

// Messages of the shell that the language text file has no symbol for yet, in the languages
// the program ships (English for every other language).
namespace ProgramMessages {

// Choosing a language in the language menu.
QString LanguageAtNextStart(const QString& languageCode, const QString& currentLanguage);
// The help file for the current language is missing.
QString HelpFileMissing(const QString& path, const QString& currentLanguage);

// The settings profile's file is a FIFO, a folder or a device: reading it could block for good.
QString SettingsFileUnusable(const QString& path, const QString& currentLanguage);

} // namespace ProgramMessages
