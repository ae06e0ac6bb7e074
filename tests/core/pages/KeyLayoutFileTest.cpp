/*
 * Tests the key layout file. Each key is a value named "Key <code>" holding the hexadecimal form
 * of a 69-byte structure: a 50-byte name, the code, the rectangle and a closing checksum byte.
 * Load reads such values only from the [phonekeys] section, accepts "key" in lower case, and
 * returns entries ordered by code. Find looks an entry up by code, and HitTest by point. A value
 * that fails the length, hexadecimal or checksum check is skipped on its own and traced, while the
 * rest of the file still loads.
 */
#include "pages/KeyLayoutFile.h"

#include "TempDocument.h"
#include "TraceCapture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Builds an entry 20 wide and 10 high from its top-left corner, in the order code, name, left,
// top, right, bottom.
KeyLayoutFile::Entry Key(int code, std::string name, int left, int top) {
    return {code, std::move(name), left, top, left + 20, top + 10};
}

// Binary mode keeps the line endings exactly as written in the text.
std::string WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Replaces one hexadecimal digit pair of a value (byte `index`), keeping the checksum.
std::string WithByte(std::string value, int index, const char* hex) {
    // Byte i of the value sits at hexadecimal characters 2i and 2i+1.
    value.replace(static_cast<std::size_t>(2 * index), 2, hex);
    return value;
}

TEST(KeyLayoutFile, WrittenEntriesReadBackInCodeOrder) {
    TempDocument dir;
    const std::string path = dir.Directory() + "/TX10_UK.map";
    ASSERT_TRUE(KeyLayoutFile::Write(
        path, {Key(0xA3, "Redial", 5, 5), Key(1, "1", -4, 30), Key(0x10, "", 0, 0)}));
    KeyLayoutFile layout;
    ASSERT_TRUE(layout.Load(path));
    ASSERT_EQ(layout.Entries().size(), 2u);
    EXPECT_EQ(layout.Entries()[0].code, 1);
    EXPECT_EQ(layout.Entries()[0].left, -4);
    EXPECT_EQ(layout.Entries()[1].name, "Redial");
    EXPECT_EQ(layout.Entries()[1].bottom, 15);
    EXPECT_EQ(layout.Find(0x10), nullptr);
    // (10,10) lies in Redial's rectangle 5..25 by 5..15. (25,10) lies on its right edge and is no
    // hit, so the right edge is outside the key.
    EXPECT_EQ(layout.HitTest(10, 10)->code, 0xA3);
    EXPECT_EQ(layout.HitTest(25, 10), nullptr);
}

TEST(KeyLayoutFile, ValueIsTheStructureWithItsChecksum) {
    // The offsets show the layout: "AB" and its terminator from byte 0, the code as a
    // little-endian 16-bit value at byte 50, left as a little-endian 32-bit value at byte 52, and
    // the checksum as byte 68.
    const std::string value = KeyLayoutFile::EncodeValue(Key(2, "AB", 1, 0));
    ASSERT_EQ(value.size(), 2u * 69u);
    EXPECT_EQ(value.substr(0, 6), "414200");
    EXPECT_EQ(value.substr(100, 4), "0200");
    EXPECT_EQ(value.substr(104, 8), "01000000");
    // 0x41 + 0x42 + code 2 + left 1 + right 21 + bottom 10 = 0xA5.
    EXPECT_EQ(value.substr(136), "A5");
    // The code is written in upper-case hexadecimal without padding: 0xAB gives "Key AB" and 5
    // gives "Key 5".
    EXPECT_EQ(KeyLayoutFile::ValueName(0xAB), "Key AB");
    EXPECT_EQ(KeyLayoutFile::ValueName(5), "Key 5");
}

// A layout file is outside input: every unsound value is skipped on its own, with a trace line.
TEST(KeyLayoutFile, UnsoundValuesAreSkippedAndTraced) {
    // Each copy breaks one check: badSum zeroes the checksum byte, shortValue keeps 60 bytes,
    // longValue adds one, and notHex puts "ZZ" at byte 3.
    const std::string good = KeyLayoutFile::EncodeValue(Key(1, "One", 0, 0));
    const std::string badSum = WithByte(good, 68, "00");
    const std::string shortValue = good.substr(0, 2 * 60);
    const std::string longValue = good + "00";
    const std::string notHex = WithByte(good, 3, "ZZ");
    TempDocument dir;
    const std::string path =
        WriteText(dir.Directory() + "/x.map", "[phonekeys]\nkey 1=" + good + "\nKey 2=" + badSum +
                                                  "\nKey 3=" + shortValue + "\nKey 4=" + longValue +
                                                  "\nKey 5=" + notHex + "\n[Other]\nKey 6=" + good);
    TraceCapture trace;
    KeyLayoutFile layout;
    // Load still reports success although four of the values are skipped.
    ASSERT_TRUE(layout.Load(path));
    ASSERT_EQ(layout.Entries().size(), 1u);
    EXPECT_EQ(layout.Entries()[0].name, "One");
    EXPECT_TRUE(trace.Contains("Key 2 skipped: checksum"));
    EXPECT_TRUE(trace.Contains("Key 3 skipped: length"));
    EXPECT_TRUE(trace.Contains("Key 4 skipped: length"));
    EXPECT_TRUE(trace.Contains("Key 5 skipped: not hexadecimal"));
}

TEST(KeyLayoutFile, NameWithoutTerminatorIsCutTo49Characters) {
    KeyLayoutFile::Entry entry;
    std::string reason;
    // 49 'N' plus the terminator at byte 49 fill the 50-byte name field.
    std::string value = KeyLayoutFile::EncodeValue(Key(1, std::string(49, 'N'), 0, 0));
    // Byte 49 (the terminator) becomes 'N' as well; the checksum grows by 0x4E.
    value = WithByte(value, 49, "4E");
    // The old checksum byte plus 0x4E for the changed byte, keeping the low eight bits, gives the
    // new checksum.
    const int sum = std::stoi(value.substr(136), nullptr, 16);
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", (sum + 0x4E) & 0xFF);
    value = WithByte(value, 68, hex);
    ASSERT_TRUE(KeyLayoutFile::DecodeValue(value, entry, reason)) << reason;
    EXPECT_EQ(entry.name, std::string(49, 'N'));
    // A 60-character name is encoded with a terminator at byte 49, so only its first 49 characters
    // are kept.
    EXPECT_EQ(KeyLayoutFile::EncodeValue(Key(1, std::string(60, 'N'), 0, 0)).substr(98, 2), "00");
}

TEST(KeyLayoutFile, MissingFileGivesNoKeys) {
    KeyLayoutFile layout;
    // A missing file makes Load return false and leaves no entries.
    EXPECT_FALSE(layout.Load("/nonexistent/TX10_UK.map"));
    EXPECT_TRUE(layout.Entries().empty());
}

} // namespace
