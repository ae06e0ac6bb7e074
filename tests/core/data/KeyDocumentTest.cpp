/*
 * Checks how key records of both classes, CData_Key and CData_KeyKM2, are written to and read from
 * document text through a TempDocument, whose Write returns a record's section text and whose Read
 * fills a record from such text. Each test holds a PropsGuard next to the edition flags it changes
 * through Props(), and a TraceCapture whose Contains checks the diagnostic text emitted when a
 * value is refused or cut. FilledKey and Documented supply keys whose values are known, so a round
 * trip can be checked by equality. Further tests cover equality over every field, deep copies, and
 * the list columns of GetInfo. The list tests use a string source that prints each resource id in
 * angle brackets, so expected texts can name the ids.
 */
#include "KeyTestData.h"
#include "ProgramScope.h"
#include "PropsGuard.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "app/CTF10CfApp.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_Key.h"
#include "data/CData_KeyKM2.h"
#include "phonetype/PhoneTypeCode.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class KeyDocumentTest : public ::testing::Test {
protected:
    PropsGuard m_props;
    TraceCapture m_trace;
    TempDocument m_document;
};

// Builds the text of one document section: a CRLF, the bracketed name, a CRLF, then the body as
// given, so the body must end each of its keys with its own CRLF; for example
// Section("Key_0000003D", "KeyUse=DIAL\r\n") gives "\r\n[Key_0000003D]\r\nKeyUse=DIAL\r\n".
std::string Section(const std::string& name, const std::string& body) {
    return "\r\n[" + name + "]\r\n" + body;
}

// The filled key as far as the edition's documents carry it: the port and B channel only in the
// MARTIX edition, the channel code only elsewhere; a new record keeps its defaults for the rest.
template <class Key> Key Documented(std::uint32_t index, int keyUse) {
    Key key = FilledKey<Key>(index, keyUse);
    if (Props().m_bOemMartix != 0) {
        // The MARTIX edition writes no ExtKeyChannel key, so the record read back keeps 0x11, the
        // value the default document shows as ExtKeyChannel=17.
        key.m_nExtKeyChannel = 0x11;
    } else {
        // Outside MARTIX neither MartixPort nor MartixBChannel comes back from the document, so
        // the expected key takes the 0 a new record reads them as.
        key.m_nMartixPort = 0;
        key.m_nMartixBChannel = 0;
    }
    return key;
}

// The first 20 characters are the macro text padded with zero bytes, as the macro test shows with
// "Mac" and 17 zeros; the 13 bytes after them are the macro code, 0xFF throughout in a new key.
const std::string kDefaultMacroStruct = std::string(20, '\0') + std::string(13, '\xFF');

// A new key with only its index set: the section name carries 61 as 0000003D, and every key is
// written in a fixed order, the empty ones included.
TEST_F(KeyDocumentTest, DefaultKeyDocumentText) {
    CData_Key key;
    key.SetIndex(61);
    EXPECT_EQ(m_document.Write(key),
              Section("Key_0000003D",
                      "KeyUse=DIAL\r\nDialKeyUse=MSN\r\nAwsKeyUse=DELAY\r\nDialKeyMsn=\r\n"
                      "LineKeyMsn=\r\nMsnKeyMsn=\r\nVariantKeyMsnTeam=00\r\n"
                      "LogOutKeyMsnTeam=00\r\n"
                      "LogOutKeyMsnId=1\r\nAnnounceKeyMsnInt=\r\nIntercomKeyMsnInt=\r\n"
                      "ChefKeyMsnInt=\r\nSecKeyMsnInt=\r\nAwsMsnExt=\r\nVMailPin=\r\n"
                      "KeyName=\r\n"
                      "ExtKeyChannel=17\r\nMsnKeyMsnId=0\r\nAwsMsnId=1\r\nVMailMsnId=1\r\n"
                      "AutoAnswerMsnId=1\r\nAutoAnswerTimeId=0\r\nLineAbVoicebox=\r\n"
                      "UserMsnId=1\r\nBaleId=0\r\nStatusInfoId=1\r\nPendingCallbackKeyMsn=\r\n"
                      "MacroStruct=" +
                          kDefaultMacroStruct + "\r\n"));
}

