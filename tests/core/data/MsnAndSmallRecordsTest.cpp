/*
 * Checks the MSN parameter record in data blocks, document sections and list texts, then the
 * smaller records: tone, the command records PIN reset, service and firmware update, and the
 * look-up of MSN records through an installed function. Which optional fields an MSN block carries
 * depends on two capability flags that SetCapabilities sets before a record is built, so
 * kMsnVariants gives the expected block for all four combinations and both the sending and the
 * reading tests walk that table. Blocks are built in a buffer pre-filled with 0xEE. The
 * MsnParaInfo fixture sets the telephone type through a bare ProgramScope, since the list texts
 * and the limit sent both follow it.
 */
#include "ProgramScope.h"
#include "PropsGuard.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_FirmwareUpdate.h"
#include "data/CData_MsnPara.h"
#include "data/CData_PinReset.h"
#include "data/CData_Service.h"
#include "data/CData_Tone.h"
#include "data/DocumentMsnRecords.h"
#include "data/PabxLinkSettings.h"
#include "phonetype/PhoneTypeCode.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Narrows each value to one byte, so a table can mix characters and numbers such as 0x81 without
// casts.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int value : values)
        out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// A block buffer filled with a marker, so that bytes written beyond the result show up.
struct Block {
    std::array<std::uint8_t, CData::kBlockSize> data{};
    Block() { data.fill(0xEE); }
    // Copies the content to the front; the remaining bytes keep the 0xEE marker.
    explicit Block(const Bytes& content) : Block() {
        std::copy(content.begin(), content.end(), data.begin());
    }
    std::uint8_t* get() { return data.data(); }
    Bytes First(int length) const { return Bytes(data.begin(), data.begin() + length); }
};

// Builds a block with direction dataDir and returns the bytes written.
Bytes Build(CData& record, int dataDir) {
    // The length must not be negative before it selects the bytes returned.
    Block block;
    const int length = record.MoveBlock(dataDir, block.get(), 0);
    EXPECT_GE(length, 0);
    return block.First(length);
}

// The two flags decide whether the internal ringing pair and the deflection fields appear in the
// MSN block.
void SetCapabilities(bool msnIntern, bool msnDeflection) {
    Props().m_bMsnIntern = msnIntern ? 1 : 0;
    Props().m_bMsnDeflection = msnDeflection ? 1 : 0;
}

// MSN record 2 with every field away from its default.
CData_MsnPara FilledMsn() {
    CData_MsnPara msn;
    msn.SetIndex(2);
    msn.m_nLoud = 4;
    msn.m_nMelody = 7;
    msn.m_nLoudIntern = 5;
    msn.m_nMelodyIntern = 9;
    // 258 is sent as 0x00, 0x00, 0x01, 0x02: four bytes, high byte first.
    msn.m_nPayCounter = 258;
    msn.m_strMsn = "12345";
    msn.m_strTxt = "B\xFCro"; // u-umlaut: telephone code 0x81
    msn.m_strMsnAws = "0800";
    msn.m_strCallDelectionNo = "99";
    // 300 is sent as the last two bytes 0x01, 0x2C.
    msn.m_nTaxLimit = 300;
    return msn;
}

class MsnParaRecord : public ::testing::Test {
protected:
    PropsGuard props;
};

struct MsnVariant {
    const char* name;
    bool msnIntern;
    bool msnDeflection;
    Bytes block;
};

// After the head with index 2 come melody 7 and loudness 4, with msnIntern melody 9 and loudness 5
// for internal ringing, then the four counter bytes and the texts, each behind its length byte,
// and with msnDeflection the number "99" and the limit.
const MsnVariant kMsnVariants[] = {
    {"plain", false, false,
     bytes({0x60, 0x01, 0x02, 7,   4,    0x00, 0x00, 0x01, 0x02, 5,   '1', '2', '3',
            '4',  '5',  4,    'B', 0x81, 'r',  'o',  4,    '0',  '8', '0', '0'})},
    {"internal ringing", true, false,
     bytes({0x60, 0x01, 0x02, 7, 4,   9,    5,   0x00, 0x00, 0x01, 0x02, 5,   '1', '2',
            '3',  '4',  '5',  4, 'B', 0x81, 'r', 'o',  4,    '0',  '8',  '0', '0'})},
    {"deflection", false, true,
     bytes({0x60, 0x01, 0x02, 7,   4, 0x00, 0x00, 0x01, 0x02, 5, '1', '2', '3',  '4',  '5', 4,
            'B',  0x81, 'r',  'o', 4, '0',  '8',  '0',  '0',  2, '9', '9', 0x02, 0x01, 0x2C})},
    {"both", true, true, bytes({0x60, 0x01, 0x02, 7,   4,   9,   5,   0x00, 0x00, 0x01, 0x02,
                                5,    '1',  '2',  '3', '4', '5', 4,   'B',  0x81, 'r',  'o',
                                4,    '0',  '8',  '0', '0', 2,   '9', '9',  0x02, 0x01, 0x2C})},
};

