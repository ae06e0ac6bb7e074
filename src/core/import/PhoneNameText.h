#pragma once

#include <string>
#include <string_view>

// Turns a name from an import file (UTF-8) into a phonebook name: code page 1252 bytes of the
// telephone's character set, at most 20 characters.
//
// Characters the telephone can show stay (é, ä, ß, €); others become their plain form rather
// than vanish (ł → l, ğ → g, œ → oe, Vietnamese letters lose their marks, typographic quotes
// and dashes become ASCII); line breaks, tabs and runs of blanks become one blank; the result is
// trimmed and then cut to 20 characters.
class PhoneNameText {
public:
    static constexpr std::size_t kMaxLength = 20;

    explicit PhoneNameText(std::string_view utf8);

    const std::string& Name() const { return m_strName; }
    // Some characters were replaced by their plain form.
    bool Transliterated() const { return m_bTransliterated; }
    // Some characters had no plain form and were left out.
    bool CharactersDropped() const { return m_bDropped; }
    // The name was longer than 20 characters and was cut.
    bool Shortened() const { return m_bShortened; }
    // The full name before the cut (code page 1252), for the report.
    const std::string& FullName() const { return m_strFull; }

private:
    void AppendCodePoint(char32_t codePoint);
    void AppendBlank();

    std::string m_strName;
    std::string m_strFull;
    bool m_bTransliterated = false;
    bool m_bDropped = false;
    bool m_bShortened = false;
};
