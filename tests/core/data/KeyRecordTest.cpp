/*
 * Checks the data blocks that key records exchange: MoveBlock with DataDir::ToBlock writes a
 * record into a buffer of kBlockSize bytes and returns the length written, while FromBlock reads a
 * buffer and returns the count taken, 0 when the head is refused. Block and Receive wrap these two
 * directions, and kUseBlocks lists, for each key use, the bytes a FilledKey sends behind its use
 * byte. The tests cover both classes with and without key names, the MARTIX form of extension
 * keys, limits on received values and texts, the macro code with its surplus, and the packed
 * LineAbVoicebox area.
 */
#include "KeyTestData.h"
#include "PropsGuard.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_CharSet.h"
#include "data/CData_Key.h"
#include "data/CData_KeyKM2.h"
#include "phonetype/PhoneTypeCode.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Sends from offset 0 into a zeroed block and keeps only the returned length, so nothing beyond
// what the record wrote is compared.
Bytes Block(CData& record, int dataDir) {
    std::array<std::uint8_t, CData::kBlockSize> block{};
    const int length = record.MoveBlock(dataDir, block.data(), 0);
    return Bytes(block.begin(), block.begin() + length);
}

// Pads the bytes with zeros to kBlockSize, so a record reading past the given bytes finds zeros
// inside the buffer, and returns the count MoveBlock took.
int Receive(CData& record, Bytes bytes) {
    bytes.resize(CData::kBlockSize);
    return record.MoveBlock(DataDir::FromBlock, bytes.data(), 0);
}

