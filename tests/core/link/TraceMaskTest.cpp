/*
 * Checks MaskSecretsForTrace, which turns a block into a hex dump for the trace and prints "**"
 * for secret bytes. The secret bytes are PIN digits and the numbers of voice-mail keys, on the
 * keypad and on modules; other bytes, dial-key numbers and any bytes after the secret run stay
 * visible. The dump stops after 256 bytes.
 */
#include "link/TraceMask.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct MaskCase {
    const char* name;
    std::vector<std::uint8_t> block;
    const char* dump;
};

// Each case gives a block and its exact dump. The masked run is as long as the block's length byte
// says, but it stops at the block's end; in the "longer" case only the two bytes present are
// masked.
const MaskCase kMaskCases[] = {
    {"empty block", {}, "{ }"},
    {"acknowledgement", {0x00, 0x01}, "{ 00 01 }"},
    {"PIN block", {0x18, 0x01, 0x04, '6', '3', '8', '1'}, "{ 18 01 04 ** ** ** ** }"},
    {"PIN reset block keeps its P",
     {0x18, 0x01, 0x04, '1', '2', '3', '4', 'P'},
     "{ 18 01 04 ** ** ** ** 50 }"},
    {"PIN longer than the block", {0x18, 0x01, 0x09, '1', '2'}, "{ 18 01 09 ** ** }"},
    {"empty PIN", {0x18, 0x01, 0x00}, "{ 18 01 00 }"},
    {"PIN block cut before its length", {0x18, 0x01}, "{ 18 01 }"},
    {"VMAIL key with name",
     {0x80, 0x01, 0x03, 17, 0x01, 0x00, 0x04, '1', '2', '3', '4', 0x02, 'V', 'M'},
     "{ 80 01 03 11 01 00 04 ** ** ** ** 02 56 4d }"},
    {"DIAL key shows its number",
     {0x80, 0x01, 0x03, 1, 0x02, 0x00, 0x02, '4', '2'},
     "{ 80 01 03 01 02 00 02 34 32 }"},
    {"key request", {0x80, 0x00, 0x03}, "{ 80 00 03 }"},
    {"VMAIL key of a module",
     {0x90, 0x01, 0x02, 0x05, 17, 0x01, 0x00, 0x03, '9', '9', '9', 0x00},
     "{ 90 01 02 05 11 01 00 03 ** ** ** 00 }"},
    {"DIAL key of a module",
     {0x90, 0x01, 0x02, 0x05, 1, 0x01, 0x00, 0x01, '7'},
     "{ 90 01 02 05 01 01 00 01 37 }"},
    {"other block with 0x11 in place",
     {0x30, 0x01, 0x00, 17, 0x00, 0x00, 0x01, 'x'},
     "{ 30 01 00 11 00 00 01 78 }"},
};

TEST(TraceMask, SecretsAreMaskedByteForByte) {
    for (const MaskCase& c : kMaskCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskSecretsForTrace(c.block), c.dump);
    }
}

// In a 300-byte block only 256 bytes are dumped: two characters for "{ ", three for each byte and
// one for "}" make 2 + 768 + 1.
TEST(TraceMask, DumpStopsAfter256Bytes) {
    std::vector<std::uint8_t> block(300, 0xAB);
    block[0] = 0x18;
    block[1] = 0x01;
    block[2] = 0xFF;
    const std::string dump = MaskSecretsForTrace(block);
    EXPECT_EQ(dump.size(), 2 + 256 * 3 + 1);
    // The length byte 0xFF asks for more bytes than remain, so all 253 bytes shown after the
    // three-byte head are masked.
    EXPECT_EQ(dump.find("ab"), std::string::npos) << "all 253 PIN bytes shown are masked";
}

} // namespace
