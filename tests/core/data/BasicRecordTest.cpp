/*
 * Checks the basic-settings record, whose settings go out in several numbered block parts and in
 * one document section, against the phone-type capabilities and editions that change both. Move
 * and Decode run MoveBlock on a zeroed full-size buffer, and the BasicRecord fixture starts each
 * test from default properties with no string source and restores the program language afterwards.
 * Two tables drive the main tests: every capability variant of each block part is encoded from
 * Sample and decoded back, and every capability set is checked for the document keys it writes and
 * for a write-read-write round trip. Further tests cover edge values, refused heads, cut texts,
 * trace lines, substitutes, defaults, display-language names and equality.
 */
#include "ProgramScope.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_Basic.h"
#include "data/CData_VoiceMail.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using P = PhoneTypeProperties;

// Casts each int to a byte, so literals such as 0x84 and character codes fit the byte vector.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int value : values)
        out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// Appends tail to a copy of head, so shared pieces such as kTones join into whole expected blocks.
Bytes operator+(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Places content at the front of a zero-filled block of kBlockSize, the buffer MoveBlock works on.
std::array<std::uint8_t, CData::kBlockSize> BlockOf(const Bytes& content) {
    std::array<std::uint8_t, CData::kBlockSize> block{};
    std::copy(content.begin(), content.end(), block.begin());
    return block;
}

// Encodes into a zeroed full-size buffer and keeps only the length MoveBlock returns, so a part
// that builds nothing gives an empty vector.
Bytes Move(CData& record, int dataDir, int part) {
    std::array<std::uint8_t, CData::kBlockSize> block{};
    const int length = record.MoveBlock(dataDir, block.data(), part);
    return Bytes(block.begin(), block.begin() + length);
}

// Returns the number of bytes MoveBlock consumed while reading part from content; 0 means the
// block was refused.
int Decode(CData& record, const Bytes& content, int part) {
    auto block = BlockOf(content);
    return record.MoveBlock(DataDir::FromBlock, block.data(), part);
}

// The numbered user-interface strings as "S<id>", with charge texts for 320 and 321.
class TestStrings : public StringSource {
public:
    // Strings 320 and 321 become the localised defaults for PayMult and PayStr, as the Defaults
    // test shows.
    std::string LoadString(unsigned id) const override {
        if (id == 320)
            return "0,12";
        if (id == 321)
            return "EUR";
        return "S" + std::to_string(id);
    }
};

// Each test starts from the default properties, no string source and an application object
// of the edition it names.
class BasicRecord : public ::testing::Test {
protected:
    BasicRecord() { m_program.PlainProperties(); }
    // SetProgramLanguage is static, so a language set by one test would otherwise last into the
    // next.
    ~BasicRecord() override { CData_Basic::SetProgramLanguage("UK"); }

    void UseStrings(const StringSource& strings) { m_program.UseStrings(strings); }
    // Sets both the application's edition text and the properties' edition derived from it,
    // keeping the two in step.
    void SetEdition(const char* oem) {
        m_program.App().m_strOem = oem;
        Props().m_edition = EditionFromOem(oem);
    }

private:
    ProgramScope m_program{ProgramScope::Bare{}};
};

// A record whose fields all differ from the defaults where they can, with neighbouring bytes
// of different values, so that a swapped or missing byte shows.
CData_Basic Sample() {
    CData_Basic basic;
    basic.m_nDialFilterUse = 2;
    basic.m_nCallFilterUse = 3;
    basic.m_nSilence = 2;
    basic.m_nLcrMode = 4;
    basic.m_nDispCall = 3;
    basic.m_nDispCharge = 2;
    basic.m_strDialPre = "0";
    basic.m_strDialPreInt = "00";
    basic.m_strPayMult = "1,25";
    // The 0xE4 character travels as 0x84 in the block, and 0xFC in the unit name as 0x81, so texts
    // are converted on the wire.
    basic.m_strPayStr = "DM\xE4";
    basic.m_strParkCode = "12";
    basic.m_strSmsServiceNo = "0190";
    basic.m_strSmsServiceNo2 = "0191";
    basic.m_strSmsServiceNo3 = "0192";
    basic.m_strDirectCall = "123";
    basic.m_strPin = "1234";
    basic.m_strUnitName = "B\xFCro";
    basic.m_strVoiceBoxNo = "12";
    basic.m_nLoudBox = 5;
    basic.m_nLoudHand = 2;
    basic.m_nLoudKnock = 4;
    basic.m_nLoudAlarmCall = 6;
    basic.m_nLoudSilence = 1;
    basic.m_nLcrRepeat = 9;
    basic.m_nPabxType = 7;
    basic.m_nDialLen = 7;
    // Code 10 is written in the document as FRA and sent as 0x0A when the display-language
    // capability is on.
    basic.m_nDisplayLanguage = 10;
    basic.m_nToneKnock = 2;
    basic.m_nKeypad = 2;
    basic.m_nHeadSet = 2;
    basic.m_nHeadSetType = 8;
    basic.m_nAutoAnswerTime = 2;
    basic.m_nDefaultSMSServer = 2;
    basic.m_nLoudAttention = 2;
    basic.m_nToneKnockIntern = 0;
    basic.m_nStatusLed = 2;
    basic.m_nSkPhonebook = 1;
    // 65536 sets only the second of four big-endian bytes, so the counter goes as 0, 1, 0, 0.
    basic.m_nPayCounter = 65536;
    basic.m_bKM1 = 1;
    basic.m_bAutoExt = 1;
    basic.m_bToneError = 1;
    basic.m_bKnockRepeat = 1;
    // DispNumberOut and LinkEndInfo default to on, so the sample turns them off to make them show.
    basic.m_bDispNumberOut = 0;
    basic.m_bDispNumberListLed = 0;
    basic.m_bLetterLarge = 1;
    basic.m_bHeadSet = 1;
    basic.m_bLcr = 1;
    basic.m_bFreeSpeakSilence = 1;
    basic.m_bLinkEndInfo = 0;
    basic.m_bUusFilterExternal = 1;
    basic.m_bSilenceMsn1 = 1;
    return basic;
}

using Setup = void (*)(P&);

// One encoding case: the part to build, the capability setup, the edition text and the expected
// block, whose first byte is also the head of the request.
struct BlockCase {
    const char* name;
    int part;
    Setup setup;
    const char* edition;
    Bytes expected;
};

void None(P&) {}

// The nine tone-block bytes shared by every block 1 variant.
const Bytes kTones = bytes({0x02, 0x01, 0x00, 0x01, 0x02, 0x05, 0x02, 0x04, 0x01});
const Bytes kToneExtension = bytes({0x02, 0x01, 0x00, 0x02, 0x01});
// The second and third SMS numbers, each after its length byte 4.
const Bytes kSmsExtension = bytes({0x02, 4, '0', '1', '9', '1', 4, '0', '1', '9', '2'});

// Capabilities either append bytes or change the head: an extended tone block turns 0x31 into
// 0x39, the second SMS capability turns 0x40 into 0x41, and a voice box turns 0x35 into 0x37 only
// in the edition that case names, while the number is appended in both editions.
const BlockCase kBlockCases[] = {
    {"block 0", 0, None, "", bytes({0x30, 0x01, 0x01, 0x00, 0x01, 0x01, 0x02, 0x07})},
    {"block 0 call-filter use", 0, [](P& p) { p.m_bCallFilterUse = 1; }, "",
     bytes({0x30, 0x01, 0x01, 0x00, 0x01, 0x01, 0x02, 0x07, 0x03})},
    {"block 0 user-to-user filter", 0, [](P& p) { p.m_bUusFilter = 1; }, "",
     bytes({0x30, 0x01, 0x01, 0x00, 0x01, 0x01, 0x02, 0x07, 0x00, 0x01})},
    {"block 0 both", 0,
     [](P& p) {
         p.m_bCallFilterUse = 1;
         p.m_bUusFilter = 1;
     },
     "", bytes({0x30, 0x01, 0x01, 0x00, 0x01, 0x01, 0x02, 0x07, 0x03, 0x00, 0x01})},
    {"block 1", 1, None, "", bytes({0x31, 0x01}) + kTones},
    {"block 1 alarm-call loudness", 1, [](P& p) { p.m_bAlarmCall = 1; }, "",
     bytes({0x31, 0x01}) + kTones + bytes({0x06})},
    {"block 1 extended", 1, [](P& p) { p.m_bToneBlockExt = 1; }, "",
     bytes({0x39, 0x01}) + kTones + kToneExtension},
    {"block 1 extended with alarm-call loudness", 1,
     [](P& p) {
         p.m_bToneBlockExt = 1;
         p.m_bAlarmCall = 1;
     },
     "", bytes({0x39, 0x01}) + kTones + bytes({0x06}) + kToneExtension},
    {"block 2 nibbles", 2, None, "", bytes({0x32, 0x01, 0x01, 0x49})},
    {"block 3 headset switch", 3, None, "", bytes({0x33, 0x01, 0x01, 0x01, 0x07})},
    {"block 3 headset types", 3, [](P& p) { p.m_bHeadSetTypes = 1; }, "",
     bytes({0x33, 0x01, 0x01, 0x02, 0x07})},
    {"block 3 type selection", 3,
     [](P& p) {
         p.m_bHeadSetTypes = 1;
         p.m_bHeadSetTypeSelect = 1;
     },
     "", bytes({0x33, 0x01, 0x01, 0x02, 0x07, 0x08})},
    {"block 3 type selection and auto answer", 3,
     [](P& p) {
         p.m_bHeadSetTypes = 1;
         p.m_bHeadSetTypeSelect = 1;
         p.m_bAutoAnswer = 1;
     },
     "", bytes({0x33, 0x01, 0x01, 0x02, 0x07, 0x08, 0x02})},
    {"block 3 auto answer alone", 3, [](P& p) { p.m_bAutoAnswer = 1; }, "",
     bytes({0x33, 0x01, 0x01, 0x01, 0x07, 0x02})},
    {"block 4", 4, None, "", bytes({0x34, 0x01, 0x00, 0x01, 0x03, 0x02, 0x00})},
    {"block 4 display language", 4, [](P& p) { p.m_bDisplayLanguage = 1; }, "",
     bytes({0x34, 0x01, 0x00, 0x01, 0x03, 0x02, 0x00, 0x0A})},
    // PayMult 1,25 goes as mantissa 0, 125 and exponent 2; the counter 65536 as 0, 1, 0, 0.
    {"block 5", 5, None, "",
     bytes({0x38, 0x01, 0x00, 0x7D, 0x02, 3,   'D', 'M', 0x84, 2,    '1',  '2',  1,
            '0',  2,    '0',  '0',  3,    '1', '2', '3', 4,    0x00, 0x01, 0x00, 0x00})},
    {"block 6", 6, None, "", bytes({0x11, 0x01, 4, 'B', 0x81, 'r', 'o'})},
    {"block 7", 7, None, "", bytes({0x40, 0x01, 4, '0', '1', '9', '0'})},
    {"block 7 SMS extension", 7, [](P& p) { p.m_bSmsExt = 1; }, "",
     bytes({0x40, 0x01, 4, '0', '1', '9', '0'}) + kSmsExtension},
    {"block 7 second SMS capability", 7, [](P& p) { p.m_bSmsExt2 = 1; }, "",
     bytes({0x41, 0x01, 4, '0', '1', '9', '0'}) + kSmsExtension},
    {"block 8", 8, None, "ORVEX", bytes({0x35, 0x01, 0x02, 0x01})},
    {"block 8 voice box in another edition", 8, [](P& p) { p.m_bVoiceBoxNo = 1; }, "KAVLAN",
     bytes({0x35, 0x01, 0x02, 0x01, 2, '1', '2'})},
    {"block 8 voice box ORVEX", 8, [](P& p) { p.m_bVoiceBoxNo = 1; }, "ORVEX",
     bytes({0x37, 0x01, 0x02, 0x01, 2, '1', '2'})},
};

TEST_F(BasicRecord, BlocksOfEveryCapabilityVariant) {
    for (const BlockCase& c : kBlockCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from default properties, so a capability set by an earlier case cannot
        // leak in.
        Props() = PhoneTypeProperties{};
        c.setup(Props());
        SetEdition(c.edition);
        CData_Basic sample = Sample();
        EXPECT_EQ(Move(sample, DataDir::ToBlock, c.part), c.expected);
        // A request is the data head followed by 0x00.
        EXPECT_EQ(Move(sample, DataDir::Request, c.part), bytes({c.expected[0], 0x00}));

        CData_Basic decoded;
        // Decoding into a default record must consume the whole block and re-encoding must give
        // the same bytes, so no field is lost or moved.
        EXPECT_EQ(Decode(decoded, c.expected, c.part), static_cast<int>(c.expected.size()));
        EXPECT_EQ(Move(decoded, DataDir::ToBlock, c.part), c.expected);
    }
}

TEST_F(BasicRecord, BlockEdgeCases) {
    CData_Basic basic;
    // Block 2 packs two fields into one byte as nibbles: the defaults LcrMode 2 and LcrRepeat 4
    // give 0x24, and the sample's 4 and 9 give 0x49.
    EXPECT_EQ(Move(basic, DataDir::ToBlock, 2), bytes({0x32, 0x01, 0x00, 0x24}));
    EXPECT_EQ(basic.m_bLinkEndInfo, 1);
    // Byte 3 of block 8 is 0 while LinkEndInfo is on; reading 0 leaves it on and a nonzero byte,
    // here 7, turns it off.
    EXPECT_EQ(Move(basic, DataDir::ToBlock, 8)[3], 0x00);
    EXPECT_EQ(Decode(basic, bytes({0x35, 0x01, 0x01, 0x00}), 8), 4);
    EXPECT_EQ(basic.m_bLinkEndInfo, 1);
    EXPECT_EQ(Decode(basic, bytes({0x35, 0x01, 0x01, 0x07}), 8), 4);
    EXPECT_EQ(basic.m_bLinkEndInfo, 0);
    // The PIN part has head 0x18 and sends the default PIN after its length 4.
    EXPECT_EQ(Move(basic, DataDir::ToBlock, CData_Basic::kPinPart),
              bytes({0x18, 0x01, 4, '6', '3', '8', '1'}));
}

TEST_F(BasicRecord, ChargeCounterTrailer) {
    // Mantissa 5 with exponent 2 reads as 0,05, and no counter bytes follow DirectCall.
    const Bytes head = bytes({0x38, 0x01, 0x00, 0x05, 0x02, 0, 0, 0, 0, 3, '1', '2', '3'});
    CData_Basic basic;
    basic.m_nPayCounter = 77;
    EXPECT_EQ(Decode(basic, head, 5), static_cast<int>(head.size()));
    // Without the counter trailer the counter reads as 0, not the previous 77.
    EXPECT_EQ(basic.m_nPayCounter, 0u);
    EXPECT_EQ(basic.m_strPayMult, "0,05");
    EXPECT_EQ(basic.m_strDirectCall, "123");
    // The trailer is a length byte 4 and the counter in four big-endian bytes, giving 65536.
    const Bytes full = head + bytes({4, 0, 1, 0, 0});
    EXPECT_EQ(Decode(basic, full, 5), static_cast<int>(full.size()));
    EXPECT_EQ(basic.m_nPayCounter, 65536u);
}

TEST_F(BasicRecord, RefusedHeadsAndCutTexts) {
    Props().m_bToneBlockExt = 1;
    CData_Basic basic;
    // With the extended tone capability part 1 expects head 0x39, so a 0x31 block is refused and
    // m_nToneKnock stays 1.
    EXPECT_EQ(Decode(basic, bytes({0x31, 0x01, 2, 1, 1, 1, 1, 1, 1, 1, 1}), 1), 0);
    EXPECT_EQ(basic.m_nToneKnock, 1);
    // A data flag of 0 is refused, leaving AutoExt off.
    EXPECT_EQ(Decode(basic, bytes({0x30, 0x00, 1, 1, 1, 1, 1, 1}), 0), 0);
    EXPECT_EQ(basic.m_bAutoExt, 0);
    SetEdition("ORVEX");
    Props().m_bVoiceBoxNo = 1;
    // With the voice box on in this edition block 8 needs head 0x37, so a 0x35 head is refused.
    EXPECT_EQ(Decode(basic, bytes({0x35, 0x01, 0x02, 0x01, 0}), 8), 0);

    Bytes longName = bytes({0x11, 0x01, 25});
    for (int i = 0; i < 25; ++i)
        longName.push_back(static_cast<std::uint8_t>('a' + i));
    // The name length 25 is cut to the field's 20 characters; 23 bytes are consumed (head, length
    // byte and 20 characters), leaving the last five unread.
    EXPECT_EQ(Decode(basic, longName, 6), 23);
    EXPECT_EQ(basic.m_strUnitName, "abcdefghijklmnopqrst");
}

// A text longer than its field (set by a caller, not read) is cut to what the field holds, so
// it can neither run beyond the block nor send what the reader would not take back.
TEST_F(BasicRecord, TextsNeverRunBeyondTheBlock) {
    CData_Basic basic;
    // 300 characters go out as length byte 20 and 20 characters, 23 bytes in all.
    basic.m_strUnitName = std::string(300, 'x');
    const Bytes block = Move(basic, DataDir::ToBlock, 6);
    ASSERT_EQ(block.size(), 23u);
    EXPECT_EQ(block[2], 20);
}

TEST_F(BasicRecord, TraceLinesAndUnhandledRequests) {
    CData_Basic basic;
    TraceCapture trace;
    // Requests for parts 6 to 8 each trace the common MoveBlock line plus a line naming their
    // part.
    Move(basic, DataDir::Request, 6);
    Move(basic, DataDir::Request, 7);
    Move(basic, DataDir::Request, 8);
    EXPECT_EQ(trace.Count("CData_Basic: MoveBlock()"), 3);
    EXPECT_TRUE(trace.Contains("CData_Basic: UNIT NAME"));
    EXPECT_TRUE(trace.Contains("CData_Basic: SMS ServiceNo"));
    EXPECT_TRUE(trace.Contains("CData_Basic: Keypad /DTMF..."));

    // Part 9 and the PIN part build no request, and the CData trace line reports that.
    EXPECT_EQ(Move(basic, DataDir::Request, 9), Bytes{});
    EXPECT_EQ(Move(basic, DataDir::Request, CData_Basic::kPinPart), Bytes{});
    EXPECT_TRUE(trace.Contains("CData: MoveBlock() Not implemented!"));
    EXPECT_EQ(Move(basic, DataDir::Acknowledge, 1), bytes({0x00, 0x01}));
}

// The document keys of a model in the order they are written.
std::vector<std::string> Keys(const std::string& document) {
    std::vector<std::string> keys;
    std::istringstream lines(document);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            keys.push_back(line.substr(0, equals));
    }
    return keys;
}

