/*
 * Tests the character-set helpers, where mode 1 is the full set and mode 0 the reduced one.
 * Covered are set membership, conversion between PC bytes and phone bytes in both directions, the
 * collation that Compare uses, and the bounded copy in memcpycstr. Each test feeds literal bytes
 * or strings and checks the exact bytes, sign or trace text that comes back.
 */
#include "TraceCapture.h"
#include "data/CData_CharSet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// These values are passed as the mode or set argument of every CData_CharSet call in this file.
constexpr int kFull = 1;
constexpr int kReduced = 0;

// Turns the text into unsigned bytes, so that converted text can be compared with byte literals
// above 0x7F.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(CharSet, SetsHoldTheirCharactersWithTheSlashTwice) {
    const auto full = CData_CharSet::GetCharSet(kFull);
    const auto reduced = CData_CharSet::GetCharSet(kReduced);
    EXPECT_EQ(full.size(), 128u);
    EXPECT_EQ(reduced.size(), 84u);
    // 127 distinct bytes are the 95 printable ASCII bytes 0x20 to 0x7E plus the 32 extras listed
    // in the next test. The 128th entry is the second slash.
    EXPECT_EQ(std::set<std::uint8_t>(full.begin(), full.end()).size(), 127u);
    // The reduced list also holds one duplicate: 84 entries but 83 distinct bytes.
    EXPECT_EQ(std::set<std::uint8_t>(reduced.begin(), reduced.end()).size(), 83u);
    EXPECT_EQ(std::count(full.begin(), full.end(), '/'), 2);
}

TEST(CharSet, FullSetIsPrintableAsciiAndTheListedExtras) {
    const std::set<int> extras = {0x80, 0xA2, 0xA5, 0xAC, 0xB0, 0xB5, 0xC4, 0xC5, 0xC6, 0xC7, 0xD6,
                                  0xD8, 0xDC, 0xDF, 0xE0, 0xE1, 0xE4, 0xE5, 0xE6, 0xE7, 0xE9, 0xEA,
                                  0xED, 0xEE, 0xF1, 0xF3, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFC};
    // Checks all 256 byte values, so any byte outside the expected set that is accepted also fails
    // the test.
    for (int byte = 0; byte < 256; ++byte) {
        const bool expected = (byte >= 0x20 && byte <= 0x7E) || extras.count(byte) != 0;
        EXPECT_EQ(CData_CharSet::IsCharSetChar(static_cast<unsigned char>(byte), kFull),
                  expected ? 1 : 0)
            << "byte " << byte;
    }
}

TEST(CharSet, ReducedSetLacksWhatOnlyTheFullSetHas) {
    struct Case {
        unsigned char byte;
        int inReduced;
    };
    const Case cases[] = {{' ', 1}, {'A', 1},  {0xB4, 1}, {0xDF, 1}, {'#', 0},
                          {'@', 0}, {0xE9, 0}, {0x80, 0}, {0x00, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CData_CharSet::IsCharSetChar(c.byte, kReduced), c.inReduced) << int(c.byte);
    // 0xB4 belongs to the reduced set but not to the full one, so the reduced set is not a subset
    // of the full set.
    EXPECT_EQ(CData_CharSet::IsCharSetChar(0xB4, kFull), 0);
}

TEST(CharSet, MuellerToPhoneAndBack) {
    std::string text = "M\xFCller";
    CData_CharSet::PcToPhone(text.data(), text.size(), kFull);
    // In full mode only the 0xFC byte changes, to 0x81; ASCII bytes pass through unchanged.
    EXPECT_EQ(Bytes(text), (std::vector<std::uint8_t>{0x4D, 0x81, 0x6C, 0x6C, 0x65, 0x72}));
    CData_CharSet::PhoneToPc(text.data(), text.size(), kFull);
    EXPECT_EQ(text, "M\xFCller");
}

// Each byte of each set must come back unchanged after PcToPhone and then PhoneToPc in the same
// mode, so the conversion is one to one on the set.
TEST(CharSet, EveryFullSetCharacterSurvivesTheRoundTrip) {
    for (int mode : {kFull, kReduced}) {
        for (std::uint8_t byte : CData_CharSet::GetCharSet(mode)) {
            std::uint8_t converted = byte;
            CData_CharSet::PcToPhone(&converted, 1, mode);
            CData_CharSet::PhoneToPc(&converted, 1, mode);
            EXPECT_EQ(converted, byte) << "mode " << mode << " byte " << int(byte);
        }
    }
}

// 0xE4 maps to 0x84 in both modes, but 0xE9 is converted only in full mode.
TEST(CharSet, ModesConvertWithTheirOwnPairs) {
    std::vector<std::uint8_t> bytes = {0xE9, 0xE4, 'a'};
    CData_CharSet::PcToPhone(bytes.data(), bytes.size(), kReduced);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xE9, 0x84, 'a'}));
    bytes = {0xE9, 0xE4, 'a'};
    CData_CharSet::PcToPhone(bytes.data(), bytes.size(), kFull);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x82, 0x84, 'a'}));
    // Chained pairs (F7 to F6, F6 to 94) map each byte once.
    bytes = {0x94, 0xF6, 0xED, 0xF8};
    // The bytes are 0x94, 0xF6, 0xED and 0xF8, and they become F6, F7, F8 and B0. 0x94 stops at F6
    // instead of going on to F7, which shows that each byte is looked up only once.
    CData_CharSet::PhoneToPc(bytes.data(), bytes.size(), kFull);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0xF6, 0xF7, 0xF8, 0xB0}));
}

