/*
 * Tests that each text field format used on a page agrees with the CData_Types reader for the same
 * value. A text of MaxLength characters of the field's class is taken by both, and one character
 * more is refused by the format while the reader returns 0 and keeps no more than MaxLength. A
 * single character outside the class is refused by both. The voice box number's length follows
 * Props().m_nMsnIntLen, and the charge factor has its own count rules.
 */
#include "types/FieldFormat.h"

#include "PropsGuard.h"
#include "types/CData_Types.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace F = FieldFormats;
namespace T = CData_Types;

using TextReader = int (*)(std::string&, const char*);

// full is given where a run of sample characters is not a valid longest text, as for PayMult,
// whose longest text holds a comma.
struct FieldCase {
    const char* name;
    FieldFormat format;
    TextReader reader;
    char sample;                // a character of the field's class
    char foreign;               // a character outside it
    const char* full = nullptr; // a text of the greatest length, where sample alone is none
};

// Every text field that a page edits, with the reader that loads it from a document.
const FieldCase kFields[] = {
    {"DialPre", F::kDialPre, T::StrToDialPre, '#', 'a'},
    {"DirectCall", F::kDirectCall, T::StrToMsnExt, '*', 'p'},
    {"VoiceBoxNo", F::kVoiceBoxNo, T::StrToMsnInt, '#', '-'},
    {"ParkCode", F::kParkCode, T::StrToParkCode, '5', '#'},
    {"PayMult", F::kPayMult, T::StrToPayMult, '1', '.', "123,4"},
    {"PayStr", F::kPayStr, T::StrToPayStr, 'E', '\x01'},
    {"UnitName", F::kUnitName, T::StrToUnitName, 'u', '\x01'},
    {"SmsServiceNo", F::kSmsServiceNo, T::StrToSmsServiceNo, '0', '#'},
    {"SmsServiceNo2", F::kSmsServiceNoExt, T::StrToSmsServiceNoExt, '9', '*'},
    {"Msn", F::kMsnNumber, T::StrToMsnExt, '1', 'k'},
    {"Txt", F::kMsnTxt, T::StrToTxt, 'x', '\x01'},
    {"VoiceMailClientNumber", F::kVoiceMailClientNumber, T::StrToMsnExt, '2', ' '},
};

// What a page's field takes, its reader keeps; what the reader would cut, the field refuses.
TEST(FieldFormat, PageAndReaderAgreeOnEveryField) {
    PropsGuard guard;
    // An internal number length of 3 fixes the VoiceBoxNo maximum that the loop uses.
    Props().m_nMsnIntLen = 3;
    for (const FieldCase& field : kFields) {
        const std::size_t max = field.format.MaxLength();
        const std::string full = field.full ? field.full : std::string(max, field.sample);
        std::string read;
        EXPECT_TRUE(field.format.Takes(full)) << field.name;
        EXPECT_EQ(field.reader(read, full.c_str()), 1) << field.name;
        EXPECT_EQ(read, full) << field.name;

        const std::string longer = full + field.sample;
        EXPECT_FALSE(field.format.Takes(longer)) << field.name;
        // The reader reports failure for the longer text but may keep a text cut to the maximum.
        EXPECT_EQ(field.reader(read, longer.c_str()), 0) << field.name;
        EXPECT_LE(read.size(), max) << field.name;

        const std::string foreign(1, field.foreign);
        EXPECT_FALSE(field.format.Takes(foreign)) << field.name;
        EXPECT_EQ(field.reader(read, foreign.c_str()), 0) << field.name;
    }
}

TEST(FieldFormat, InternalNumberFollowsThePhone) {
    PropsGuard guard;
    Props().m_nMsnIntLen = 2;
    // kVoiceBoxNo reads m_nMsnIntLen on each call: with 2 it refuses "123", and with 4 it takes
    // "12#4".
    EXPECT_TRUE(F::kVoiceBoxNo.Takes("12"));
    EXPECT_FALSE(F::kVoiceBoxNo.Takes("123"));
    Props().m_nMsnIntLen = 4;
    EXPECT_TRUE(F::kVoiceBoxNo.Takes("12#4"));
}

TEST(FieldFormat, ChargeFactorFollowsTheCountRules) {
    struct Case {
        const char* text;
        bool taken;
    };
    // Up to four digits before an optional comma are taken, including a trailing comma and the
    // empty text. A leading comma, a second comma, a fifth digit and a decimal point are refused.
    const Case cases[] = {{"0,12", true}, {"1234", true},   {"1234,", true},  {"", true},
                          {",5", false},  {"1,2,3", false}, {"12345", false}, {"1.5", false}};
    for (const Case& c : cases)
        EXPECT_EQ(F::kPayMult.Takes(c.text), c.taken) << c.text;
}

} // namespace
