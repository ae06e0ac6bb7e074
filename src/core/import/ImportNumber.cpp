/*
 * Cleans a telephone number from an import file into phonebook digits and rewrites "+" numbers
 * using the location settings. The constructor trims blanks and tabs, notes and strips a leading
 * "+", and removes one "(0)" from international numbers. Collect then keeps digits, "*" and "#",
 * skips separators, and rejects anything else. Finally the constructor swaps the country code for
 * the outside-access digits, or "+" for "00", and checks the length. Example with country "49" and
 * outside access "0": "+49 (0)911 12345" becomes "4991112345", then "091112345".
 */
#include "import/ImportNumber.h"

#include "import/ImportEncoding.h"

namespace {

bool IsDropped(char32_t c) {
    return c == ' ' || c == '\t' || c == '-' || c == '/' || c == '.' || c == '(' || c == ')' ||
           c == 0x00A0 || c == 0x202F || c == 0x2009 || (c >= 0x2010 && c <= 0x2015);
}

bool IsKept(char32_t c) {
    return (c >= '0' && c <= '9') || c == '*' || c == '#';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// "+49 (0)911 ..." carries the trunk prefix for callers inside the country; dialled from
// abroad or as a "+" number it must go.
std::string WithoutTrunkZero(std::string_view text) {
    std::string copy(text);
    const auto trunk = copy.find("(0)");
    if (trunk != std::string::npos)
        copy.erase(trunk, 3);
    return copy;
}

} // namespace

ImportNumber::ImportNumber(std::string_view utf8, const LocationSettings& location) {
    std::string_view text = Trimmed(utf8);
    // Only a "+" at the very start, after trimming, marks a number as international.
    m_bInternational = text.starts_with('+');
    if (m_bInternational)
        text.remove_prefix(1);
    // For a national number "(0)" is not removed as a unit: the parentheses are dropped and the 0
    // is kept.
    if (!Collect(m_bInternational ? WithoutTrunkZero(text) : std::string(text)))
        return;
    // Input made only of separators, such as "- /", gets the Empty verdict.
    if (m_strNumber.empty()) {
        m_verdict = Verdict::Empty;
        return;
    }
    if (m_bInternational) {
        const std::string& country = location.m_strCountryCode;
        // Without a country code, or with another country's code, every number gets "00": "+33 1
        // 23" becomes "0033123".
        if (!country.empty() && m_strNumber.starts_with(country))
            m_strNumber = location.m_strOutsideAccess + m_strNumber.substr(country.size());
        else
            m_strNumber = "00" + m_strNumber;
    }
    // The limit applies to the rewritten number, so long outside-access digits can push a number
    // over 26 characters.
    m_verdict = m_strNumber.size() > kMaxLength ? Verdict::TooLong : Verdict::Ok;
    if (m_verdict != Verdict::Ok)
        m_strNumber.clear();
}

bool ImportNumber::Collect(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Multi-byte characters are decoded whole, so a no-break space (U+00A0) is recognised as
        // one droppable character.
        const char32_t c = ImportText::NextCodePoint(text, pos);
        if (IsKept(c)) {
            // IsKept accepts only ASCII characters, so narrowing to char loses nothing.
            m_strNumber += static_cast<char>(c);
        } else if (!IsDropped(c)) {
            m_verdict = Verdict::Letters;
            m_strNumber.clear();
            // Returning false makes the constructor stop with the Letters verdict and an empty
            // number.
            return false;
        }
    }
    return true;
}
