/*
 * Checks the version, module-version and voice-mail records along two paths. MoveBlock with
 * DataDir::ToBlock, Request and FromBlock builds and decodes telephone blocks, and TempDocument
 * writes and reads their document sections. Edition defaults reach CData_Version through its
 * constructor, so each test builds its record from such a tuple. Where a reader falls back on the
 * phone default, the test first sets that default in the properties under a PropsGuard. A worked
 * example record and its block, kExampleBlock, anchor the byte-level tests, which also change
 * single bytes of that block to check refusals.
 */
#include "ProgramScope.h"
#include "PropsGuard.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "data/CData_Version.h"
#include "data/CData_VersionModule.h"
#include "data/CData_VoiceMail.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Narrows each int to one byte, so a table can mix character literals with plain numbers.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int value : values)
        out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// A zeroed block buffer holding the given bytes at its start.
std::array<std::uint8_t, CData::kBlockSize> BlockOf(const Bytes& content) {
    // Decoding reads from a full kBlockSize buffer; the zero fill makes every byte behind the
    // given content zero.
    std::array<std::uint8_t, CData::kBlockSize> block{};
    std::copy(content.begin(), content.end(), block.begin());
    return block;
}

// Runs MoveBlock in the given direction on a zeroed buffer and keeps only as many leading bytes as
// MoveBlock reports, so a test compares exactly the block that was built.
Bytes Move(CData& record, int dataDir, int arg = 0) {
    std::array<std::uint8_t, CData::kBlockSize> block{};
    const int length = record.MoveBlock(dataDir, block.data(), arg);
    return Bytes(block.begin(), block.begin() + length);
}

// Edition tuple in the order the constructor takes it here: phone, OEM, country, version text and
// the LCR switch.
CData_Version::EditionDefaults Tx10Defaults() {
    return {"TX10", "ORVEX", "GER", "2.31", 1};
}

// The telephone of the worked example: TX10, OEM 0, LCR on, serial 123456789, version 2.31,
// release R1, country 1, no OEM text, data-base version 2.
CData_Version ExampleVersion() {
    // Only the edition's phone, version text and LCR switch stay as given; the OEM code is set to
    // 0 over the edition's, and the fields the edition leaves empty are filled in.
    CData_Version version(Tx10Defaults());
    version.m_nOemType = 0;
    version.m_nCountry = 1;
    version.m_strSerialNo = "123456789";
    version.m_strRelease = "R1";
    version.m_nDbVersion = 2;
    return version;
}

// Block expected from ExampleVersion: head bytes, then each text behind its length byte, the
// country behind its length byte, an empty OEM text, and the four data-base version bytes behind
// theirs. The refusal cases below name offsets 0, 1, 23 and 26 as the block id, the request flag,
// the country length and the data-base version length.
const Bytes kExampleBlock = bytes({0x10, 0x01, 0x10, 0x00, 0x01,                          //
                                   0x09, '1',  '2',  '3',  '4',  '5', '6', '7', '8', '9', //
                                   0x04, '2',  '.',  '3',  '1',                           //
                                   0x02, 'R',  '1',                                       //
                                   0x01, 0x01,                                            //
                                   0x00,                                                  //
                                   0x04, 0x00, 0x00, 0x00, 0x02});

// The readers turn the edition's names into codes at construction; the expected numbers are the
// codes those readers give for these names.
TEST(VersionRecord, DefaultsComeFromTheEditionThroughTheReaders) {
    const CData_Version version({"TX22U", "KAVLAN", "FRA", "3.40", 1});
    EXPECT_EQ(version.GetName(), "Version_00000000");
    EXPECT_EQ(version.m_nPhoneType, 24);
    EXPECT_EQ(version.m_nOemType, 4);
    EXPECT_EQ(version.m_nCountry, 10);
    EXPECT_EQ(version.m_strVersion, "3.40");
    EXPECT_EQ(version.m_bLcrSupport, 1);
    EXPECT_EQ(version.m_strSerialNo, "");
    EXPECT_EQ(version.m_nDbVersion, 0u);

    PropsGuard props;
    Props().m_strPhoneDefault = "TX10";
    TraceCapture trace;
    // Unknown names: the phone type falls back on the properties' default set just above, the OEM
    // and country become 0 with a trace for the OEM, and the version text is cut to 9 characters,
    // "V1.2345678901" to "V1.234567".
    const CData_Version unknown({"XX99", "ACME", "MARS", "V1.2345678901", 0});
    EXPECT_EQ(unknown.m_nPhoneType, 16);
    EXPECT_EQ(unknown.m_nOemType, 0);
    EXPECT_EQ(unknown.m_nCountry, 0);
    EXPECT_EQ(unknown.m_strVersion, "V1.234567");
    EXPECT_TRUE(trace.Contains("StrToOemType() Invalid string!"));
}