// Takes head by value and appends tail, so calls can be nested.
Bytes Join(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// What follows the key use byte in a data block of the filled key, without the name.
struct UseBlock {
    int keyUse;
    Bytes tail;
};

// Two zero bytes and the length 13, then the code FilledKey sets: 0x12, 0x34, 0xA5 and ten bytes
// of 0xFF.
const Bytes kFilledMacroTail = {0,    0,    13,   0x12, 0x34, 0xA5, 0xFF, 0xFF,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Each tail holds two value bytes, a length byte and the text; the values are those FilledKey
// sets, so Aws sends its AwsMsnId 5 and AwsKeyUse 3, then "789", and AbVoicebox sends the four
// packed bytes of "21/T5".
const UseBlock kUseBlocks[] = {
    {KeyUse::Dial, {2, 0, 3, '1', '2', '3'}},
    {KeyUse::Line, {0, 0, 2, '2', '1'}},
    {KeyUse::Ext, {0x23, 0, 0}},
    {KeyUse::Msn, {4, 0, 3, '4', '5', '6'}},
    {KeyUse::VariantAll, {0, 0, 0}},
    {KeyUse::VariantTeam, {0, 0, 2, '0', '7'}},
    {KeyUse::TeamLogout, {3, 0, 2, '0', '8'}},
    {KeyUse::Announce, {0, 0, 2, '2', '2'}},
    {KeyUse::AnnounceLook, {0, 0, 0}},
    {KeyUse::Intercom, {0, 0, 2, '2', '3'}},
    {KeyUse::IntercomLook, {0, 0, 0}},
    {KeyUse::Chef, {0, 0, 2, '2', '4'}},
    {KeyUse::Sec, {0, 0, 2, '2', '5'}},
    {KeyUse::DialFilter, {0, 0, 0}},
    {KeyUse::Aws, {5, 3, 3, '7', '8', '9'}},
    {KeyUse::DirectCall, {0, 0, 0}},
    {KeyUse::VMail, {6, 0, 4, '1', '3', '5', '7'}},
    {KeyUse::Macro, kFilledMacroTail},
    {KeyUse::Headset, {0, 0, 0}},
    {KeyUse::AutoAnswer, {7, 2, 0}},
    {KeyUse::AbVoicebox, {0, 0, 4, 0x21, 0xDE, 0x25, 0xFF}},
    {KeyUse::User, {8, 0, 0}},
    {KeyUse::Bale, {9, 0, 0}},
    {KeyUse::StatusInfo, {2, 0, 0}},
    {KeyUse::AwsSec, {0, 0, 0}},
    {KeyUse::Connection, {0, 0, 0}},
    {KeyUse::PendingCallback, {0, 0, 2, '2', '6'}},
};

class KeyRecordTest : public ::testing::Test {
protected:
    PropsGuard m_props;
    TraceCapture m_trace;
};

// Data blocks of every key use, both classes, without key names.
TEST_F(KeyRecordTest, DataBlockPerKeyUse) {
    // Without key names the block ends with the use data.
    Props().m_bKeyNames = 0;
    for (const UseBlock& use : kUseBlocks) {
        auto key = FilledKey<CData_Key>(5, use.keyUse);
        const auto byte = static_cast<std::uint8_t>(use.keyUse);
        // The key block has three head bytes, the third holding index 5; the module block has
        // four, with index 44 shown as 0x02, 0x02.
        EXPECT_EQ(Block(key, DataDir::ToBlock), Join({0x80, 0x01, 0x05, byte}, use.tail))
            << use.keyUse;
        auto module = FilledKey<CData_KeyKM2>(44, use.keyUse);
        EXPECT_EQ(Block(module, DataDir::ToBlock), Join({0x90, 0x01, 0x02, 0x02, byte}, use.tail))
            << use.keyUse;
    }
}

// The received block gives the same fields: sending the copy again gives the same bytes.
TEST_F(KeyRecordTest, DataBlockReadBackPerKeyUse) {
    // Reading a block and sending the record again must give every byte back, names included, so
    // each field carried in the block survives reception.
    for (int names : {0, 1}) {
        Props().m_bKeyNames = names;
        for (const UseBlock& use : kUseBlocks) {
            auto sent = FilledKey<CData_Key>(5, use.keyUse);
            const Bytes block = Block(sent, DataDir::ToBlock);
            CData_Key received;
            received.SetIndex(5);
            EXPECT_EQ(Receive(received, block), static_cast<int>(block.size())) << use.keyUse;
            EXPECT_EQ(Block(received, DataDir::ToBlock), block) << use.keyUse;

            auto sentModule = FilledKey<CData_KeyKM2>(125, use.keyUse);
            const Bytes moduleBlock = Block(sentModule, DataDir::ToBlock);
            CData_KeyKM2 receivedModule;
            receivedModule.SetIndex(125);
            EXPECT_EQ(Receive(receivedModule, moduleBlock), static_cast<int>(moduleBlock.size()));
            EXPECT_EQ(Block(receivedModule, DataDir::ToBlock), moduleBlock) << use.keyUse;
        }
    }
}

// The name follows the use data as a length byte and the characters converted by
// CData_CharSet::PcToPhone; the expected bytes convert the same three characters, so the test does
// not depend on the code the umlaut takes.
TEST_F(KeyRecordTest, KeyNamesFollowInPhoneCharacterSet) {
    Props().m_bKeyNames = 1;
    auto key = FilledKey<CData_Key>(3, KeyUse::Dial);
    key.m_nDialKeyUse = 2;
    key.m_strDialKeyMsn = "0301234";
    key.m_strKeyName = "B\xC4r";
    Bytes name = {'B', 0xC4, 'r'};
    CData_CharSet::PcToPhone(name.data(), name.size(), 1);
    EXPECT_EQ(Block(key, DataDir::ToBlock), Join({0x80, 0x01, 0x03, 0x01, 0x02, 0x00, 0x07, '0',
                                                  '3', '0', '1', '2', '3', '4', 0x03},
                                                 name));

    // A MACRO key sends its macro text as its name.
    auto macro = FilledKey<CData_KeyKM2>(0, KeyUse::Macro);
    // The macro key sends 3 and "Mac", its macro text, where other keys send their name "Abc".
    EXPECT_EQ(Block(macro, DataDir::ToBlock),
              Join(Join({0x90, 0x01, 0x01, 0x00, 18}, kFilledMacroTail), {3, 'M', 'a', 'c'}));
}

// Port 12 goes out as 0x12 and B channel 2 as 0x02, where other editions send the channel; reading
// fills port and B channel and leaves ExtKeyChannel at 0x11.
TEST_F(KeyRecordTest, MartixExtensionKeyInBcd) {
    Props().m_bOemMartix = 1;
    auto key = FilledKey<CData_Key>(0, KeyUse::Ext);
    EXPECT_EQ(Block(key, DataDir::ToBlock), Bytes({0x80, 0x01, 0x00, 0x03, 0x12, 0x02, 0x00}));

    CData_Key received;
    EXPECT_EQ(Receive(received, {0x80, 0x01, 0x00, 0x03, 0x12, 0x02, 0x00}), 7);
    EXPECT_EQ(received.m_nMartixPort, 12);
    EXPECT_EQ(received.m_nMartixBChannel, 2);
    EXPECT_EQ(received.m_nExtKeyChannel, 0x11);
}

// For the codes 0 and 28 sending stops after the use byte; reading keeps the code, leaves the
// trailing 9, 9 unread and returns 4.
TEST_F(KeyRecordTest, UnknownKeyUseEndsBlockAfterUse) {
    for (int code : {0, 28}) {
        auto key = FilledKey<CData_Key>(1, code);
        EXPECT_EQ(Block(key, DataDir::ToBlock), Bytes({0x80, 0x01, 0x01, std::uint8_t(code)}));
        CData_Key received;
        received.SetIndex(1);
        EXPECT_EQ(Receive(received, {0x80, 0x01, 0x01, std::uint8_t(code), 9, 9}), 4);
        EXPECT_EQ(received.m_nKeyUse, code);
    }
}

// A request carries only the head and the index, and the acknowledge block is two zero bytes; the
// section name shows 61 as 0000003D and 125 as 0000007D.
TEST_F(KeyRecordTest, RequestBlocksAndNames) {
    CData_Key key;
    key.SetIndex(61);
    EXPECT_EQ(key.GetName(), "Key_0000003D");
    EXPECT_EQ(Block(key, DataDir::Request), Bytes({0x80, 0x00, 61}));
    CData_KeyKM2 module;
    EXPECT_EQ(module.GetName(), "KeyKM2_00000000");
    module.SetIndex(125);
    EXPECT_EQ(module.GetName(), "KeyKM2_0000007D");
    EXPECT_EQ(Block(module, DataDir::Request), Bytes({0x90, 0x00, 3, 41}));
    EXPECT_EQ(Block(module, DataDir::Acknowledge), Bytes({0x00, 0x00}));
}

TEST_F(KeyRecordTest, ForeignHeadsRefusedUnchanged) {
    struct Refused {
        CData* record;
        Bytes block;
    };
    CData_Key key;
    key.SetIndex(5);
    CData_KeyKM2 module;
    module.SetIndex(43);
    // Each case differs from the expected head in one byte, the first, the second or an index
    // byte; the record must return 0 and still equal the copy taken before.
    const Refused cases[] = {
        {&key, {0x81, 0x01, 0x05, 0x02}},          {&key, {0x80, 0x00, 0x05, 0x02}},
        {&key, {0x80, 0x01, 0x06, 0x02}},          {&key, {0x90, 0x01, 0x05, 0x02}},
        {&module, {0x90, 0x01, 0x02, 0x02, 0x02}}, {&module, {0x90, 0x01, 0x01, 0x01, 0x02}},
        {&module, {0x90, 0x00, 0x02, 0x01, 0x02}}, {&module, {0x80, 0x01, 0x02, 0x01, 0x02}},
    };
    for (const Refused& c : cases) {
        const auto before = c.record->NewDeepCopy();
        EXPECT_EQ(Receive(*c.record, c.block), 0);
        EXPECT_TRUE(*before == *c.record);
    }
}

TEST_F(KeyRecordTest, ReceivedValuesBounded) {
    Props().m_bKeyNames = 0;
    CData_Key key;
    key.SetIndex(2);
    // DIAL kind outside 1 to 3 becomes 1.
    EXPECT_EQ(Receive(key, {0x80, 0x01, 0x02, 0x01, 0x07, 0x00, 0x01, '5'}), 8);
    EXPECT_EQ(key.m_nDialKeyUse, 1);
    // A LINE number of 6 keeps 4 digits and reads only those.
    EXPECT_EQ(Receive(key, {0x80, 0x01, 0x02, 0x02, 0, 0, 6, '1', '2', '3', '4', '5', '6'}), 11);
    EXPECT_EQ(key.m_strLineKeyMsn, "1234");
    // A use without text skips its length byte unread.
    EXPECT_EQ(Receive(key, {0x80, 0x01, 0x02, 0x05, 0, 0, 3, 'x', 'y', 'z'}), 7);
}

// Names are cut to 20 characters for a panel key and 10 for a module key, and the count returned
// covers only the kept ones: 8 + 20 = 28 and 9 + 10 = 19.
TEST_F(KeyRecordTest, ReceivedNamesLimitedPerClass) {
    Props().m_bKeyNames = 1;
    Bytes name(25, 'n');
    CData_Key key;
    EXPECT_EQ(Receive(key, Join({0x80, 0x01, 0x00, 0x05, 0, 0, 0, 25}, name)), 28);
    EXPECT_EQ(key.m_strKeyName, std::string(20, 'n'));

    CData_KeyKM2 module;
    EXPECT_EQ(Receive(module, Join({0x90, 0x01, 0x01, 0x00, 0x05, 0, 0, 0, 25}, name)), 19);
    EXPECT_EQ(module.m_strKeyName, std::string(10, 'n'));

    // A MACRO key's name is its macro text; the module key also keeps it as its name.
    const Bytes macro = {0, 0, 1, 0x55, 4, 'M', 'a', 'c', 'r'};
    CData_Key macroKey;
    macroKey.m_strKeyName = "Old";
    // The returned counts are the head and the nine macro bytes: 4 + 9 = 13, and 5 + 9 = 14 for
    // the module key.
    EXPECT_EQ(Receive(macroKey, Join({0x80, 0x01, 0x00, 18}, macro)), 13);
    EXPECT_EQ(macroKey.m_strMacroText, "Macr");
    EXPECT_EQ(macroKey.m_strKeyName, "Old");
    EXPECT_EQ(Receive(module, Join({0x90, 0x01, 0x01, 0x00, 18}, macro)), 14);
    EXPECT_EQ(module.m_strMacroText, "Macr");
    EXPECT_EQ(module.m_strKeyName, "Macr");
}

TEST_F(KeyRecordTest, ReceivedMacroKeepsSurplusButSendsThirteen) {
    Props().m_bKeyNames = 0;
    Bytes code(20);
    for (std::size_t i = 0; i < code.size(); ++i)
        code[i] = static_cast<std::uint8_t>(0x10 + i);
    CData_Key key;
    // Of 20 code bytes the first 13 fill m_macroData and the other 7 go to m_macroSurplus; the
    // count is 7 + 20 = 27, and sending again gives length 13 without the surplus.
    EXPECT_EQ(Receive(key, Join({0x80, 0x01, 0x00, 18, 0, 0, 20}, code)), 27);
    EXPECT_EQ(Bytes(key.m_macroData.begin(), key.m_macroData.end()),
              Bytes(code.begin(), code.begin() + 13));
    EXPECT_EQ(key.m_macroSurplus, Bytes(code.begin() + 13, code.end()));
    EXPECT_EQ(Block(key, DataDir::ToBlock),
              Join({0x80, 0x01, 0x00, 18, 0, 0, 13}, Bytes(code.begin(), code.begin() + 13)));

    // A shorter code leaves the rest free (0xFF); a longer one is read up to 26 bytes.
    EXPECT_EQ(Receive(key, {0x80, 0x01, 0x00, 18, 0, 0, 1, 0x55}), 8);
    EXPECT_EQ(key.m_macroData[1], 0xFF);
    EXPECT_TRUE(key.m_macroSurplus.empty());
    // Of 30 announced bytes 26 are read, 7 + 26 = 33, so 13 go into the code, 13 into the surplus
    // and 4 stay unread.
    EXPECT_EQ(Receive(key, Join({0x80, 0x01, 0x00, 18, 0, 0, 30}, Bytes(30, 0x77))), 33);
    EXPECT_EQ(key.m_macroSurplus.size(), 13u);
}

TEST_F(KeyRecordTest, ReceivedLineAbVoicebox) {
    Props().m_bKeyNames = 0;
    CData_Key key;
    // The four packed bytes unpack to "21/T5", which is split at the slash into line and voicebox
    // part.
    EXPECT_EQ(Receive(key, {0x80, 0x01, 0x00, 21, 0, 0, 4, 0x21, 0xDE, 0x25, 0xFF}), 11);
    EXPECT_EQ(key.m_strLineAbVoicebox, "21/T5");
    EXPECT_EQ(key.m_strLineAbLinePart, "21");
    EXPECT_EQ(key.m_strLineAbVoiceboxPart, "T5");

    // Beyond the 14-byte area: the surplus is read over, never stored.
    EXPECT_EQ(Receive(key, Join({0x80, 0x01, 0x00, 21, 0, 0, 20}, Bytes(20, 0x99))), 27);
    EXPECT_EQ(key.m_strLineAbVoicebox, std::string(28, '9'));
    EXPECT_TRUE(m_trace.Contains("CData_Key: MoveBlock() LineAbVoicebox longer than its area"));
}

TEST_F(KeyRecordTest, SentLineAbVoiceboxNeverOverflowsArea) {
    Props().m_bKeyNames = 0;
    auto key = FilledKey<CData_Key>(0, KeyUse::AbVoicebox);
    // Thirty digits would take 15 bytes, so the block carries the area's 14, each 0x11, and traces
    // the cut.
    key.SetLineAbVoicebox(std::string(30, '1'));
    const Bytes block = Block(key, DataDir::ToBlock);
    EXPECT_EQ(block, Join({0x80, 0x01, 0x00, 21, 0, 0, 14}, Bytes(14, 0x11)));
    EXPECT_TRUE(m_trace.Contains("CData_Key: MoveBlock() LineAbVoicebox too long, cut: "));
    key.SetLineAbVoicebox("12x");
    Block(key, DataDir::ToBlock);
    // The 'x' has no code, which sending traces with the whole text.
    EXPECT_TRUE(m_trace.Contains("CData_Key: MoveBlock() LineAbVoicebox invalid char: 12x"));
}

TEST_F(KeyRecordTest, OverlongTextsCutToBlock) {
    Props().m_bKeyNames = 1;
    auto key = FilledKey<CData_Key>(0, KeyUse::Dial);
    key.m_strDialKeyMsn.assign(300, '1');
    key.m_strKeyName.assign(300, 'n');
    const Bytes block = Block(key, DataDir::ToBlock);
    // Each text is cut to 100 characters: 4 head bytes, the two value bytes and length, 100
    // digits, the name length byte and 100 name characters.
    EXPECT_EQ(block.size(), 4u + 3u + 100u + 1u + 100u);
    EXPECT_TRUE(m_trace.Contains("CData_Key: MoveBlock() text too long, cut"));
}

// The voice-mail PIN is a secret: the list column and printed labels only say that there is one.
TEST_F(KeyRecordTest, VoiceMailPinIsMaskedInTheList) {
    auto key = FilledKey<CData_Key>(0, KeyUse::VMail);
    key.m_strVMailPin = "8642";
    EXPECT_EQ(key.GetInfo(2), "****");
    key.m_strVMailPin.clear();
    // An empty PIN gives an empty column, and other uses show their numbers as they are.
    EXPECT_EQ(key.GetInfo(2), "");
    key.m_nKeyUse = KeyUse::Dial;
    key.m_strDialKeyMsn = "0301";
    EXPECT_EQ(key.GetInfo(2), "0301");
}

} // namespace