// The 32 keys that every tested capability set writes first, in this fixed order.
const std::vector<std::string> kFirstKeys = {
    "DialFilterUse", "Silence",     "LcrMode",       "DispCall",     "DispCharge",
    "DialPre",       "DialPreInt",  "PayMult",       "PayStr",       "ParkCode",
    "UnitName",      "DirectCall",  "LoudBox",       "LoudHand",     "LoudKnock",
    "LoudAlarmCall", "LoudSilence", "LcrRepeat",     "PabxType",     "DialLen",
    "PayCounter",    "KM1",         "AutoExt",       "ToneKnock",    "ToneError",
    "ToneQuit",      "KnockRepeat", "DispNumberOut", "DispNumberIn", "DispNumberListLed",
    "LetterLarge",   "HeadSet"};

std::vector<std::string> operator+(std::vector<std::string> head,
                                   const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The capabilities the file tables switch on together; the second SMS capability has its own case.
void AllCapabilities(P& p) {
    p.m_bHeadSetTypes = 1;
    p.m_bHeadSetTypeSelect = 1;
    p.m_bSmsExt = 1;
    p.m_bCallFilter = 1;
    p.m_bUusFilter = 1;
    p.m_bAutoAnswer = 1;
    p.m_bVoiceBoxNo = 1;
    p.m_bToneBlockExt = 1;
}

struct FileCase {
    const char* name;
    Setup setup;
    std::vector<std::string> keys;
};

// The second SMS capability adds DefaultSMSServer, SmsServiceNo2 and SmsServiceNo3 after
// SmsServiceNo, and the full set also adds HeadSetType before Lcr and ten keys after LinkEndInfo.
const FileCase kFileCases[] = {
    {"plain model", None,
     kFirstKeys + std::vector<std::string>{"Lcr", "PabxAtLowPower", "FreeSpeakSilence",
                                           "DisplayLanguage", "SmsServiceNo", "Keypad",
                                           "LinkEndInfo"}},
    {"second SMS capability", [](P& p) { p.m_bSmsExt2 = 1; },
     kFirstKeys + std::vector<std::string>{"Lcr", "PabxAtLowPower", "FreeSpeakSilence",
                                           "DisplayLanguage", "SmsServiceNo", "DefaultSMSServer",
                                           "SmsServiceNo2", "SmsServiceNo3", "Keypad",
                                           "LinkEndInfo"}},
    {"every capability", AllCapabilities,
     kFirstKeys + std::vector<std::string>{"HeadSetType",       "Lcr",
                                           "PabxAtLowPower",    "FreeSpeakSilence",
                                           "DisplayLanguage",   "SmsServiceNo",
                                           "DefaultSMSServer",  "SmsServiceNo2",
                                           "SmsServiceNo3",     "Keypad",
                                           "LinkEndInfo",       "CallFilterUse",
                                           "UusFilterInternal", "UusFilterExternal",
                                           "AutoAnswerTime",    "VoiceBoxNo",
                                           "LoudAttention",     "SilenceMsn1",
                                           "ToneKnockIntern",   "StatusLed",
                                           "SkPhonebook"}},
};

TEST_F(BasicRecord, DocumentKeysFollowTheCapabilitiesAndRoundTrip) {
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(c.name);
        Props() = PhoneTypeProperties{};
        c.setup(Props());
        TempDocument document;
        CData_Basic sample = Sample();
        const std::string written = document.Write(sample);
        EXPECT_EQ(Keys(written), c.keys);

        TraceCapture trace;
        CData_Basic read;
        document.Read(read, written);
        // The reader must accept every value the sample writes, so no substitution trace appears.
        EXPECT_FALSE(trace.Contains("Invalid")) << trace.Text();
        // Writing the read record must reproduce the text, which checks the values and the key
        // order at once.
        EXPECT_EQ(document.Write(read), written);
    }
}

