/*
 * Tests how key macros are packed into 13 bytes of nibbles. Digits 0..9 take one nibble, key codes
 * 0xA0..0xEF take two, and every free nibble is 0xF. Encode reports the number of nibbles used.
 * Decode stops at the first free nibble or at the last byte. CanAdd tells whether one more code
 * fits in the 26 nibbles. KeyMacroModel picks the layout model, bitmap and map file from phone
 * type, firmware, module and position, and sets the text limit by position.
 */
#include "pages/KeyMacro.h"

#include "pages/KeyMacroModel.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const KeyRecord::MacroData& data) {
    return Bytes(data.begin(), data.end());
}

// Pads the expected bytes with 0xFF, the value that unused bytes take.
Bytes Filled(Bytes head) {
    head.resize(KeyRecord::kMacroDataSize, 0xFF);
    return head;
}

TEST(KeyMacro, TwoDigitsAndAKeyFillTwoBytes) {
    int used = 0;
    // 1 and 2 take one nibble each and 0xA5 takes two, so 4 nibbles are used and the bytes are
    // 0x12, 0xA5.
    const auto data = KeyMacro::Encode({1, 2, 0xA5}, used);
    EXPECT_EQ(used, 4);
    EXPECT_EQ(ToBytes(data), Filled({0x12, 0xA5}));
    EXPECT_EQ(KeyMacro::Decode(data), (std::vector<int>{1, 2, 0xA5}));
}

TEST(KeyMacro, ADigitThenAKeySplitsTheCodeAcrossBytes) {
    int used = 0;
    // 7 takes the high nibble of byte 0, so 0xB3 is split: B goes into byte 0 and 3 into the high
    // nibble of byte 1, with F left after it.
    const auto data = KeyMacro::Encode({7, 0xB3}, used);
    EXPECT_EQ(used, 3);
    EXPECT_EQ(ToBytes(data), Filled({0x7B, 0x3F}));
    EXPECT_EQ(KeyMacro::Decode(data), (std::vector<int>{7, 0xB3}));
}

TEST(KeyMacro, EmptyMacroIsAllFree) {
    // used starts at 5 to show that Encode sets it rather than adding to it.
    int used = 5;
    const auto data = KeyMacro::Encode({}, used);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(ToBytes(data), Filled({}));
    EXPECT_TRUE(KeyMacro::Decode(data).empty());
}

TEST(KeyMacro, TheLastNibbleTakesADigitOnly) {
    // With 25 nibbles used, one is left: a digit fits, but a key code needs two and gives
    // OneNibbleLeft. At 26, nothing fits.
    EXPECT_EQ(KeyMacro::CanAdd(25, 4), KeyMacro::AddResult::Added);
    EXPECT_EQ(KeyMacro::CanAdd(25, 0xC1), KeyMacro::AddResult::OneNibbleLeft);
    EXPECT_EQ(KeyMacro::CanAdd(26, 4), KeyMacro::AddResult::Full);
    EXPECT_EQ(KeyMacro::CanAdd(26, 0xC1), KeyMacro::AddResult::Full);
    EXPECT_EQ(KeyMacro::CanAdd(24, 0xC1), KeyMacro::AddResult::Added);
}

TEST(KeyMacro, AFullMacroRoundTrips) {
    // Twelve key codes take 24 nibbles and the digits 3 and 4 take the last two, so the last byte
    // is 0x34.
    std::vector<int> codes(12, 0xA1);
    codes.insert(codes.end(), {3, 4});
    int used = 0;
    const auto data = KeyMacro::Encode(codes, used);
    EXPECT_EQ(used, KeyMacro::kMaxNibbles);
    EXPECT_EQ(data.back(), 0x34);
    EXPECT_EQ(KeyMacro::Decode(data), codes);
}

