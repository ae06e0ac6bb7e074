#pragma once

#include <QString>
#include <memory>

class QTranslator;

// Qt's own texts (the buttons of standard dialogs, the print and print preview dialogs) in the
// program's language, from the translations that the Qt packages install. A language without
// them keeps Qt's English texts.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();

    // languageCode: the program's language code ("GER", "UK", ...). Replaces the translation
    // installed before; returns whether Qt's texts are now in that language (or English).
    bool Use(const QString& languageCode);

    // The Qt locale name of a program language code, empty when Qt has no texts for it.
    static QString LocaleOf(const QString& languageCode);

private:
    std::unique_ptr<QTranslator> m_translator;
};