TEST_F(BasicRecord, DocumentTextOfThePlainModel) {
    TempDocument document;
    CData_Basic sample = Sample();
    // Enumerated fields are written as words, so DialFilterUse 2 is BLOCKALLEXPECTFREE and
    // DisplayLanguage 10 is FRA, and switches as On or Off.
    EXPECT_EQ(document.Write(sample),
              "\r\n[Basic_00000000]\r\nDialFilterUse=BLOCKALLEXPECTFREE\r\n"
              "Silence=OFF_EXCEPTNOTICE\r\nLcrMode=REPEAT_CARRIER\r\nDispCall=DATE_TIME\r\n"
              "DispCharge=TIME\r\nDialPre=0\r\n"
              "DialPreInt=00\r\nPayMult=1,25\r\nPayStr=DM\xE4\r\nParkCode=12\r\n"
              "UnitName=B\xFCro\r\nDirectCall=123\r\nLoudBox=5\r\nLoudHand=2\r\nLoudKnock=4\r\n"
              "LoudAlarmCall=6\r\nLoudSilence=1\r\nLcrRepeat=9\r\nPabxType=7\r\nDialLen=7\r\n"
              "PayCounter=65536\r\nKM1=On\r\nAutoExt=On\r\nToneKnock=2\r\nToneError=On\r\n"
              "ToneQuit=Off\r\nKnockRepeat=On\r\nDispNumberOut=Off\r\nDispNumberIn=On\r\n"
              "DispNumberListLed=Off\r\nLetterLarge=On\r\nHeadSet=On\r\nLcr=On\r\n"
              "PabxAtLowPower=Off\r\nFreeSpeakSilence=On\r\nDisplayLanguage=FRA\r\n"
              "SmsServiceNo=0190\r\nKeypad=2\r\nLinkEndInfo=Off\r\n");
}