TEST(VersionRecord, NewDataSetTakesTheApplicationsEdition) {
    ProgramScope program{ProgramScope::Bare{}};
    CTF10CfApp& app = program.App();
    app.m_strPhone = "TX14";
    app.m_strOem = "SUDERIA";
    app.m_strCountry = "ITA";
    app.m_strVersion = "4.00";
    // The LCR property is set before NewDataSetDefaults, because the test expects the new data set
    // to carry it.
    Props().m_bLcrSupport = 1;
    const CData_All data(app.NewDataSetDefaults());
    const CData_Version& version = data.m_Version;
    EXPECT_EQ(version.m_nPhoneType, 17);
    EXPECT_EQ(version.m_nOemType, 8);
    EXPECT_EQ(version.m_nCountry, 5);
    EXPECT_EQ(version.m_strVersion, "4.00");
    EXPECT_EQ(version.m_bLcrSupport, 1);
}

TEST(VersionRecord, BuildsTheExampleBlockByteForByte) {
    CData_Version version = ExampleVersion();
    EXPECT_EQ(Move(version, DataDir::ToBlock), kExampleBlock);
    // The request carries none of the record's fields, only three head bytes.
    EXPECT_EQ(Move(version, DataDir::Request), bytes({0x10, 0x00, 0x00}));
}

TEST(VersionRecord, DecodesTheExampleBlock) {
    // Starts from a different edition, so equality after decoding shows that every field came from
    // the block; the return value is the count of bytes consumed, here the whole example.
    CData_Version version({"TF10", "DOLEN", "UK", "", 0});
    auto block = BlockOf(kExampleBlock);
    EXPECT_EQ(version.MoveBlock(DataDir::FromBlock, block.data(), 0),
              static_cast<int>(kExampleBlock.size()));
    EXPECT_TRUE(version == ExampleVersion());
}

TEST(VersionRecord, VersionAndOemTextTravelInThePhoneCharacterSet) {
    CData_Version version = ExampleVersion();
    version.m_strVersion = "\xE4";   // ä is 0x84 on the telephone
    version.m_strOemString = "\xDF"; // ß is 0xE1
    const Bytes block = Move(version, DataDir::ToBlock);
    // Byte 16 is the first character of the version text: 5 head bytes, the serial length and 9
    // digits, then the version length.
    EXPECT_EQ(block[16], 0x84);
    // The one OEM character sits 6 from the end, ahead of the data-base version's length byte and
    // its four bytes.
    EXPECT_EQ(block[block.size() - 6], 0xE1);
    CData_Version decoded({"TF10", "", "", "", 0});
    auto buffer = BlockOf(block);
    decoded.MoveBlock(DataDir::FromBlock, buffer.data(), 0);
    EXPECT_EQ(decoded.m_strVersion, "\xE4");
    EXPECT_EQ(decoded.m_strOemString, "\xDF");
}

