/*
 * Checks the CData_Types character classes and the text readers built on them. The Is...Char
 * functions test one byte against a class, and the StrTo...Str filters copy only the bytes of
 * their class, returning 0 with one "Invalid char!" trace line when they drop any. The
 * length-limited readers run such a filter, then cut an overlong result, or clear it for internal
 * and team numbers, and trace "Invalid length!" under their own name. Props().m_nMsnIntLen sets
 * the internal number length, so those tests hold a PropsGuard.
 */
#include "PropsGuard.h"
#include "TraceCapture.h"
#include "data/CData_CharSet.h"
#include "types/CData_Types.h"

#include <gtest/gtest.h>
#include <string>

namespace {

namespace T = CData_Types;

using CharTest = int (*)(unsigned char);
using TextReader = int (*)(std::string&, const char*);

// Every byte value 0 to 255 is tried, so each class must accept exactly its listed characters and
// reject byte 0 and all high bytes.
TEST(CharacterClasses, AcceptExactlyTheirCharacters) {
    struct Case {
        const char* name;
        CharTest test;
        std::string accepted;
    };
    const std::string digits = "0123456789";
    const Case cases[] = {
        {"IsNumChar", T::IsNumChar, digits},
        {"IsMsnChar", T::IsMsnChar, digits + "#*"},
        {"IsPayMultChar", T::IsPayMultChar, digits + ","},
        {"IsLineAbChar", T::IsLineAbChar, digits + "#*kptKPT"},
    };
    for (const Case& c : cases) {
        for (int byte = 0; byte < 256; ++byte) {
            const bool expected = byte != 0 && c.accepted.find(char(byte)) != std::string::npos;
            EXPECT_EQ(c.test(static_cast<unsigned char>(byte)), expected ? 1 : 0)
                << c.name << " byte " << byte;
        }
    }
}

// Rows give the filter, input, expected output, flag and the one expected message, or nullptr when
// the trace must stay empty. The charge multiplier filter keeps a comma only after a digit and
// only once, at most four digits before it and three after it: "1,2,3" gives "1,23", "12345" gives
// "1234", ",5" gives "5".
TEST(CharacterFilters, KeepTheirClassAndReportDrops) {
    struct Case {
        TextReader filter;
        const char* input;
        const char* output;
        int valid;
        const char* message;
    };
    const Case cases[] = {
        {T::StrToNumStr, "", "", 1, nullptr},
        {T::StrToNumStr, "0815", "0815", 1, nullptr},
        {T::StrToNumStr, "08-15", "0815", 0, "StrToNumStr() Invalid char!"},
        {T::StrToMsnStr, "*31#0815", "*31#0815", 1, nullptr},
        {T::StrToMsnStr, "+49 30", "4930", 0, "StrToMsnStr() Invalid char!"},
        {T::StrToLineAbStr, "0p1t2k#*PKT", "0p1t2k#*PKT", 1, nullptr},
        {T::StrToLineAbStr, "0x1", "01", 0, "StrToLineAbStr() Invalid char!"},
        {T::StrToNameStr, "M\xFCller & Co.~", "M\xFCller & Co.~", 1, nullptr},
        {T::StrToNameStr,
         "a\xA7"
         "b",
         "ab", 0, "StrToNameStr() Invalid char!"},
        {T::StrToNameStr, "tab\there", "tabhere", 0, "StrToNameStr() Invalid char!"},
        {T::StrToPayMultStr, "0,12", "0,12", 1, nullptr},
        {T::StrToPayMultStr, "12,", "12,", 1, nullptr},
        {T::StrToPayMultStr, "12a34", "1234", 0, "StrToPayMultStr() Invalid char!"},
        {T::StrToPayMultStr, ",5", "5", 0, "StrToPayMultStr() Invalid char!"},
        {T::StrToPayMultStr, "x,5", "5", 0, "StrToPayMultStr() Invalid char!"},
        {T::StrToPayMultStr, "1,2,3", "1,23", 0, "StrToPayMultStr() Invalid char!"},
        {T::StrToPayMultStr, "12345", "1234", 0, "StrToPayMultStr() Invalid char!"},
        {T::StrToPayMultStr, "1,2345", "1,234", 0, "StrToPayMultStr() Invalid char!"},
    };
    for (const Case& c : cases) {
        TraceCapture capture;
        // "stale" shows that the output is replaced, not appended to, even for empty input.
        std::string out = "stale";
        EXPECT_EQ(c.filter(out, c.input), c.valid) << c.input;
        EXPECT_EQ(out, c.output) << c.input;
        if (c.message != nullptr)
            EXPECT_EQ(capture.Count(std::string("CData_Types: ") + c.message), 1) << c.input;
        else
            EXPECT_TRUE(capture.Text().empty()) << c.input;
    }
}

// Every length-limited reader: its longest valid text passes silently, one more character is
// cut (or, for internal and team numbers, cleared) with the reader's own message.
TEST(TextReaders, LongestTextPassesAndOneMoreIsCutOrCleared) {
    PropsGuard guard;
    // 3 sets StrToMsnInt's limit for this table, matching its maxLength row.
    Props().m_nMsnIntLen = 3;
    struct Case {
        const char* name;
        TextReader reader;
        char validChar;
        std::size_t maxLength;
        bool clears;
    };
    // Each row gives a character the reader's filter keeps, the longest length it allows, and
    // whether overlong text clears the output instead of cutting it; only StrToMsnInt and
    // StrToTeam clear.
    const Case cases[] = {
        {"StrToMsnExt", T::StrToMsnExt, '#', 26, false},
        {"StrToMsnInt", T::StrToMsnInt, '1', 3, true},
        {"StrToMsnPreCall", T::StrToMsnPreCall, '*', 23, false},
        {"StrToMsnAws", T::StrToMsnAws, '2', 22, false},
        {"StrToVMailPin", T::StrToVMailPin, '3', 23, false},
        {"StrToDialPre", T::StrToDialPre, '0', 4, false},
        {"StrToTeam", T::StrToTeam, '5', 2, true},
        {"StrToName", T::StrToName, '\xE4', 20, false},
        {"StrToKeyName", T::StrToKeyName, 'K', 20, false},
        {"StrToInfotext", T::StrToInfotext, ' ', 42, false},
        {"StrToTxt", T::StrToTxt, 't', 8, false},
        {"StrToPayStr", T::StrToPayStr, '\x80', 6, false},
        {"StrToParkCode", T::StrToParkCode, '9', 2, false},
        {"StrToSmsServiceNo", T::StrToSmsServiceNo, '7', 26, false},
        {"StrToSerialNo", T::StrToSerialNo, '1', 9, false},
        {"StrToVersion", T::StrToVersion, '.', 9, false},
        {"StrToRelease", T::StrToRelease, 'r', 17, false},
        {"StrToOemString", T::StrToOemString, 'O', 32, false},
        {"StrToUnitName", T::StrToUnitName, 'u', 20, false},
        {"StrToCallDeflectionNumber", T::StrToCallDeflectionNumber, '0', 26, false},
    };
    for (const Case& c : cases) {
        const std::string longest(c.maxLength, c.validChar);
        std::string out;
        TraceCapture capture;
        EXPECT_EQ(c.reader(out, longest.c_str()), 1) << c.name;
        EXPECT_EQ(out, longest) << c.name;
        EXPECT_TRUE(capture.Text().empty()) << c.name;

        // One character more fails; readers that cut keep the first maxLength characters, so out
        // equals longest again.
        const std::string tooLong = longest + c.validChar;
        EXPECT_EQ(c.reader(out, tooLong.c_str()), 0) << c.name;
        EXPECT_EQ(out, c.clears ? std::string() : longest) << c.name;
        EXPECT_EQ(capture.Count("CData_Types: " + std::string(c.name) + "() Invalid length!"), 1)
            << c.name;
        // A single line shows the filter stayed silent and only the length check reported.
        EXPECT_EQ(capture.Count("\r\n"), 1) << c.name;
    }
}

// The name filter drops the foreign byte, keeps "ab" and fails with its one "Invalid char!" line.
TEST(TextReaders, NameWithForeignCharacterKeepsTheRestAndFails) {
    std::string name;
    TraceCapture capture;
    EXPECT_EQ(T::StrToName(name, "a\xA7"
                                 "b"),
              0);
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(capture.Count("\r\n"), 1);
}

// Both checks run in turn: the leading control byte is dropped, then 25 letters are cut to 20,
// with the filter's and the reader's messages both traced.
TEST(TextReaders, DroppedCharacterAndExcessLengthBothReport) {
    std::string name;
    TraceCapture capture;
    EXPECT_EQ(T::StrToName(name, "\x01"
                                 "abcdefghijklmnopqrstuvwxy"),
              0);
    EXPECT_EQ(name, "abcdefghijklmnopqrst");
    EXPECT_TRUE(capture.Contains("CData_Types: StrToNameStr() Invalid char!"));
    EXPECT_TRUE(capture.Contains("CData_Types: StrToName() Invalid length!"));
}

// StrToMsnInt's limit follows m_nMsnIntLen: longer text clears the output and fails, empty text
// passes. "1a2" with length 4 keeps "12" but fails on the dropped letter. "*" and "#" count as
// valid characters.
TEST(TextReaders, InternalNumberFollowsTheModelsLength) {
    PropsGuard guard;
    struct Case {
        int msnIntLen;
        const char* input;
        const char* output;
        int valid;
    };
    const Case cases[] = {
        {3, "12345", "", 0},    {3, "123", "123", 1}, {3, "", "", 1},     {2, "123", "", 0},
        {4, "1234", "1234", 1}, {4, "1a2", "12", 0},  {2, "*#", "*#", 1},
    };
    for (const Case& c : cases) {
        Props().m_nMsnIntLen = c.msnIntLen;
        std::string out = "old";
        EXPECT_EQ(T::StrToMsnInt(out, c.input), c.valid) << c.input << " len " << c.msnIntLen;
        EXPECT_EQ(out, c.output) << c.input << " len " << c.msnIntLen;
    }
}

// A team number is empty or exactly two digits; one or three digits clear it, and "1x2" keeps "12"
// but fails on the dropped letter.
TEST(TextReaders, TeamNumberHasNoDigitsOrTwo) {
    struct Case {
        const char* input;
        const char* output;
        int valid;
    };
    const Case cases[] = {
        {"", "", 1}, {"1", "", 0}, {"12", "12", 1}, {"123", "", 0}, {"1x2", "12", 0}};
    for (const Case& c : cases) {
        std::string out = "old";
        EXPECT_EQ(T::StrToTeam(out, c.input), c.valid) << c.input;
        EXPECT_EQ(out, c.output) << c.input;
    }
}

// A unit name must not be empty: empty input fails with the length message and leaves the output
// empty.
TEST(TextReaders, EmptyUnitNameStaysEmptyAndFails) {
    std::string out = "old";
    TraceCapture capture;
    EXPECT_EQ(T::StrToUnitName(out, ""), 0);
    EXPECT_EQ(out, "");
    EXPECT_TRUE(capture.Contains("CData_Types: StrToUnitName() Invalid length!"));
}

// Five characters, "12,34", is the longest multiplier; in "1,2,3" the second comma is dropped,
// leaving "1,23".
TEST(TextReaders, ChargeMultiplierKeepsFiveCharactersAtMost) {
    std::string out;
    EXPECT_EQ(T::StrToPayMult(out, "12,34"), 1);
    EXPECT_EQ(out, "12,34");
    EXPECT_EQ(T::StrToPayMult(out, "1,2,3"), 0);
    EXPECT_EQ(out, "1,23");
}

// The output may share storage with the input: the serial number keeps the digits of "08-15 ...
// 1234567890", i.e. "08151234567890", cut to 9 as "081512345". A null input reads as empty and
// passes.
TEST(TextReaders, OutputMayBeTheInput) {
    std::string text = "08-15 and more digits 1234567890";
    EXPECT_EQ(T::StrToSerialNo(text, text.c_str()), 0);
    EXPECT_EQ(text, "081512345");
    EXPECT_EQ(T::StrToName(text, nullptr), 1);
    EXPECT_EQ(text, "");
}

} // namespace