TEST_F(BasicRecord, KeysBehindAMissingCapabilityAreNotRead) {
    const std::string text = "[Basic_00000000]\r\nCallFilterUse=PASS_LIST\r\n"
                             "SmsServiceNo2=0191\r\nLoudAttention=2\r\nVoiceBoxNo=12\r\n";
    TempDocument document;
    CData_Basic plain;
    // Without the capabilities these keys are skipped, so the fields keep their defaults, such as
    // CallFilterUse 0 and LoudAttention 1.
    document.Read(plain, text);
    EXPECT_EQ(plain.m_nCallFilterUse, 0);
    EXPECT_EQ(plain.m_strSmsServiceNo2, "");
    EXPECT_EQ(plain.m_nLoudAttention, 1);
    EXPECT_EQ(plain.m_strVoiceBoxNo, "");

    AllCapabilities(Props());
    Props().m_nMsnIntLen = 2;
    CData_Basic capable;
    document.Read(capable, text);
    EXPECT_EQ(capable.m_nCallFilterUse, 2);
    EXPECT_EQ(capable.m_strSmsServiceNo2, "0191");
    EXPECT_EQ(capable.m_nLoudAttention, 2);
    EXPECT_EQ(capable.m_strVoiceBoxNo, "12");
}

TEST_F(BasicRecord, HeadSetNumberAndSwitchForms) {
    TempDocument document;
    CData_Basic basic;
    // Without headset types HeadSet is a switch, so On sets m_bHeadSet and leaves m_nHeadSet 0.
    document.Read(basic, "[Basic_00000000]\r\nHeadSet=On\r\n");
    EXPECT_EQ(basic.m_bHeadSet, 1);
    EXPECT_EQ(basic.m_nHeadSet, 0);

    Props().m_bHeadSetTypes = 1;
    // With headset types the same key holds a number, which block 3 sends as byte 3.
    document.Read(basic, "[Basic_00000000]\r\nHeadSet=5\r\n");
    EXPECT_EQ(basic.m_nHeadSet, 5);
    EXPECT_EQ(Move(basic, DataDir::ToBlock, 3)[3], 5);
    EXPECT_NE(document.Write(basic).find("\r\nHeadSet=0\r\n"), std::string::npos);
    EXPECT_EQ(basic.m_nHeadSet, 0);
}