// A refused block returns 0, but decoding is not rolled back. Fields read before the bad byte stay
// in the record, while later ones keep the starting record's values.
TEST(VersionRecord, RefusesBadHeadsAndLengthBytesKeepingEarlierFields) {
    struct Case {
        const char* name;
        std::size_t offset; // byte of the example block to change
        int value;
        bool textsStored;   // PhoneType .. Release decoded before the refusal
        bool countryStored; // Country and OemString decoded before the refusal
    };
    const Case cases[] = {
        {"wrong block id", 0, 0x11, false, false},
        {"request flag", 1, 0x00, false, false},
        {"country length 2", 23, 0x02, true, false},
        {"data-base version length 3", 26, 0x03, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new record, so no stored field carries over between cases.
        CData_Version version({"TF10", "", "", "", 0});
        Bytes content = kExampleBlock;
        content[c.offset] = static_cast<std::uint8_t>(c.value);
        auto block = BlockOf(content);
        EXPECT_EQ(version.MoveBlock(DataDir::FromBlock, block.data(), 0), 0);
        EXPECT_EQ(version.m_nPhoneType, c.textsStored ? 16 : 0);
        EXPECT_EQ(version.m_bLcrSupport, c.textsStored ? 1 : 0);
        EXPECT_EQ(version.m_strRelease, c.textsStored ? "R1" : "");
        EXPECT_EQ(version.m_nCountry, c.countryStored ? 1 : 0);
        // The data-base version comes last, so every case here leaves it at 0.
        EXPECT_EQ(version.m_nDbVersion, 0u);
    }
}

TEST(VersionRecord, CutsLongTextsAndMovesOnOnlyByTheCharactersTaken) {
    // A serial number announced with 12 digits: 9 are taken and reading goes on behind them.
    auto block =
        BlockOf(bytes({0x10, 0x01, 0x10, 0x00, 0x00, 12,   '1',  '2',  '3', '4', '5', '6', '7',
                       '8',  '9',  0x00, 0x00, 0x01, 0x03, 0x00, 0x04, 0,   0,   0,   7}));
    // After the 9 digits the reader sees an empty version, an empty release, country 3 behind its
    // length byte, an empty OEM text and four data-base version bytes giving 7. That is 5 head
    // bytes, 1 length byte, 9 digits, then 10 more, 25 in all.
    CData_Version version({"TF10", "", "", "", 0});
    EXPECT_EQ(version.MoveBlock(DataDir::FromBlock, block.data(), 0), 25);
    EXPECT_EQ(version.m_strSerialNo, "123456789");
    EXPECT_EQ(version.m_nCountry, 3);
    EXPECT_EQ(version.m_nDbVersion, 7u);
}

TEST(VersionRecord, DocumentKeysInOrderAndRoundTrip) {
    TempDocument document;
    CData_Version version = ExampleVersion();
    version.m_nCountry = 10;
    // 4294967295 is the largest 32-bit unsigned value; the document writes it as -1, and reading
    // back restores it, as the final equality checks.
    version.m_nDbVersion = 4294967295u;
    // Keys come in a fixed order, each line ends in CRLF, and the section is preceded by an empty
    // line; country 10 is written as FRA.
    EXPECT_EQ(document.Write(version), "\r\n[Version_00000000]\r\n"
                                       "PhoneType=TX10\r\nOemType=ORVEX\r\nCountry=FRA\r\n"
                                       "SerialNo=123456789\r\nVersion=2.31\r\nRelease=R1\r\n"
                                       "OemString=\r\nLcrSupport=On\r\nDbVersion=-1\r\n");
    CData_Version read({"TF10", "", "", "", 0});
    document.Read(read, document.Text());
    EXPECT_TRUE(read == version);
}

TEST(VersionRecord, BadDocumentValuesTakeTheSubstitutes) {
    PropsGuard props;
    Props().m_strPhoneDefault = "TX14";
    TempDocument document;
    // Each bad value takes a substitute. The unknown phone takes the properties' default TX14 (17,
    // as in NewDataSetTakesTheApplicationsEdition), and the OEM and country become 0. The letter
    // drops out of the serial number, and lower-case "on" does not set the switch. The missing
    // Version key leaves an empty text, not the edition's "2.31".
    CData_Version version({"TX10", "KAVLAN", "GER", "2.31", 1});
    document.Read(version, "[Version_00000000]\r\nPhoneType=TF99\r\nOemType=acme\r\n"
                           "Country=XX\r\nSerialNo=12a3\r\nLcrSupport=on\r\n");
    EXPECT_EQ(version.m_nPhoneType, 17);
    EXPECT_EQ(version.m_nOemType, 0);
    EXPECT_EQ(version.m_nCountry, 0);
    EXPECT_EQ(version.m_strSerialNo, "123");
    EXPECT_EQ(version.m_strVersion, "");
    EXPECT_EQ(version.m_bLcrSupport, 0);
}

TEST(VersionRecord, EqualityCopyAndOtherClasses) {
    CData_Version version = ExampleVersion();
    // NewDeepCopy gives a separate record that compares equal; changing only the data-base version
    // makes two records differ.
    const auto copy = version.NewDeepCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == version);
    CData_Version changed = ExampleVersion();
    changed.m_nDbVersion = 3;
    EXPECT_FALSE(changed == version);
    CData_VoiceMail other;
    // operator== looks at the other record's class, so a voice-mail record compares unequal.
    EXPECT_FALSE(version.operator==(other));
}

// Module at index 2 with a version ending in ä, so its block also shows the phone character set.
CData_VersionModule ExampleModule() {
    CData_VersionModule module;
    module.SetIndex(2);
    module.m_nModuleType = CData_VersionModule::kKM2;
    module.m_strVersion = "1.0\xE4";
    module.m_strRelease = "B";
    module.m_strSerialNo = "42";
    return module;
}

