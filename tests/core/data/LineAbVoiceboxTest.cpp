#include "data/LineAbVoicebox.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Sent(const std::string& text) {
    const LineAbVoicebox::Packed packed = LineAbVoicebox::Pack(text);
    return Bytes(packed.area.begin(), packed.area.begin() + packed.sentLength);
}

LineAbVoicebox::Area AreaOf(const Bytes& bytes) {
    LineAbVoicebox::Area area;
    area.fill(0xFF);
    std::copy(bytes.begin(), bytes.end(), area.begin());
    return area;
}

struct PackCase {
    const char* text;
    Bytes sent;
};

TEST(LineAbVoiceboxPacking, SentBytes) {
    const PackCase cases[] = {
        {"", {0xFF, 0xFF}},
        {"1", {0x1F, 0xFF}},
        {"21/T5", {0x21, 0xDE, 0x25, 0xFF}},
        {"0123456789*#P/", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xFF, 0xFF}},
        {"1K", {0x1E, 0x3F, 0xFF}},
        // Lower-case letters pack like their capitals.
        {"p1t", {0xC1, 0xE2, 0xFF}},
        // A character without a code keeps its nibble at 0xF.
        {"1x2", {0x1F, 0x2F, 0xFF}},
        // Six "T" need six bytes, one more than characters / 2 + 2.
        {"TTTTTT", {0xE2, 0xE2, 0xE2, 0xE2, 0xE2, 0xE2}},
        // 27 characters: the sent length stops at the area's 14 bytes.
        {"123456789012345678901234567",
         {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x56, 0x7F}},
    };
    for (const PackCase& c : cases)
        EXPECT_EQ(Sent(c.text), c.sent) << c.text;
}

TEST(LineAbVoiceboxPacking, UncodedCharactersCounted) {
    EXPECT_EQ(LineAbVoicebox::Pack("1x2E").uncodedCount, 2);
    EXPECT_EQ(LineAbVoicebox::Pack("21/T5").uncodedCount, 0);
}

TEST(LineAbVoiceboxPacking, FitLengthBoundsNibbles) {
    EXPECT_EQ(LineAbVoicebox::FitLength(std::string(28, '1')), 28u);
    EXPECT_EQ(LineAbVoicebox::FitLength(std::string(29, '1')), 28u);
    EXPECT_EQ(LineAbVoicebox::FitLength(std::string(15, 'T')), 14u);
    // "T" as the 28th and 29th nibble does not fit whole.
    EXPECT_EQ(LineAbVoicebox::FitLength(std::string(27, '1') + "T"), 27u);
    EXPECT_EQ(Sent(std::string(30, '1')).size(), 14u);
}

struct UnpackCase {
    Bytes area;
    const char* text;
};

TEST(LineAbVoiceboxPacking, Unpack) {
    const UnpackCase cases[] = {
        {{}, ""},
        {{0x21, 0xDE, 0x25}, "21/T5"},
        {{0xFF, 0x12}, ""},
        // "E" before anything but 2 or 3 goes together with that character.
        {{0xE5, 0x1F}, "1"},
        {{0x1E}, "1"},
        {{0xAB, 0xCD, 0xE3}, "*#P/K"},
        // No filler: all 14 bytes are read.
        {Bytes(14, 0x11), "1111111111111111111111111111"},
    };
    for (const UnpackCase& c : cases)
        EXPECT_EQ(LineAbVoicebox::Unpack(AreaOf(c.area)), c.text) << c.text;
}

TEST(LineAbVoiceboxPacking, RoundTrip) {
    for (const char* text : {"21/T5", "0123456789*#P/TK", "T", "*31#/K1P2", "1234567890123456"})
        EXPECT_EQ(LineAbVoicebox::Unpack(LineAbVoicebox::Pack(text).area), text);
}

TEST(LineAbVoiceboxPacking, Split) {
    std::string line;
    std::string box;
    LineAbVoicebox::Split("21/T5/9", line, box);
    EXPECT_EQ(line, "21");
    EXPECT_EQ(box, "T5/9");
    LineAbVoicebox::Split("21", line, box);
    EXPECT_EQ(line, "21");
    EXPECT_EQ(box, "");
}

} // namespace