TEST_F(BasicRecord, BadAndMissingDocumentValuesTakeTheReadersSubstitutes) {
    TempDocument document;
    CData_Basic basic;
    TraceCapture trace;
    // LoudBox 9 is out of range and becomes 0, the unknown LcrMode word becomes 1, lower-case on
    // is refused, the second comma of PayMult is dropped giving 1,23, the 0xA7 character is
    // dropped from the name, and -1 wraps to the largest 32-bit counter.
    document.Read(basic, "[Basic_00000000]\r\nLoudBox=9\r\nLcrMode=XYZ\r\nKM1=on\r\n"
                         "PayMult=1,2,3\r\nUnitName=a\xA7"
                         "b\r\nPayCounter=-1\r\n");
    EXPECT_EQ(basic.m_nLoudBox, 0);
    EXPECT_EQ(basic.m_nLcrMode, 1);
    EXPECT_EQ(basic.m_bKM1, 0);
    EXPECT_EQ(basic.m_strPayMult, "1,23");
    EXPECT_EQ(basic.m_strUnitName, "ab");
    EXPECT_EQ(basic.m_nPayCounter, 4294967295u);
    // Missing keys read as the empty text.
    EXPECT_EQ(basic.m_strParkCode, "");
    EXPECT_EQ(basic.m_bDispNumberOut, 0);
    EXPECT_EQ(basic.m_nLoudHand, 0);
    EXPECT_EQ(basic.m_nDialLen, 0);
    EXPECT_TRUE(trace.Contains("CData_Types: StrToLoud() Invalid range!"));
}