TEST_F(MsnParaRecord, DataBlockPerCapability) {
    for (const MsnVariant& variant : kMsnVariants) {
        SCOPED_TRACE(variant.name);
        SetCapabilities(variant.msnIntern, variant.msnDeflection);
        CData_MsnPara msn = FilledMsn();
        EXPECT_EQ(Build(msn, DataDir::ToBlock), variant.block);
    }
}

// Reading back each variant's block must take every byte and give the filled record again.
TEST_F(MsnParaRecord, ReadsItsOwnBlockBackPerCapability) {
    for (const MsnVariant& variant : kMsnVariants) {
        SCOPED_TRACE(variant.name);
        SetCapabilities(variant.msnIntern, variant.msnDeflection);
        CData_MsnPara expected = FilledMsn();
        CData_MsnPara read;
        read.SetIndex(2);
        Block block(variant.block);
        EXPECT_EQ(read.MoveBlock(DataDir::FromBlock, block.get(), 0),
                  static_cast<int>(variant.block.size()));
        // Fields a variant does not carry keep their defaults.
        if (!variant.msnIntern) {
            expected.m_nLoudIntern = 3;
            expected.m_nMelodyIntern = 0;
        }
        if (!variant.msnDeflection) {
            expected.m_strCallDelectionNo.clear();
            expected.m_nTaxLimit = 0;
        }
        EXPECT_TRUE(read == expected);
    }
}

TEST_F(MsnParaRecord, RequestBlockCarriesTheIndex) {
    CData_MsnPara msn;
    msn.SetIndex(9);
    // A request carries the head and index 9 only.
    EXPECT_EQ(Build(msn, DataDir::Request), bytes({0x60, 0x00, 0x09}));
}

TEST_F(MsnParaRecord, RefusesForeignHeads) {
    // Each head differs in one byte from what record 2 expects, the first, the direction or the
    // index; the record returns 0 and stays as filled.
    const Bytes heads[] = {bytes({0x61, 0x01, 0x02}), bytes({0x60, 0x00, 0x02}),
                           bytes({0x60, 0x01, 0x03})};
    for (const Bytes& head : heads) {
        CData_MsnPara msn = FilledMsn();
        Block block(head);
        EXPECT_EQ(msn.MoveBlock(DataDir::FromBlock, block.get(), 0), 0);
        EXPECT_TRUE(msn == FilledMsn());
    }
}