// Decoding is bounded by the 13 bytes and by the first free nibble, whatever the bytes hold.
TEST(KeyMacro, DecodingStopsAtAFreeNibbleAndTheLastByte) {
    KeyRecord::MacroData oneDigit;
    oneDigit.fill(0xFF);
    // 0x1F is digit 1 and then a free nibble, so the 0x23 after it is never read.
    oneDigit[0] = 0x1F;
    oneDigit[1] = 0x23;
    EXPECT_EQ(KeyMacro::Decode(oneDigit), (std::vector<int>{1}));

    KeyRecord::MacroData codeInLastNibble;
    codeInLastNibble.fill(0x11);
    // Twelve bytes of 0x11 give 24 digits and byte 12 adds one more. Its low nibble A would start
    // a key code with no nibble left, so decoding ends at 25 codes.
    codeInLastNibble[12] = 0x1A;
    const std::vector<int> decoded = KeyMacro::Decode(codeInLastNibble);
    EXPECT_EQ(decoded.size(), 25u);
    EXPECT_EQ(decoded.back(), 1);
}

TEST(KeyMacro, OnlyDigitsAndHighNibblesTenToFourteenAreEncodable) {
    EXPECT_TRUE(KeyMacro::IsEncodable(0));
    EXPECT_TRUE(KeyMacro::IsEncodable(9));
    // 10 and 0x9F are neither digits nor codes with a high nibble from A to E; 0xF0 has high
    // nibble F, the free marker.
    EXPECT_FALSE(KeyMacro::IsEncodable(10));
    EXPECT_FALSE(KeyMacro::IsEncodable(0x9F));
    EXPECT_TRUE(KeyMacro::IsEncodable(0xA0));
    EXPECT_TRUE(KeyMacro::IsEncodable(0xEF));
    EXPECT_FALSE(KeyMacro::IsEncodable(0xF0));
}

struct ModelCase {
    int phoneType;
    int firmware;
    bool km1;
    const char* position;
    int model;
    unsigned bitmap;
    const char* file;
};

TEST(KeyMacroModel, FollowsTypeModuleFirmwareAndPosition) {
    // TX20 moves from model 5 to model 8 between firmware 3229 and 3230 but keeps bitmap 125. TF10
    // with km1 set still gets the plain TX10 model.
    const ModelCase cases[] = {
        {kPhoneTX10, 4000, false, "1", 0, 120, "TX10.map"},
        {kPhoneTX10, 4000, true, "T1", 1, 121, "TX10KM1.map"},
        {kPhoneTX14, 4000, false, "1", 2, 122, "TX16.map"},
        {kPhoneTX16, 4000, true, "1", 3, 123, "TX16KM1.map"},
        {kPhoneTX12, 4000, false, "1", 4, 124, "TX12.map"},
        {kPhoneTX20, 3229, false, "1", 5, 125, "TX20.map"},
        {kPhoneTX20, 3230, false, "1", 8, 125, "TX20V2.map"},
        {kPhoneTX22, 4000, false, "1", 6, 126, "TX22.map"},
        {kPhoneTX22U, 4000, false, "M3a", 7, 127, "TX22KM2.map"},
        {kPhoneTF10, 4000, true, "1", 0, 120, "TX10.map"},
    };
    for (const ModelCase& c : cases) {
        const KeyMacroModel model = KeyMacroModel::For(c.phoneType, c.firmware, c.km1, c.position);
        EXPECT_EQ(model.number, c.model) << c.file;
        EXPECT_EQ(model.bitmapId, c.bitmap) << c.file;
        EXPECT_STREQ(model.mapFile, c.file);
    }
}

TEST(KeyMacroModel, TextLimitByPosition) {
    // The limit is 20 by default and 10 for an "M" position. It is 6 for a "T" position only when
    // the first argument is true.
    EXPECT_EQ(KeyMacroModel::TextLimit(false, "3"), 20);
    EXPECT_EQ(KeyMacroModel::TextLimit(false, "M3"), 10);
    EXPECT_EQ(KeyMacroModel::TextLimit(true, "T3"), 6);
    EXPECT_EQ(KeyMacroModel::TextLimit(false, "T3"), 20);
}

} // namespace