TEST(VersionModuleRecord, BlockBuiltAndDecodedWithItsIndex) {
    CData_VersionModule module = ExampleModule();
    EXPECT_EQ(module.GetName(), "VersionModule_00000002");
    const Bytes expected =
        bytes({0x9F, 0x01, 0x02, 0x01, 4, '1', '.', '0', 0x84, 1, 'B', 2, '4', '2'});
    // The block carries the index, so decoding checks it: a record at index 1 refuses this block,
    // returns 0 and keeps type 0.
    EXPECT_EQ(Move(module, DataDir::ToBlock), expected);
    EXPECT_EQ(Move(module, DataDir::Request), bytes({0x9F, 0x00, 0x02}));

    CData_VersionModule decoded;
    decoded.SetIndex(2);
    auto block = BlockOf(expected);
    EXPECT_EQ(decoded.MoveBlock(DataDir::FromBlock, block.data(), 0),
              static_cast<int>(expected.size()));
    EXPECT_TRUE(decoded == module);

    CData_VersionModule otherPosition;
    otherPosition.SetIndex(1);
    EXPECT_EQ(otherPosition.MoveBlock(DataDir::FromBlock, block.data(), 0), 0);
    EXPECT_EQ(otherPosition.m_nModuleType, 0);
}

TEST(VersionModuleRecord, EmptyPositionRoundTripsWithoutFailure) {
    TempDocument document;
    CData_VersionModule empty;
    empty.SetIndex(1);
    // An empty position writes its type as "Kein Module". Reading that back must give type 0
    // without a trace, and it overwrites every field of the filled record it is read into.
    EXPECT_EQ(document.Write(empty), "\r\n[VersionModule_00000001]\r\nModuleType=Kein Module\r\n"
                                     "Version=\r\nRelease=\r\nSerialNo=\r\n");
    CData_VersionModule read = ExampleModule();
    read.SetIndex(1);
    TraceCapture trace;
    document.Read(read, document.Text());
    EXPECT_TRUE(read == empty);
    EXPECT_FALSE(trace.Contains("StrToModuleType() Invalid string!"));

    CData_VersionModule module = ExampleModule();
    document.Write(module);
    CData_VersionModule again;
    again.SetIndex(2);
    document.Read(again, document.Text());
    EXPECT_TRUE(again == module);
}

TEST(VersionModuleRecord, GetInfoForTheModulePages) {
    const CData_VersionModule module = ExampleModule();
    // Column 0 gives the index plus one, 2 becoming "3"; columns 1 to 4 give the type name and the
    // three texts; any other column gives "Inf" with its number.
    EXPECT_EQ(module.GetInfo(0), "3");
    EXPECT_EQ(module.GetInfo(1), "KM2");
    EXPECT_EQ(module.GetInfo(2), "1.0\xE4");
    EXPECT_EQ(module.GetInfo(3), "B");
    EXPECT_EQ(module.GetInfo(4), "42");
    EXPECT_EQ(module.GetInfo(5), "Inf 5");
}

TEST(VoiceMailRecord, BlocksAndTheLengthLimit) {
    CData_VoiceMail voiceMail;
    EXPECT_EQ(voiceMail.GetName(), "VoiceMail_00000000");
    voiceMail.m_strVoiceMailClientNumber = "0815*#";
    // Digits, '*' and '#' go into the block behind one length byte.
    EXPECT_EQ(Move(voiceMail, DataDir::ToBlock),
              bytes({0xA5, 0x01, 6, '0', '8', '1', '5', '*', '#'}));
    EXPECT_EQ(Move(voiceMail, DataDir::Request), bytes({0xA5, 0x00}));

    Bytes content = bytes({0xA5, 0x01, 30});
    for (int i = 0; i < 30; ++i)
        content.push_back(static_cast<std::uint8_t>('0' + i % 10));
    auto block = BlockOf(content);
    CData_VoiceMail decoded;
    // Of 30 announced digits 26 are taken; the 29 consumed bytes are the two head bytes, the
    // length byte and those 26.
    EXPECT_EQ(decoded.MoveBlock(DataDir::FromBlock, block.data(), 0), 29);
    EXPECT_EQ(decoded.m_strVoiceMailClientNumber, "01234567890123456789012345");

    // Clearing the flag byte turns the same block into a refusal.
    block[1] = 0x00;
    EXPECT_EQ(decoded.MoveBlock(DataDir::FromBlock, block.data(), 0), 0);
}

TEST(VoiceMailRecord, DocumentRoundTripAndReader) {
    TempDocument document;
    CData_VoiceMail voiceMail;
    voiceMail.m_strVoiceMailClientNumber = "0800123";
    EXPECT_EQ(document.Write(voiceMail),
              "\r\n[VoiceMail_00000000]\r\nVoiceMailClientNumber=0800123\r\n");
    CData_VoiceMail read;
    document.Read(read, document.Text());
    EXPECT_TRUE(read == voiceMail);
    // The reader drops the hyphen and the space from the number in the document.
    document.Read(read, "[VoiceMail_00000000]\r\nVoiceMailClientNumber=08-00 12\r\n");
    EXPECT_EQ(read.m_strVoiceMailClientNumber, "080012");
}

} // namespace
