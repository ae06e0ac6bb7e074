/*
 * Checks text against a field's format. MaxLength turns the kInternalNumber marker into the phone
 * type's internal-number length and never goes below zero. TakesChar maps each character class to
 * its CData predicate. Takes checks the length first, then applies either the pay-multiplier count
 * rules or the per-character class test.
 */
#include "types/FieldFormat.h"

#include "phonetype/PhoneTypeProperties.h"
#include "data/CData_CharSet.h"
#include "types/CData_Types.h"

#include <algorithm>

namespace {

constexpr int kFullCharSet = 1;

// The reader's count rules (StrToPayMultStr): at most four digits and one comma, which needs a
// digit before it.
bool TakesPayMult(std::string_view text) {
    // Trace for "12,34": two digits, then a comma with digits before it, then two more digits
    // makes four, so the text is accepted. "12,345" fails at the fifth digit, ",5" fails on the
    // leading comma and "1,,2" fails on the second comma.
    int digits = 0;
    bool comma = false;
    for (const char c : text) {
        if (CData_Types::IsNumChar(static_cast<unsigned char>(c))) {
            if (++digits > 4)
                return false;
        } else if (c != ',' || digits == 0 || comma) {
            return false;
        } else {
            comma = true;
        }
    }
    return true;
}

} // namespace

std::size_t FieldFormat::MaxLength() const {
    // kInternalNumber takes the length from the phone-type properties. Any other negative length
    // clamps to 0, so only empty text passes Takes.
    const int length = maxLength == kInternalNumber ? Props().m_nMsnIntLen : maxLength;
    return static_cast<std::size_t>(std::max(length, 0));
}

bool FieldFormat::TakesChar(unsigned char c) const {
    switch (chars) {
    case FieldChars::Digits:
        return CData_Types::IsNumChar(c) != 0;
    case FieldChars::Msn:
        return CData_Types::IsMsnChar(c) != 0;
    case FieldChars::PayMult:
        return CData_Types::IsPayMultChar(c) != 0;
    case FieldChars::Name:
        return CData_CharSet::IsCharSetChar(c, kFullCharSet) != 0;
    }
    return false;
}

bool FieldFormat::Takes(std::string_view text) const {
    if (text.size() > MaxLength())
        return false;
    if (chars == FieldChars::PayMult)
        return TakesPayMult(text);
    return std::all_of(text.begin(), text.end(),
                       [this](char c) { return TakesChar(static_cast<unsigned char>(c)); });
}