TEST_F(BasicRecord, Defaults) {
    CData_Basic plain;
    EXPECT_EQ(plain.GetName(), "Basic_00000000");
    EXPECT_EQ(plain.m_nLcrMode, 2);
    EXPECT_EQ(plain.m_nLcrRepeat, 4);
    EXPECT_EQ(plain.m_nDispCharge, 1);
    EXPECT_EQ(plain.m_strParkCode, "55");
    EXPECT_EQ(plain.m_strSmsServiceNo, "0193010");
    EXPECT_EQ(plain.m_strPin, "6381");
    EXPECT_EQ(plain.m_nLoudBox, 3);
    EXPECT_EQ(plain.m_nLoudHand, 1);
    EXPECT_EQ(plain.m_nDialLen, 4);
    EXPECT_EQ(plain.m_nAutoAnswerTime, 1);
    EXPECT_EQ(plain.m_nLoudAttention, 1);
    EXPECT_EQ(plain.m_nToneKnockIntern, 1);
    EXPECT_EQ(plain.m_bDispNumberOut, 1);
    EXPECT_EQ(plain.m_bLinkEndInfo, 1);
    // Without a string source the PayMult default is empty.
    EXPECT_EQ(plain.m_strPayMult, "");
    EXPECT_EQ(plain.m_nDisplayLanguage, 3);

    const TestStrings strings;
    // With strings and program language GER the defaults come from strings 320 and 321, and the
    // display language becomes 1 instead of 3.
    UseStrings(strings);
    CData_Basic::SetProgramLanguage("GER");
    CData_Basic localised;
    EXPECT_EQ(localised.m_strPayMult, "0,12");
    EXPECT_EQ(localised.m_strPayStr, "EUR");
    EXPECT_EQ(localised.m_nDisplayLanguage, 1);
}

