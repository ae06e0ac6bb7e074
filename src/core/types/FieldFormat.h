#pragma once

#include <cstddef>
#include <string_view>

// The character class of a text field: which characters it may hold.
enum class FieldChars {
    Digits,  // "0" to "9"
    Msn,     // digits, "#", "*"
    PayMult, // up to four digits and one comma that is not first
    Name,    // the telephone's full character set
};

// What one text field may hold: its characters and its greatest length. The page that edits
// the field, the document reader and the block builder all take the field's format from here,
// so that no input field accepts what the reader would drop or the block could not carry.
struct FieldFormat {
    // The greatest length of an internal number, which follows the telephone (m_nMsnIntLen).
    static constexpr int kInternalNumber = -1;

    FieldChars chars;
    int maxLength;

    // The greatest length; an internal number's comes from the phone-type properties.
    std::size_t MaxLength() const;
    // Whether c belongs to the field's character class (without the count rules).
    bool TakesChar(unsigned char c) const;
    // Whether the whole text fits: class, count rules and length.
    bool Takes(std::string_view text) const;
};

// The formats of the configuration's text fields, by document key.
namespace FieldFormats {

inline constexpr FieldFormat kDialPre{FieldChars::Msn, 4}; // DialPre, DialPreInt
inline constexpr FieldFormat kDirectCall{FieldChars::Msn, 26};
inline constexpr FieldFormat kVoiceBoxNo{FieldChars::Msn, FieldFormat::kInternalNumber};
inline constexpr FieldFormat kParkCode{FieldChars::Digits, 2};
inline constexpr FieldFormat kPayMult{FieldChars::PayMult, 5};
inline constexpr FieldFormat kPayStr{FieldChars::Name, 6};
inline constexpr FieldFormat kUnitName{FieldChars::Name, 20};
inline constexpr FieldFormat kSmsServiceNo{FieldChars::Digits, 26};
// SmsServiceNo2 and SmsServiceNo3: their block carries ten digits each.
inline constexpr FieldFormat kSmsServiceNoExt{FieldChars::Digits, 10};
// The MSN record: Msn, MsnAws, CallDelectionNo; its display text Txt; its charge limit.
inline constexpr FieldFormat kMsnNumber{FieldChars::Msn, 26};
inline constexpr FieldFormat kMsnTxt{FieldChars::Name, 8};
inline constexpr FieldFormat kTaxLimit{FieldChars::Digits, 4};
inline constexpr FieldFormat kVoiceMailClientNumber{FieldChars::Msn, 26};

} // namespace FieldFormats
