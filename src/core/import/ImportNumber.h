#pragma once

#include "import/LocationSettings.h"

#include <string>
#include <string_view>

// Turns a telephone number from an import file (UTF-8) into a phonebook number.
//
// Blanks, "-", "/", "." and parentheses are dropped; digits, "*" and "#" are kept. A number
// that begins with "+" is international: a trunk "(0)" after the country code is dropped; a
// number of the own country becomes the outside-access digits followed by the national number;
// any other country's number gets "00" in place of "+". Letters (vanity numbers) or other signs
// refuse the number rather than being dropped, as does a result over 26 characters.
class ImportNumber {
public:
    static constexpr std::size_t kMaxLength = 26;

    enum class Verdict { Ok, Empty, Letters, TooLong };

    ImportNumber(std::string_view utf8, const LocationSettings& location);

    Verdict GetVerdict() const { return m_verdict; }
    bool Ok() const { return m_verdict == Verdict::Ok; }
    // The phonebook number (only digits, "*" and "#"); empty unless Ok().
    const std::string& Number() const { return m_strNumber; }
    // True when the number was international and was rewritten with the location settings.
    bool Internationalised() const { return m_bInternational; }

private:
    bool Collect(std::string_view text);

    Verdict m_verdict = Verdict::Empty;
    std::string m_strNumber;
    bool m_bInternational = false;
};