TEST_F(BasicRecord, DisplayLanguageNames) {
    const TestStrings strings;
    UseStrings(strings);
    const CData_Basic basic;
    // Codes map to string numbers out of sequence, for example 10 to 365 and 11 to 359; codes 0, 4
    // and 23 have no name and give no text.
    const std::pair<int, const char*> names[] = {
        {1, "S352"},  {2, "S353"},  {3, "S354"},  {5, "S355"},  {6, "S356"},  {7, "S357"},
        {8, "S358"},  {10, "S365"}, {11, "S359"}, {14, "S360"}, {16, "S361"}, {18, "S366"},
        {20, "S362"}, {21, "S363"}, {22, "S364"}, {0, ""},      {4, ""},      {23, ""}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(basic.GetInfo(code), name) << code;
}

TEST_F(BasicRecord, EqualityIgnoresThePinOnly) {
    const CData_Basic sample = Sample();
    CData_Basic other = Sample();
    EXPECT_TRUE(other == sample);
    // Changing only the PIN leaves the records equal; any other field tried, such as
    // LoudAlarmCall, HeadSet or PayCounter, makes them differ.
    other.m_strPin = "0000";
    EXPECT_TRUE(other == sample);
    other.m_nLoudAlarmCall = 2;
    EXPECT_FALSE(other == sample);
    other = Sample();
    other.m_bHeadSet = 0;
    EXPECT_FALSE(other == sample);
    other = Sample();
    other.m_nPayCounter = 1;
    EXPECT_FALSE(other == sample);

    const auto copy = sample.NewDeepCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(*copy == sample);
    // The deep copy still carries the PIN, even though equality does not look at it.
    EXPECT_EQ(dynamic_cast<const CData_Basic&>(*copy).m_strPin, "1234");
    EXPECT_FALSE(sample.operator==(CData_VoiceMail()));
}

} // namespace