TEST_F(MsnParaRecord, ReceivedTextTakesAtMostItsLimitAndMovesOnByThat) {
    SetCapabilities(false, true);
    // Txt announces 12 characters: 8 are taken and the next field starts behind them.
    Bytes content = bytes({0x60, 0x01, 0x00, 0, 3, 0, 0, 0, 0, 0});
    content.insert(content.end(), {12, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'});
    content.insert(content.end(), {3, '1', '2', '3', 1, '5', 0x02, 0x00, 0x0A});
    CData_MsnPara msn;
    Block block(content);
    // Only the 8 kept characters are passed over, so the count ends exactly at the content's 28
    // bytes.
    EXPECT_EQ(msn.MoveBlock(DataDir::FromBlock, block.get(), 0), static_cast<int>(content.size()));
    EXPECT_EQ(msn.m_strTxt, "ABCDEFGH");
    EXPECT_EQ(msn.m_strMsnAws, "123");
    EXPECT_EQ(msn.m_strCallDelectionNo, "5");
    EXPECT_EQ(msn.m_nTaxLimit, 10);
}

// The surplus characters are read as the following fields, so the count read differs from the
// block's length and the transfer takes the block as unreadable.
TEST_F(MsnParaRecord, OverlongReceivedNumberIsCutAndTheCountDiffers) {
    SetCapabilities(false, false);
    Bytes content = bytes({0x60, 0x01, 0x00, 0, 3, 0, 0, 0, 0, 30});
    content.insert(content.end(), 30, '7');
    content.insert(content.end(), {0, 0});
    CData_MsnPara msn;
    Block block(content);
    EXPECT_NE(msn.MoveBlock(DataDir::FromBlock, block.get(), 0), static_cast<int>(content.size()));
    // 26 sevens are kept, the limit also applied to MsnAws and the firmware service number.
    EXPECT_EQ(msn.m_strMsn, std::string(26, '7'));
}

TEST_F(MsnParaRecord, TextLongerThanItsFieldIsCutInTheBlock) {
    SetCapabilities(false, false);
    CData_MsnPara msn;
    msn.m_strMsn = std::string(40, '1');
    msn.m_strTxt = "ABCDEFGHIJ";
    const Bytes block = Build(msn, DataDir::ToBlock);
    // 3 head bytes, 2 for loudness and melody, 4 for the counter, 1 + 26 for the Msn cut from 40,
    // 1 + 8 for the Txt cut from 10, and 1 for the empty MsnAws; hence the Msn length at byte 9
    // and the Txt length at byte 36.
    ASSERT_EQ(block.size(), 3u + 2 + 4 + 27 + 9 + 1);
    EXPECT_EQ(block[9], 26);
    EXPECT_EQ(block[36], 8);
}

TEST_F(MsnParaRecord, DocumentKeysInOrder) {
    SetCapabilities(true, false);
    CData_MsnPara msn = FilledMsn();
    TempDocument document;
    // The keys come in a fixed order, the internal pair because msnIntern is on and
    // CallDelectionNo and TaxLimit even with deflection off; the text stays in PC characters,
    // unlike the block's 0x81.
    EXPECT_EQ(document.Write(msn), "\r\n[MsnPara_00000002]\r\n"
                                   "Loud=4\r\nMelody=7\r\nLoudIntern=5\r\nMelodyIntern=9\r\n"
                                   "PayCounter=258\r\nMsn=12345\r\nTxt=B\xFCro\r\n"
                                   "MsnAws=0800\r\nCallDelectionNo=99\r\nTaxLimit=300\r\n");
}

TEST_F(MsnParaRecord, DocumentRoundTripPerCapability) {
    for (const MsnVariant& variant : kMsnVariants) {
        SCOPED_TRACE(variant.name);
        SetCapabilities(variant.msnIntern, variant.msnDeflection);
        CData_MsnPara written = FilledMsn();
        TempDocument document;
        const std::string text = document.Write(written);
        CData_MsnPara read;
        read.SetIndex(2);
        EXPECT_EQ(document.Read(read, text), 1);
        // Without msnIntern the internal keys are neither written nor read, so the read record
        // keeps its defaults; they are copied over before comparing.
        if (!variant.msnIntern) {
            read.m_nLoudIntern = written.m_nLoudIntern;
            read.m_nMelodyIntern = written.m_nMelodyIntern;
        }
        // Deflection number and limit stay in the document without the capability.
        EXPECT_TRUE(read == written);
    }
}

// Even keys present in the document are ignored without the capability, and writing leaves out
// every key containing "Intern".
TEST_F(MsnParaRecord, InternalRingingKeysIgnoredWithoutTheCapability) {
    SetCapabilities(false, false);
    CData_MsnPara msn;
    msn.m_nLoudIntern = 6;
    msn.m_nMelodyIntern = 11;
    TempDocument document;
    document.Read(msn, "[MsnPara_00000000]\r\nLoudIntern=1\r\nMelodyIntern=2\r\n");
    EXPECT_EQ(msn.m_nLoudIntern, 6);
    EXPECT_EQ(msn.m_nMelodyIntern, 11);
    const std::string text = document.Write(msn);
    EXPECT_EQ(text.find("Intern"), std::string::npos);
}

// A document without the record's own section resets it to a new record with the same index 2, and
// Read still returns 1.
TEST_F(MsnParaRecord, MissingSectionGivesDefaults) {
    SetCapabilities(true, true);
    CData_MsnPara msn = FilledMsn();
    TempDocument document;
    EXPECT_EQ(document.Read(msn, "[Other_00000000]\r\nLoud=1\r\n"), 1);
    CData_MsnPara fresh;
    fresh.SetIndex(2);
    EXPECT_TRUE(msn == fresh);
}

// One refused document value: the key and its text, a getter turning the field into text, the
// value expected afterwards and the trace expected.
struct BadValue {
    const char* key;
    const char* text;
    std::function<std::string(const CData_MsnPara&)> field;
    const char* expected;
    const char* message;
};

TEST_F(MsnParaRecord, BadDocumentValuesTakeSubstitutes) {
    SetCapabilities(true, true);
    // Makes a getter from a pointer to member, so numeric and text fields compare as strings in
    // one table.
    const auto number = [](auto member) {
        return [member](const CData_MsnPara& msn) { return std::to_string(msn.*member); };
    };
    const auto text = [](auto member) {
        return [member](const CData_MsnPara& msn) { return msn.*member; };
    };
    // Numbers out of range become 0; texts lose invalid characters, 12a34 giving 1234, or are cut
    // to their length, 26 for MsnAws and 8 for Txt.
    const BadValue cases[] = {
        {"Loud", "7", number(&CData_MsnPara::m_nLoud), "0", "StrToLoud() Invalid range!"},
        {"LoudIntern", "-1", number(&CData_MsnPara::m_nLoudIntern), "0",
         "StrToLoud() Invalid range!"},
        {"Melody", "20", number(&CData_MsnPara::m_nMelody), "0", "StrToMelody() Invalid range!"},
        {"MelodyIntern", "99", number(&CData_MsnPara::m_nMelodyIntern), "0",
         "StrToMelody() Invalid range!"},
        {"TaxLimit", "10000", number(&CData_MsnPara::m_nTaxLimit), "0",
         "StrToTaxLimit() Invalid range!"},
        {"Msn", "12a34", text(&CData_MsnPara::m_strMsn), "1234", "StrToMsnStr() Invalid char!"},
        {"MsnAws", "123456789012345678901234567890", text(&CData_MsnPara::m_strMsnAws),
         "12345678901234567890123456", "StrToMsnExt() Invalid length!"},
        {"CallDelectionNo", "5x", text(&CData_MsnPara::m_strCallDelectionNo), "5",
         "StrToMsnStr() Invalid char!"},
        {"Txt", "Reception", text(&CData_MsnPara::m_strTxt), "Receptio",
         "StrToTxt() Invalid length!"},
    };
    for (const BadValue& bad : cases) {
        SCOPED_TRACE(bad.key);
        CData_MsnPara msn;
        // Capture and document are new for each case, so a trace from one case cannot satisfy the
        // next.
        TraceCapture trace;
        TempDocument document;
        document.Read(msn,
                      std::string("[MsnPara_00000000]\r\n") + bad.key + "=" + bad.text + "\r\n");
        EXPECT_EQ(bad.field(msn), bad.expected);
        EXPECT_TRUE(trace.Contains(bad.message));
    }
}

TEST_F(MsnParaRecord, CrescendoLoudnessAndFullCounterRange) {
    SetCapabilities(false, false);
    Props().m_bLoud7 = 1;
    CData_MsnPara msn;
    TempDocument document;
    // With m_bLoud7 set, loudness 7 is taken; PayCounter=-1 wraps to 4294967295 and is written
    // back as -1, so the full unsigned range survives a round trip.
    document.Read(msn, "[MsnPara_00000000]\r\nLoud=7\r\nPayCounter=-1\r\n");
    EXPECT_EQ(msn.m_nLoud, 7);
    EXPECT_EQ(msn.m_nPayCounter, 4294967295u);
    EXPECT_NE(document.Write(msn).find("PayCounter=-1\r\n"), std::string::npos);
}

// Writing checks members as well: loudness 8 and limit -5 are written as 0, and the members are
// set to 0.
TEST_F(MsnParaRecord, WritingRepairsOutOfRangeMembers) {
    SetCapabilities(false, false);
    CData_MsnPara msn;
    msn.m_nLoud = 8;
    msn.m_nTaxLimit = -5;
    TempDocument document;
    const std::string text = document.Write(msn);
    EXPECT_NE(text.find("Loud=0\r\n"), std::string::npos);
    EXPECT_NE(text.find("TaxLimit=0\r\n"), std::string::npos);
    EXPECT_EQ(msn.m_nLoud, 0);
    EXPECT_EQ(msn.m_nTaxLimit, 0);
}

TEST_F(MsnParaRecord, EveryFieldTakesPartInEquality) {
    // Each change of a new record, the index included, must make it unequal; a record of another
    // class compares unequal through the base reference.
    const std::function<void(CData_MsnPara&)> changes[] = {
        [](CData_MsnPara& m) { m.m_nLoud = 1; },
        [](CData_MsnPara& m) { m.m_nMelody = 1; },
        [](CData_MsnPara& m) { m.m_nLoudIntern = 1; },
        [](CData_MsnPara& m) { m.m_nMelodyIntern = 1; },
        [](CData_MsnPara& m) { m.m_nPayCounter = 1; },
        [](CData_MsnPara& m) { m.m_strMsn = "1"; },
        [](CData_MsnPara& m) { m.m_strTxt = "a"; },
        [](CData_MsnPara& m) { m.m_strMsnAws = "1"; },
        [](CData_MsnPara& m) { m.m_strCallDelectionNo = "1"; },
        [](CData_MsnPara& m) { m.m_nTaxLimit = 1; },
        [](CData_MsnPara& m) { m.SetIndex(1); },
    };
    for (const auto& change : changes) {
        CData_MsnPara changed;
        change(changed);
        EXPECT_FALSE(changed == CData_MsnPara());
        EXPECT_TRUE(changed != CData_MsnPara());
    }
    const CData_Tone tone;
    EXPECT_FALSE(CData_MsnPara() == static_cast<const CData&>(tone));
}

// Strings of the edition and the telephone type of the document, for the list texts.
class MsnParaInfo : public MsnParaRecord {
protected:
    class Strings : public StringSource {
    public:
        std::string LoadString(unsigned id) const override {
            // Only the no-limit id gives a text; every other id gives an empty one.
            return id == IDS_STR_MSNPARA_NOLIMIT ? "none" : "";
        }
    };

    void SetUp() override { program.UseStrings(strings); }

    // The records read the telephone type from the program-wide properties.
    Strings strings;
    // strings is declared before program, so it is built first and destroyed after the scope that
    // uses it.
    ProgramScope program{ProgramScope::Bare{}};
    CTF10CfApp& app = program.App();
};

TEST_F(MsnParaInfo, ListTexts) {
    app.DerivatToProperties(kPhoneTX22, 4000);
    const CData_MsnPara msn = FilledMsn();
    // With TX22 column 0 shows index 2 as 3, the melodies show one higher than stored (7 as 8, 9
    // as 10), and the counter is right-aligned.
    const char* expected[] = {"3",          "12345", "B\xFCro", "4",  "8",   "0800",
                              "       258", "5",     "10",      "99", "300", "Inf 11"};
    for (int which = 0; which < 12; ++which)
        EXPECT_EQ(msn.GetInfo(which), expected[which]) << which;
}

TEST_F(MsnParaInfo, LargeChargeCounterStaysPositive) {
    CData_MsnPara msn;
    msn.m_nPayCounter = 4294967295u;
    // The counter column prints the largest value unsigned, not negative.
    EXPECT_EQ(msn.GetInfo(6), " 4294967295");
}

TEST_F(MsnParaInfo, NoLimitText) {
    struct Case {
        int phoneType;
        int limit;
        const char* text;
        int limitAfter;
    };
    // TX22 shows a limit of 0 as the no-limit text and other limits as numbers; TX08 and TX08U
    // show the no-limit text for 300, and GetInfo leaves m_nTaxLimit as it was.
    const Case cases[] = {
        {kPhoneTX22, 0, "none", 0},
        {kPhoneTX22, 9999, "9999", 9999},
        {kPhoneTX08, 300, "none", 300},
        {kPhoneTX08U, 300, "none", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phoneType);
        app.DerivatToProperties(c.phoneType, 4000);
        CData_MsnPara msn;
        msn.m_nTaxLimit = c.limit;
        EXPECT_EQ(msn.GetInfo(10), c.text);
        EXPECT_EQ(msn.m_nTaxLimit, c.limitAfter);
    }
}

// A telephone without charge limits is sent no limit; the record keeps the user's value.
TEST_F(MsnParaInfo, NoLimitIsSentToATX08) {
    for (const int phoneType : {kPhoneTX08, kPhoneTX22}) {
        SCOPED_TRACE(phoneType);
        app.DerivatToProperties(phoneType, 4000);
        Props().m_bMsnDeflection = 1;
        CData_MsnPara msn;
        msn.m_nTaxLimit = 300;
        std::uint8_t block[CData::kBlockSize] = {};
        const int length = msn.MoveBlock(DataDir::ToBlock, block, 0);
        ASSERT_GT(length, 2);
        // The limit is the last two bytes, high byte first.
        const int sent = block[length - 2] << 8 | block[length - 1];
        EXPECT_EQ(sent, phoneType == kPhoneTX08 ? 0 : 300);
        EXPECT_EQ(msn.m_nTaxLimit, 300);
    }
}

// Null before a look-up is installed, after it is removed with nullptr, and for 10 and -1; for 0
// and 9 the installed function's pointer is returned.
TEST(DocumentMsnRecords, LookUpThroughTheInstalledDataSet) {
    std::array<CData_MsnPara, CData_MsnPara::kRecordCount> records;
    for (int i = 0; i < CData_MsnPara::kRecordCount; ++i)
        records[i].SetIndex(static_cast<std::uint32_t>(i));
    EXPECT_EQ(DocumentMsnRecord(0), nullptr);
    SetDocumentMsnRecordLookup([&records](int index) { return &records[index]; });
    EXPECT_EQ(DocumentMsnRecord(0), &records[0]);
    EXPECT_EQ(DocumentMsnRecord(9), &records[9]);
    EXPECT_EQ(DocumentMsnRecord(10), nullptr);
    EXPECT_EQ(DocumentMsnRecord(-1), nullptr);
    SetDocumentMsnRecordLookup(nullptr);
    EXPECT_EQ(DocumentMsnRecord(0), nullptr);
}

// Section names are the class name, an underscore and the index in eight upper-case hex digits, so
// 10 gives 0000000A.
TEST(SmallRecords, SectionNames) {
    CData_MsnPara msn;
    CData_Tone tone;
    CData_PinReset pin;
    CData_Service service;
    CData_FirmwareUpdate update;
    EXPECT_EQ(msn.GetName(), "MsnPara_00000000");
    msn.SetIndex(9);
    tone.SetIndex(1);
    pin.SetIndex(2);
    service.SetIndex(3);
    update.SetIndex(10);
    EXPECT_EQ(msn.GetName(), "MsnPara_00000009");
    EXPECT_EQ(tone.GetName(), "Tone_00000001");
    EXPECT_EQ(pin.GetName(), "PinReset_00000002");
    EXPECT_EQ(service.GetName(), "Service_00000003");
    EXPECT_EQ(update.GetName(), "FirmwareUpdate_0000000A");
}

TEST(SmallRecords, DeepCopiesAreEqualAndOfTheirClass) {
    CData_MsnPara msn = FilledMsn();
    CData_Tone tone;
    tone.m_nLoudAnswerMachine = 5;
    CData_PinReset pin;
    pin.m_strPin = "1234";
    CData_Service service;
    service.SetPayCounterReset(1);
    CData_FirmwareUpdate update;
    update.m_strServiceNo = "0800";
    const CData* records[] = {&msn, &tone, &pin, &service, &update};
    // Each deep copy equals its source and none of the other records, so equality also tells the
    // classes apart.
    for (const CData* record : records) {
        const std::unique_ptr<CData> copy = record->NewDeepCopy();
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(*copy == *record);
        EXPECT_EQ(copy->GetName(), record->GetName());
        for (const CData* other : records)
            EXPECT_EQ(*copy == *other, other == record);
    }
    EXPECT_EQ(dynamic_cast<CData_PinReset&>(*pin.NewDeepCopy()).m_strPin, "1234");
    EXPECT_EQ(dynamic_cast<CData_Service&>(*service.NewDeepCopy()).m_nServiceCmd[0], 1);
}

// Command records compare only what the base compares, the index included; pin, service number and
// command do not count.
TEST(SmallRecords, CommandRecordsCompareTheBaseOnly) {
    CData_PinReset pin;
    pin.m_strPin = "0000";
    CData_Service service;
    service.SetPayCounterReset(1);
    CData_FirmwareUpdate update;
    update.m_strServiceNo = "1";
    EXPECT_TRUE(pin == CData_PinReset());
    EXPECT_TRUE(service == CData_Service());
    EXPECT_TRUE(update == CData_FirmwareUpdate());
    CData_Service other;
    other.SetIndex(1);
    EXPECT_FALSE(service == other);
}

TEST(SmallRecords, CommandRecordsAreNeverStored) {
    CData_PinReset pin;
    CData_Service service;
    CData_FirmwareUpdate update;
    CData* records[] = {&pin, &service, &update};
    // MoveFile returns 1, writing gives no text and reading changes nothing, so the PIN keeps its
    // 6381 despite Pin=1.
    for (CData* record : records) {
        TempDocument document;
        EXPECT_EQ(record->MoveFile(1, 0), 1);
        EXPECT_EQ(document.Write(*record), "");
        EXPECT_EQ(document.Read(*record, "[PinReset_00000000]\r\nPin=1\r\n"), 1);
    }
    EXPECT_EQ(pin.m_strPin, "6381");
}

class ToneRecord : public ::testing::Test {
protected:
    PropsGuard props;
};

// A request is the head alone; the data block adds the loudness byte, 1 in a new record, and
// reading takes it from the third byte.
TEST_F(ToneRecord, Blocks) {
    CData_Tone tone;
    EXPECT_EQ(Build(tone, DataDir::Request), bytes({0xA4, 0x00}));
    EXPECT_EQ(Build(tone, DataDir::ToBlock), bytes({0xA4, 0x01, 0x01}));
    Block block(bytes({0xA4, 0x01, 0x05}));
    EXPECT_EQ(tone.MoveBlock(DataDir::FromBlock, block.get(), 0), 3);
    EXPECT_EQ(tone.m_nLoudAnswerMachine, 5);
    EXPECT_EQ(Build(tone, DataDir::Acknowledge), bytes({0x00, 0x00}));
}

TEST_F(ToneRecord, RefusesForeignHeads) {
    for (const Bytes& head : {bytes({0xA5, 0x01, 0x04}), bytes({0xA4, 0x00, 0x04})}) {
        CData_Tone tone;
        Block block(head);
        EXPECT_EQ(tone.MoveBlock(DataDir::FromBlock, block.get(), 0), 0);
        // A refused head leaves a new tone's loudness at 1.
        EXPECT_EQ(tone.m_nLoudAnswerMachine, 1);
    }
}

TEST_F(ToneRecord, Document) {
    CData_Tone tone;
    tone.m_nLoudAnswerMachine = 6;
    TempDocument document;
    const std::string text = document.Write(tone);
    EXPECT_EQ(text, "\r\n[Tone_00000000]\r\nLoudAnswerMachine=6\r\n");
    CData_Tone read;
    EXPECT_EQ(document.Read(read, text), 1);
    EXPECT_TRUE(read == tone);

    struct Case {
        const char* text;
        int loud7;
        int expected;
    };
    // An empty document gives 1 over the preset 4; loudness 7 becomes 0 unless m_bLoud7 is set.
    const Case cases[] = {{"", 0, 1},
                          {"[Tone_00000000]\r\nLoudAnswerMachine=7\r\n", 0, 0},
                          {"[Tone_00000000]\r\nLoudAnswerMachine=7\r\n", 1, 7}};
    for (const Case& c : cases) {
        Props().m_bLoud7 = c.loud7;
        CData_Tone loaded;
        loaded.m_nLoudAnswerMachine = 4;
        document.Read(loaded, c.text);
        EXPECT_EQ(loaded.m_nLoudAnswerMachine, c.expected) << c.text;
    }
}

TEST(PinResetRecord, FactoryPinBlock) {
    CData_PinReset pin;
    // A new record sends length 4, the PIN "6381", then 'P'.
    EXPECT_EQ(Build(pin, DataDir::ToBlock), bytes({0x18, 0x01, 0x04, '6', '3', '8', '1', 'P'}));
}

TEST(CommandRecords, RequestAndReadingWriteNothing) {
    CData_PinReset pin;
    CData_Service service;
    CData* records[] = {&pin, &service};
    for (CData* record : records) {
        // Reading and requesting return 0 and leave every byte of the buffer as it was.
        for (int dataDir : {DataDir::FromBlock, DataDir::Request}) {
            Block block(bytes({0x18, 0x01, 0x04, '1', '2', '3', '4', 'P'}));
            const Block before = block;
            EXPECT_EQ(record->MoveBlock(dataDir, block.get(), 0), 0);
            EXPECT_EQ(block.data, before.data);
        }
        EXPECT_EQ(Build(*record, DataDir::Acknowledge), bytes({0x00, 0x00}));
    }
    EXPECT_EQ(pin.m_strPin, "6381");
}

// Twelve command bytes follow the two head bytes; SetPayCounterReset(1) sets the first of them to
// 1.
TEST(ServiceRecord, ChargeCounterResetBlock) {
    CData_Service service;
    EXPECT_EQ(Build(service, DataDir::ToBlock),
              bytes({0xFF, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    service.SetPayCounterReset(1);
    EXPECT_EQ(Build(service, DataDir::ToBlock),
              bytes({0xFF, 0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

class FirmwareUpdateRecord : public ::testing::Test {
protected:
    // The fixture copies the program-wide PabxLink settings when built and puts them back in its
    // destructor, since the tests change serviceNo there.
    ~FirmwareUpdateRecord() override { PabxLink() = saved; }
    PabxLinkSettings saved = PabxLink();
};

TEST_F(FirmwareUpdateRecord, BlockCarriesTheCurrentServiceNumber) {
    CData_FirmwareUpdate update;
    // Sending reads the service number from PabxLink at that moment and stores it in the record.
    PabxLink().serviceNo = "0800123";
    EXPECT_EQ(Build(update, DataDir::ToBlock),
              bytes({0x19, 0x01, 7, '0', '8', '0', '0', '1', '2', '3'}));
    EXPECT_EQ(update.m_strServiceNo, "0800123");
    PabxLink().serviceNo.clear(); // no settings file
    EXPECT_EQ(Build(update, DataDir::ToBlock), bytes({0x19, 0x01, 0x00}));
    EXPECT_EQ(Build(update, DataDir::Request), bytes({0x19, 0x00}));
}

TEST_F(FirmwareUpdateRecord, ReadingTakesAtMost26Characters) {
    CData_FirmwareUpdate update;
    Bytes content = bytes({0x19, 0x01, 30});
    content.insert(content.end(), 30, '4');
    Block block(content);
    // 30 announced, 26 kept: the count is 3 + 26 = 29, leaving four characters unread.
    EXPECT_EQ(update.MoveBlock(DataDir::FromBlock, block.get(), 0), 29);
    EXPECT_EQ(update.m_strServiceNo, std::string(26, '4'));

    // The head of another record, or a request head, is refused with 0.
    for (const Bytes& head : {bytes({0x18, 0x01, 1, '1'}), bytes({0x19, 0x00, 1, '1'})}) {
        Block refused(head);
        EXPECT_EQ(update.MoveBlock(DataDir::FromBlock, refused.get(), 0), 0);
    }
}

TEST_F(FirmwareUpdateRecord, OverlongServiceNumberStaysInsideTheBlock) {
    CData_FirmwareUpdate update;
    PabxLink().serviceNo = std::string(300, '9');
    Block block;
    // A 300-character number fills the whole block: the length byte gives kBlockSize - 3, the room
    // left after the two head bytes and itself.
    EXPECT_EQ(update.MoveBlock(DataDir::ToBlock, block.get(), 0), CData::kBlockSize);
    EXPECT_EQ(block.data[2], CData::kBlockSize - 3);
}

} // namespace