TEST(CharSet, CompareFollowsTheCollation) {
    struct Case {
        std::string a;
        std::string b;
        int set;
        int expected;
    };
    const Case cases[] = {
        {"Abc", "abc", kFull, -1},
        {"abc", "Abc", kFull, 1},
        {"\xC4", "B", kFull, -1}, // Ä lies between a and B
        {"a", "\xC4", kFull, -1},
        {"same", "same", kFull, 0},
        {"", "", kFull, 0},
        {"ab", "abc", kFull, -1}, // the end of a text weighs 0
        {"abc", "ab", kFull, 1},
        {"a b", "a!", kFull, 1},       // the blank comes late in the full set
        {"a b", "a!", kReduced, -1},   // and first in the reduced set
        {"9", "/", kFull, 1},          // the slash sorts before the digits
        {"a~", "a\xA7", kFull, -1},    // outside the set weighs 255
        {"x\x01", "x\x02", kFull, -1}, // two outsiders keep a strict order
        {"x\x02", "x\x01", kFull, 1},
        {std::string("ab\0z", 4), "ab", kFull, 0}, // a zero byte ends the text
    };
    // Compare returns only -1, 0 or 1, so these expected values are exact and not just signs.
    for (const Case& c : cases)
        EXPECT_EQ(CData_CharSet::Compare(c.a, c.b, c.set), c.expected)
            << c.a << " vs " << c.b << " set " << c.set;
}

TEST(CharSet, CompareSortsLikeThePhonebook) {
    std::vector<std::string> names = {"Zoe", "\xC4rger", "adam", "Adam", "Bert", "", "01"};
    // Compare used as a less-than gives std::sort a strict weak ordering; the empty string sorts
    // first because the end of a text weighs 0.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return CData_CharSet::Compare(a, b, kFull) < 0;
    });
    // Upper case sorts before lower case for the same letters, and "\xC4rger" falls between the
    // a-words and "Bert".
    EXPECT_EQ(names,
              (std::vector<std::string>{"", "01", "Adam", "adam", "\xC4rger", "Bert", "Zoe"}));
}

TEST(CharSet, MemcpycstrCopiesUpTo101Bytes) {
    const std::string longest(101, 'x');
    std::string target = "old";
    TraceCapture capture;
    // 101 bytes is the largest length accepted; it returns 1 and gives no trace.
    EXPECT_EQ(CData_CharSet::memcpycstr(target, longest.data(), longest.size()), 1);
    EXPECT_EQ(target, longest);
    EXPECT_TRUE(capture.Text().empty());

    const std::string tooLong(102, 'y');
    // At 102 bytes it returns 0 and leaves the target as it was. It traces the message exactly
    // once.
    EXPECT_EQ(CData_CharSet::memcpycstr(target, tooLong.data(), tooLong.size()), 0);
    EXPECT_EQ(target, longest);
    EXPECT_EQ(capture.Count("CData_CharSet: memcpycstr() to large data!"), 1);
}

TEST(CharSet, MemcpycstrStopsAtAZeroByte) {
    const std::uint8_t bytes[] = {'a', 'b', 0, 'c'};
    std::string target;
    EXPECT_EQ(CData_CharSet::memcpycstr(target, bytes, sizeof bytes), 1);
    EXPECT_EQ(target, "ab");
    // A length of 0 still succeeds and clears the target.
    EXPECT_EQ(CData_CharSet::memcpycstr(target, bytes, 0), 1);
    EXPECT_EQ(target, "");
}

} // namespace