// For each edition and each key use, a key written and read into a new record of the same index
// must compare equal, for the panel key at index 7 and the module key at index 100 alike.
TEST_F(KeyDocumentTest, RoundTripPerKeyUse) {
    for (int martix : {0, 1}) {
        Props().m_bOemMartix = martix;
        for (int use = KeyUse::kFirst; use <= KeyUse::kLast; ++use) {
            auto key = Documented<CData_Key>(7, use);
            m_document.Write(key);
            CData_Key read;
            read.SetIndex(7);
            m_document.Read(read, m_document.Text());
            EXPECT_TRUE(read == key) << use << " martix " << martix;
            // The two parts are rebuilt on reading from LineAbVoicebox "21/T5", split at its first
            // slash.
            EXPECT_EQ(read.m_strLineAbLinePart, "21");
            EXPECT_EQ(read.m_strLineAbVoiceboxPart, "T5");

            auto module = Documented<CData_KeyKM2>(100, use);
            m_document.Write(module);
            CData_KeyKM2 readModule;
            readModule.SetIndex(100);
            m_document.Read(readModule, m_document.Text());
            EXPECT_TRUE(readModule == module) << use << " martix " << martix;
        }
    }
}

// A MARTIX document carries port and B channel in place of ExtKeyChannel; read outside that
// edition, the port keeps its 5 and the missing channel key reads as empty text, which
// StrToChannel refuses with a trace, leaving the channel at 0x11.
TEST_F(KeyDocumentTest, MartixDocumentReadElsewhere) {
    Props().m_bOemMartix = 1;
    auto key = FilledKey<CData_Key>(0, KeyUse::Ext);
    const std::string text = m_document.Write(key);
    EXPECT_NE(text.find("\r\nMartixPort=12\r\nMartixBChannel=2\r\nMsnKeyMsnId=4\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("ExtKeyChannel"), std::string::npos);

    Props().m_bOemMartix = 0;
    CData_Key read;
    read.m_nMartixPort = 5;
    m_document.Read(read, text);
    EXPECT_EQ(read.m_nExtKeyChannel, 0x11);
    EXPECT_EQ(read.m_nMartixPort, 5);
    EXPECT_TRUE(m_trace.Contains("CData_Types: StrToChannel() Invalid range!"));
}

// Unknown or unreadable values are replaced: KeyUse=FOO gives DIAL with a trace, LineKeyMsn=12345
// reads as empty and BaleId=12 as 0.
TEST_F(KeyDocumentTest, MissingAndBadValuesTakeSubstitutes) {
    CData_Key key;
    m_document.Read(key, Section("Key_00000000", "KeyUse=FOO\r\nLineKeyMsn=12345\r\n"
                                                 "BaleId=12\r\nMartixPort=150\r\n"));
    EXPECT_EQ(key.m_nKeyUse, KeyUse::Dial);
    EXPECT_TRUE(m_trace.Contains("CData_Types: StrToKeyUse() Invalid string!"));
    EXPECT_EQ(key.m_strLineKeyMsn, "");
    EXPECT_EQ(key.m_nBaleId, 0);
    // Missing keys read as empty texts: teams become empty, numbers 0.
    EXPECT_EQ(key.m_strVariantKeyMsnTeam, "");
    EXPECT_EQ(key.m_nLogOutKeyMsnId, 0);
    EXPECT_EQ(key.m_nStatusInfoId, 0);
    EXPECT_EQ(key.m_nAwsKeyUse, 2);

    // A port that BCD cannot carry is refused in the MARTIX edition.
    Props().m_bOemMartix = 1;
    // The B channel "7x" is still taken as 7, while the port of 150 becomes 0 with a StrToInt
    // range trace.
    m_document.Read(key, Section("Key_00000000", "MartixPort=150\r\nMartixBChannel=7x\r\n"));
    EXPECT_EQ(key.m_nMartixPort, 0);
    EXPECT_EQ(key.m_nMartixBChannel, 7);
    EXPECT_TRUE(m_trace.Contains("CData_Types: StrToInt() Invalid range!"));
}

// Raw bytes 0x0A and 0x0D could end the line, so in the raw part they appear as 0xFF; after the
// bar the 13 code bytes follow in hex with their true values, then the three surplus bytes, and
// reading takes both from the hex.
TEST_F(KeyDocumentTest, MacroWithLineEndBytesAndSurplusRoundTrips) {
    auto key = Documented<CData_KeyKM2>(3, KeyUse::Macro);
    key.m_macroData[0] = 0x0A;
    key.m_macroData[5] = 0x0D;
    key.m_macroSurplus = {0x01, 0x0A, 0xFF};
    const std::string text = m_document.Write(key);
    std::string structure = "Mac" + std::string(17, '\0');
    structure += "\xFF\x34\xA5\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF";
    EXPECT_NE(text.find("MacroStruct=" + structure + "|0A34A5FFFF0DFFFFFFFFFFFFFF010AFF\r\n"),
              std::string::npos);
    CData_KeyKM2 read;
    read.SetIndex(3);
    m_document.Read(read, text);
    EXPECT_TRUE(read == key);
    EXPECT_EQ(read.m_macroSurplus, key.m_macroSurplus);
}

// A macro text of exactly 20 characters fills its area with no zero byte behind it and still reads
// back whole.
TEST_F(KeyDocumentTest, MacroStructOfTwentyCharacters) {
    auto key = Documented<CData_Key>(0, KeyUse::Macro);
    key.m_strMacroText = "abcdefghijklmnopqrst";
    m_document.Write(key);
    CData_Key read;
    m_document.Read(read, m_document.Text());
    EXPECT_EQ(read.m_strMacroText, "abcdefghijklmnopqrst");
    EXPECT_TRUE(read == key);
}

// Without a MacroStruct key the text and code go back to what the key itself last wrote, "Mac" and
// its code, undoing the changes made in memory since.
TEST_F(KeyDocumentTest, MissingMacroStructKeepsLastStoredMacro) {
    auto key = FilledKey<CData_Key>(0, KeyUse::Macro);
    m_document.Write(key);
    const auto written = key.m_macroData;
    key.m_strMacroText = "Changed";
    key.m_macroData.fill(0x00);
    m_document.Read(key, Section("Key_00000000", "KeyUse=MACRO\r\n"));
    EXPECT_EQ(key.m_strMacroText, "Mac");
    EXPECT_EQ(key.m_macroData, written);

    // A record that was never written has no stored macro, so it gets an empty text and a new
    // key's code instead of its "Typed".
    CData_Key fresh;
    fresh.m_strMacroText = "Typed";
    m_document.Read(fresh, Section("Key_00000000", "KeyUse=MACRO\r\n"));
    EXPECT_EQ(fresh.m_strMacroText, "");
    EXPECT_EQ(fresh.m_macroData, CData_Key().m_macroData);
}

TEST_F(KeyDocumentTest, OverlongLineAbVoiceboxCutOnReading) {
    CData_Key key;
    m_document.Read(key, Section("Key_00000000", "LineAbVoicebox=21/TTTTTTTTTTTTTTTTTTTT\r\n"));
    // 2 + 1 + 12 "T" take 27 nibbles; a 13th "T" would need 29.
    EXPECT_EQ(key.m_strLineAbVoicebox, "21/TTTTTTTTTTTT");
    EXPECT_EQ(key.m_strLineAbVoiceboxPart, "TTTTTTTTTTTT");
    EXPECT_TRUE(m_trace.Contains("CData_Key: MoveFile() LineAbVoicebox too long, cut: "));

    m_trace.Clear();
    // Digits and the slash take one nibble each, so these 24 characters use 24 of 28 nibbles and
    // no cut or trace happens.
    m_document.Read(key, Section("Key_00000000", "LineAbVoicebox=1234/5678901234567890123\r\n"));
    EXPECT_EQ(key.m_strLineAbVoicebox, "1234/5678901234567890123");
    EXPECT_FALSE(m_trace.Contains("LineAbVoicebox too long"));
}

// One field changed: the records differ. Every field takes part.
const std::vector<std::pair<const char*, std::function<void(KeyRecord&)>>> kFieldChanges = {
    {"KeyUse", [](KeyRecord& k) { k.m_nKeyUse = KeyUse::Line; }},
    {"DialKeyUse", [](KeyRecord& k) { k.m_nDialKeyUse = 3; }},
    {"AwsKeyUse", [](KeyRecord& k) { k.m_nAwsKeyUse = 1; }},
    {"DialKeyMsn", [](KeyRecord& k) { k.m_strDialKeyMsn = "1"; }},
    {"LineKeyMsn", [](KeyRecord& k) { k.m_strLineKeyMsn = "1"; }},
    {"MsnKeyMsn", [](KeyRecord& k) { k.m_strMsnKeyMsn = "1"; }},
    {"VariantKeyMsnTeam", [](KeyRecord& k) { k.m_strVariantKeyMsnTeam = "01"; }},
    {"LogOutKeyMsnTeam", [](KeyRecord& k) { k.m_strLogOutKeyMsnTeam = "01"; }},
    {"LogOutKeyMsnId", [](KeyRecord& k) { k.m_nLogOutKeyMsnId = 0; }},
    {"AnnounceKeyMsnInt", [](KeyRecord& k) { k.m_strAnnounceKeyMsnInt = "1"; }},
    {"IntercomKeyMsnInt", [](KeyRecord& k) { k.m_strIntercomKeyMsnInt = "1"; }},
    {"ChefKeyMsnInt", [](KeyRecord& k) { k.m_strChefKeyMsnInt = "1"; }},
    {"SecKeyMsnInt", [](KeyRecord& k) { k.m_strSecKeyMsnInt = "1"; }},
    {"AwsMsnExt", [](KeyRecord& k) { k.m_strAwsMsnExt = "1"; }},
    {"VMailPin", [](KeyRecord& k) { k.m_strVMailPin = "1"; }},
    {"KeyName", [](KeyRecord& k) { k.m_strKeyName = "x"; }},
    {"MartixPort", [](KeyRecord& k) { k.m_nMartixPort = 1; }},
    {"MartixBChannel", [](KeyRecord& k) { k.m_nMartixBChannel = 1; }},
    {"ExtKeyChannel", [](KeyRecord& k) { k.m_nExtKeyChannel = 0x12; }},
    {"MsnKeyMsnId", [](KeyRecord& k) { k.m_nMsnKeyMsnId = 1; }},
    {"AwsMsnId", [](KeyRecord& k) { k.m_nAwsMsnId = 0; }},
    {"VMailMsnId", [](KeyRecord& k) { k.m_nVMailMsnId = 0; }},
    {"AutoAnswerMsnId", [](KeyRecord& k) { k.m_nAutoAnswerMsnId = 0; }},
    {"AutoAnswerTimeId", [](KeyRecord& k) { k.m_nAutoAnswerTimeId = 1; }},
    {"LineAbVoicebox", [](KeyRecord& k) { k.SetLineAbVoicebox("1"); }},
    {"UserMsnId", [](KeyRecord& k) { k.m_nUserMsnId = 0; }},
    {"BaleId", [](KeyRecord& k) { k.m_nBaleId = 1; }},
    {"StatusInfoId", [](KeyRecord& k) { k.m_nStatusInfoId = 0; }},
    {"PendingCallbackKeyMsn", [](KeyRecord& k) { k.m_strPendingCallbackKeyMsn = "1"; }},
    {"macro text", [](KeyRecord& k) { k.m_strMacroText = "m"; }},
    {"macro surplus", [](KeyRecord& k) { k.m_macroSurplus = {0x01}; }},
};

// Every entry of kFieldChanges, then each macro byte set to 0x00 where a new key has 0xFF, must
// make a copy unequal, so == cannot skip any field; the index counts as well.
template <class Key> void ExpectEveryFieldCounts() {
    const Key original;
    Key otherIndex;
    otherIndex.SetIndex(1);
    EXPECT_FALSE(otherIndex == original);
    for (const auto& [field, change] : kFieldChanges) {
        Key changed = original;
        change(changed);
        EXPECT_FALSE(changed == original) << field;
        EXPECT_TRUE(changed != original) << field;
    }
    for (std::size_t i = 0; i < KeyRecord::kMacroDataSize; ++i) {
        Key changed = original;
        changed.m_macroData[i] = 0x00;
        EXPECT_FALSE(changed == original) << "macro byte " << i;
    }
    // The packed area and the two parts follow LineAbVoicebox and do not count on their own.
    Key derived = original;
    derived.m_lineAbPacked[0] = 0x12;
    derived.m_strLineAbLinePart = "9";
    EXPECT_TRUE(derived == original);
}

TEST_F(KeyDocumentTest, EveryFieldCountsInEquality) {
    ExpectEveryFieldCounts<CData_Key>();
    ExpectEveryFieldCounts<CData_KeyKM2>();
}

// FilledKey sets m_nLogOutKeyMsnId to 3, so 4 is the one difference between the two keys.
TEST_F(KeyDocumentTest, ModuleKeysDifferingInOneFieldAreUnequal) {
    auto first = FilledKey<CData_KeyKM2>(50, KeyUse::TeamLogout);
    auto second = FilledKey<CData_KeyKM2>(50, KeyUse::TeamLogout);
    EXPECT_TRUE(first == second);
    second.m_nLogOutKeyMsnId = 4;
    EXPECT_FALSE(first == second);
}

TEST_F(KeyDocumentTest, ClassesAndCopies) {
    const CData_Key key;
    const CData_KeyKM2 module;
    // The classes never compare equal, in either order, even as new records with the same
    // defaults.
    EXPECT_FALSE(key == module);
    EXPECT_FALSE(module == key);

    auto filled = FilledKey<CData_KeyKM2>(77, KeyUse::Macro);
    filled.m_macroSurplus = {1, 2};
    // NewDeepCopy keeps the dynamic class and the index, so the copy is named with 77 as 0000004D.
    const auto copy = filled.NewDeepCopy();
    ASSERT_NE(dynamic_cast<CData_KeyKM2*>(copy.get()), nullptr);
    EXPECT_TRUE(*copy == filled);
    EXPECT_EQ(copy->GetName(), "KeyKM2_0000004D");
    EXPECT_NE(dynamic_cast<CData_Key*>(FilledKey<CData_Key>(2, 1).NewDeepCopy().get()), nullptr);
}

class IdStrings : public StringSource {
public:
    // Each id comes back as its number in angle brackets, so an expected text such as "<220>
    // <239>" names the ids that were loaded.
    std::string LoadString(unsigned id) const override { return "<" + std::to_string(id) + ">"; }
};

class KeyInfoTest : public KeyDocumentTest {
protected:
    // Installs the string source for the test and removes it in the destructor, before m_strings
    // is destroyed with the fixture.
    KeyInfoTest() { SetStringSource(&m_strings); }
    ~KeyInfoTest() override { SetStringSource(nullptr); }
    IdStrings m_strings;
};

TEST_F(KeyInfoTest, Labels) {
    struct Label {
        std::uint32_t index;
        int phoneType;
        const char* text;
    };
    const Label labels[] = {
        {0, kPhoneTX10, "1"},   {6, kPhoneTX10, "7"},    {7, kPhoneTX10, "1a"},
        {14, kPhoneTF10, "T1"}, {37, kPhoneTX16, "T24"}, {61, kPhoneTX10, "T24a"},
        {4, kPhoneTX08, "5"},   {5, kPhoneTX22U, "1a"},  {9, kPhoneTX20, "5a"},
        {19, kPhoneTX12, "20"}, {25, kPhoneTX12, "6a"},
    };
    for (const Label& l : labels)
        EXPECT_EQ(CData_Key::KeyLabel(l.index, l.phoneType), l.text) << l.index;
    EXPECT_EQ(CData_KeyKM2::KeyLabel(0), "M1");
    EXPECT_EQ(CData_KeyKM2::KeyLabel(20), "LED1");
    EXPECT_EQ(CData_KeyKM2::KeyLabel(21), "LED2");
    EXPECT_EQ(CData_KeyKM2::KeyLabel(22), "M1a");
    EXPECT_EQ(CData_KeyKM2::KeyLabel(125), "M20a");

    // Column 0 follows the telephone type of the application.
    {
        // The bare program scope gives an application whose DerivatToProperties sets the telephone
        // type that GetInfo(0) labels by; with TX12 index 25 gives "6a", as KeyLabel gives for
        // that type.
        ProgramScope program{ProgramScope::Bare{}};
        program.App().DerivatToProperties(kPhoneTX12, 3000);
        EXPECT_EQ(FilledKey<CData_Key>(25, KeyUse::Dial).GetInfo(0), "6a");
    }
    // The module label does not take a telephone type: index 63 gives "LED2", the same as
    // KeyLabel(21).
    EXPECT_EQ(FilledKey<CData_KeyKM2>(63, KeyUse::Dial).GetInfo(0), "LED2");
}

struct InfoCase {
    int keyUse;
    const char* use;
    const char* parameter;
};

TEST_F(KeyInfoTest, UseAndParameterColumns) {
    // Column 1 is the use text, with a bracketed id where the use has one, and column 2 the
    // parameter; for example Ext shows FilledKey's channel 0x23 as "2/3", and VMail shows stars
    // instead of the PIN.
    const InfoCase cases[] = {
        {KeyUse::Dial, "<220> <239>", "123"},   {KeyUse::Line, "<221>", "21"},
        {KeyUse::Ext, "<222>", "2/3"},          {KeyUse::Msn, "<223> [4]", "456"},
        {KeyUse::VariantAll, "<224>", "<243>"}, {KeyUse::VariantTeam, "<225>", "07"},
        {KeyUse::TeamLogout, "<226>", "08"},    {KeyUse::AnnounceLook, "<228>", "<244>"},
        {KeyUse::DialFilter, "<233>", ""},      {KeyUse::Aws, "<234> [5]<245>", "789"},
        {KeyUse::VMail, "<236> [6]", "****"}, // the PIN is a secret
        {KeyUse::Macro, "<237>", ""},           {KeyUse::Headset, "<462>", "<244>"},
        {KeyUse::AbVoicebox, "<464>", "21/T5"}, {KeyUse::Bale, "<466>", "9"},
        {KeyUse::StatusInfo, "<467>", "<461>"}, {KeyUse::PendingCallback, "<470>", "26"},
    };
    for (const InfoCase& c : cases) {
        const auto key = FilledKey<CData_Key>(0, c.keyUse);
        EXPECT_EQ(key.GetInfo(1), c.use) << c.keyUse;
        EXPECT_EQ(key.GetInfo(2), c.parameter) << c.keyUse;
    }
    auto key = FilledKey<CData_Key>(0, KeyUse::TeamLogout);
    key.m_strLogOutKeyMsnTeam.clear();
    // With an empty team a TeamLogout key shows the text of id 243, the same text VariantAll
    // shows.
    EXPECT_EQ(key.GetInfo(2), "<243>");
    key.m_nKeyUse = KeyUse::StatusInfo;
    key.m_nStatusInfoId = 5;
    // Status id 5 shows as the two digits "05".
    EXPECT_EQ(key.GetInfo(2), "05");
    Props().m_bOemMartix = 1;
    key.m_nKeyUse = KeyUse::Ext;
    // In the MARTIX edition the extension column shows port 12 and B channel 2 as "12/2" in place
    // of the channel.
    EXPECT_EQ(key.GetInfo(2), "12/2");
}

TEST_F(KeyInfoTest, NameColumn) {
    // Column 3 shows the key name, but a MACRO key shows its macro text; a column past the named
    // ones gives "Inf" and its number.
    EXPECT_EQ(FilledKey<CData_Key>(0, KeyUse::Dial).GetInfo(3), "Abc");
    EXPECT_EQ(FilledKey<CData_Key>(0, KeyUse::Macro).GetInfo(3), "Mac");
    EXPECT_EQ(FilledKey<CData_Key>(0, KeyUse::Dial).GetInfo(4), "Inf 4");
}

} // namespace