// The further SMS numbers travel with ten digits: the document reader keeps no more, and a
// block never carries more than its reader takes back.
TEST_F(BasicRecord, FurtherSmsNumbersHoldTenDigits) {
    AllCapabilities(Props());
    TempDocument document;
    CData_Basic basic;
    // The first SMS number keeps all 26 digits, while the second and third are cut to ten.
    document.Read(basic, "[Basic_00000000]\r\nSmsServiceNo=01234567890123456789012345\r\n"
                         "SmsServiceNo2=0123456789012\r\nSmsServiceNo3=98765432101\r\n");
    EXPECT_EQ(basic.m_strSmsServiceNo, "01234567890123456789012345");
    EXPECT_EQ(basic.m_strSmsServiceNo2, "0123456789");
    EXPECT_EQ(basic.m_strSmsServiceNo3, "9876543210");

    basic.m_strSmsServiceNo2 = "0123456789012";
    const auto block = Move(basic, DataDir::ToBlock, 7);
    // Offset of the second number's length byte: two head bytes, the first number's length byte
    // and 26 digits, and the extension's leading byte, 30 in all.
    const std::size_t second = 2 + 1 + 26 + 1;
    // A number set directly to 13 digits still goes out with length 10.
    EXPECT_EQ(block[second], 10);
}
