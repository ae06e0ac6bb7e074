/*
 * Round-trip and document-shape tests for CData_All. Each edition's enabled telephones are
 * created, optionally filled, saved, loaded under another telephone's properties and saved again;
 * the section order and key count of a saved document are listed in full; the phonebook is sorted
 * and renumbered on save; and equality, copying and the failure paths of MoveFile are pinned down.
 * Saves and loads go through the DataSetFiles.h helpers, which point the shared file store at a
 * temporary document first.
 */
#include "DataSetFiles.h"
#include "TempDocument.h"
#include "TraceCapture.h"
#include "data/CData_DialName.h"
#include "phonetype/PhoneTypeCode.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

// Section names as the writer forms them: Numbered("Key", 2) gives Key_00000000 and Key_00000001,
// and index 255 would end in _000000FF, upper-case hex.
std::vector<std::string> Numbered(const std::string& word, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "%s_%08X", word.c_str(), i);
        names.push_back(name);
    }
    return names;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Values away from the defaults in every group, so that a group that is not read back shows.
void Populate(CData_All& data, bool phonebook) {
    CData_AllCfg& cfg = data.m_Cfg;
    cfg.m_Basic.m_strUnitName = "Office";
    for (int i = 0; i < CData_AllCfg::kKeys; ++i) {
        // Key functions cycle through 1 to 27, and every key gets its own number and name.
        cfg.m_Key[i].m_nKeyUse = 1 + i % 27;
        cfg.m_Key[i].m_strDialKeyMsn = std::to_string(100 + i);
        cfg.m_Key[i].m_strKeyName = "Key " + std::to_string(i);
    }
    for (int i = 0; i < CData_AllCfg::kKeyKM2s; ++i) {
        cfg.m_KeyKM2[i].m_nKeyUse = 1 + (i + 5) % 27;
        cfg.m_KeyKM2[i].m_strDialKeyMsn = std::to_string(5000 + i);
    }
    for (int i = 0; i < CData_AllCfg::kDialVips; ++i) {
        cfg.m_DialVip[i].m_strMsn = std::to_string(700 + i);
        cfg.m_DialVip[i].m_strName = "Vip " + std::to_string(i);
    }
    cfg.m_VersionModule[1].m_nModuleType = CData_VersionModule::kKM2;
    // Entries get ids 0 to 29 but names Name 29 down to Name 0, so sorting by name on save
    // reverses their order.
    for (int i = 0; phonebook && i < 30; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(static_cast<std::uint32_t>(i));
        entry->m_strName = "Name " + std::to_string(29 - i);
        entry->m_strMsnExt = "0301234" + std::to_string(i);
        entry->m_nLoud = i % 7;
        data.m_DialNames.List().Add(std::move(entry));
    }
}

// Every telephone type each edition enables: new, save, load, save gives the same bytes and an
// equal data set; with the edition's application parts and with both parts, plain and filled.
class NewDocumentRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(NewDocumentRoundTrip, SaveLoadSaveIsByteIdentical) {
    int tested = 0;
    for (const bool bothParts : {false, true}) {
        for (const bool populated : {false, true}) {
            for (const int type : PhoneTypes()) {
                // The scope is rebuilt per type so that one telephone's properties cannot carry
                // into the next.
                ProgramScope scope(GetParam());
                if (bothParts)
                    scope.UseBothParts();
                scope.SelectPhone(type);
                // PhoneTypeEnabled reads the properties SelectPhone just set, so the check must
                // come after it.
                if (!Props().PhoneTypeEnabled(type))
                    continue;
                SCOPED_TRACE(PhoneTypeName(type) + (bothParts ? " both parts" : " edition parts") +
                             (populated ? " filled" : " new"));
                std::unique_ptr<CData_All> data = scope.NewDocument(type);
                if (populated)
                    Populate(*data, bothParts);
                TempDocument doc;
                const std::string first = SaveDocument(*data, doc.Path());
                ASSERT_FALSE(first.empty());
                // Reading starts from the properties of another telephone.
                scope.SelectPhone(type == kPhoneTF10 ? kPhoneTX22U : kPhoneTF10, 1000);
                std::unique_ptr<CData_All> loaded = LoadDocument(doc.Path());
                // The type must come from the document, not from the properties selected before
                // loading.
                EXPECT_EQ(loaded->m_Version.m_nPhoneType, type);
                EXPECT_TRUE(*loaded == *data);
                // A byte-equal second save shows that loading restored everything the writer
                // emits.
                EXPECT_EQ(SaveDocument(*loaded, doc.Directory() + "/again.Qvl"), first);
                ++tested;
            }
        }
    }
    // Fails an edition that enables none of the listed telephones instead of passing with nothing
    // tested.
    EXPECT_GT(tested, 0);
}

INSTANTIATE_TEST_SUITE_P(Editions, NewDocumentRoundTrip, ::testing::ValuesIn(EditionNames()));

struct SectionOrderCase {
    const char* edition;
    int phoneType;
    int km1Attached;
    int keys;
    int msns;
    int callFilters;
};

TEST(DataSetDocument, SectionOrderAndKeyCount) {
    // TX08 writes 3 MSN sets and no call filters, DOLEN TX14 no call filters; KeyKM2 is 126
    // sections in every case while Key follows GetKeyCount.
    const SectionOrderCase cases[] = {
        {"ORVEX", kPhoneTX10, 0, 14, 10, 5}, {"ORVEX", kPhoneTX10, 1, 62, 10, 5},
        {"ORVEX", kPhoneTF16, 1, 62, 10, 5}, {"ORVEX", kPhoneTX08, 1, 10, 3, 0},
        {"ORVEX", kPhoneTX12, 1, 40, 10, 5}, {"ORVEX", kPhoneTX22U, 0, 10, 10, 5},
        {"DOLEN", kPhoneTX14, 0, 14, 10, 0}, {"KAVLAN", kPhoneTX20, 0, 10, 10, 5},
    };
    for (const SectionOrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + PhoneTypeName(c.phoneType));
        ProgramScope scope(c.edition);
        scope.UseBothParts();
        std::unique_ptr<CData_All> data = scope.NewDocument(c.phoneType);
        data->m_Cfg.m_Basic.m_bKM1 = c.km1Attached;
        EXPECT_EQ(data->GetKeyCount(), c.keys);
        Populate(*data, true);
        TempDocument doc;
        const std::vector<std::string> sections = SectionNames(SaveDocument(*data, doc.Path()));

        std::vector<std::string> expected{"Version_00000000", "Basic_00000000"};
        Append(expected, Numbered("Key", c.keys));
        Append(expected, Numbered("DialVip", 10));
        Append(expected, Numbered("CallFilter", c.callFilters));
        Append(expected, Numbered("DialFilter", 14));
        Append(expected, Numbered("MsnPara", c.msns));
        Append(expected, Numbered("AlarmCall", 3));
        Append(expected, {"AnswerMaschine_00000000", "AnsMaschInfoText_00000000"});
        Append(expected, Numbered("AnsMaschPerMsn", 10));
        // An extra answering-machine record with id 0xFF follows the ten per-MSN ones.
        Append(expected, {"AnsMaschPerMsn_000000FF"});
        Append(expected, Numbered("AnsMaschTimeType", 9));
        Append(expected, {"Tone_00000000", "VoiceMail_00000000", "Audio_00000000"});
        Append(expected, Numbered("VersionModule", 4));
        Append(expected, Numbered("KeyKM2", 126));
        Append(expected, {"DialNameBasic_00000000"});
        // Thirty because Populate added thirty entries.
        Append(expected, Numbered("DialName", 30));
        EXPECT_EQ(sections, expected);
    }
}

TEST(DataSetDocument, PhonebookIsWrittenSortedAndRenumbered) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX10);
    Populate(*data, true);
    TempDocument doc;
    SaveDocument(*data, doc.Path());
    // The save sorts the in-memory list too: id 0 now holds Name 0, the entry created last, whose
    // number is 0301234 followed by 29.
    const CData* first = data->m_DialNames.List().GetById(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInfo(1), "Name 0");
    EXPECT_EQ(first->GetInfo(2), "03012342"
                                 "9");
    // The basic phonebook record stores the entry count.
    EXPECT_NE(doc.Text().find("[DialNameBasic_00000000]\r\nCount=30\r\n"), std::string::npos);
}

TEST(DataSetEquality, DifferenceInOneModuleKeyCounts) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> a = scope.NewDocument(kPhoneTX10);
    CData_All b(*a);
    EXPECT_TRUE(*a == b);
    EXPECT_FALSE(*a != b);
    // 125 is the last of the 126 module keys, and a change there alone makes the sets unequal.
    b.m_Cfg.m_KeyKM2[125].m_strDialKeyMsn = "1";
    EXPECT_FALSE(*a == b);
    EXPECT_TRUE(*a != b);
}

TEST(DataSetEquality, VersionRecordIsNotComparedKeysBeyondTheCountAre) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> a = scope.NewDocument(kPhoneTX10);
    CData_All b(*a);
    // The version record's serial number takes no part in ==.
    b.m_Version.m_strSerialNo = "123";
    EXPECT_TRUE(*a == b);
    // Comparison takes the larger key count of the two sets.
    b.m_Cfg.m_Basic.m_bKM1 = 1;
    a->m_Cfg.m_Basic.m_bKM1 = 1;
    // Key 40 lies past a TX10's 14 keys but inside the 62 it has with the module attached on both
    // sides.
    b.m_Cfg.m_Key[40].m_nKeyUse = 3;
    EXPECT_FALSE(*a == b);
}

TEST(DataSetCopy, AssignmentCopiesThePhonebookDeeply) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> a = scope.NewDocument(kPhoneTX10);
    Populate(*a, true);
    CData_All b;
    // Assignment copies the phonebook entries themselves: editing b's entry 3 below leaves a
    // unchanged.
    b = *a;
    EXPECT_TRUE(b == *a);
    EXPECT_EQ(b.m_Version.m_nPhoneType, kPhoneTX10);
    auto* entry = dynamic_cast<CData_DialName*>(b.m_DialNames.List().GetById(3));
    ASSERT_NE(entry, nullptr);
    entry->m_strName = "Changed";
    EXPECT_TRUE(b != *a);
    // Resetting b's phonebook leaves a's thirty entries in place.
    b.ResetDialNames();
    EXPECT_TRUE(b.IsDialNameEmpty());
    EXPECT_EQ(a->m_DialNames.GetCount(), 30u);
    b.ResetCfg();
    EXPECT_EQ(b.m_Cfg.m_Key[0].m_strDialKeyMsn, "");
}

// A document keeps the values its own telephone has, even when the program last looked at a
// telephone without them.
TEST(DataSetDocument, ReadingTakesTheDocumentsTelephone) {
    ProgramScope scope("ORVEX");
    scope.UseBothParts();
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX22U);
    // TX22U properties offer call filters and MSN deflection, so the fields set below are written.
    ASSERT_EQ(Props().m_bCallFilter, 1);
    ASSERT_EQ(Props().m_bMsnDeflection, 1);
    Populate(*data, true);
    // Groups and fields a TF10 at firmware 1.00 does not have.
    data->m_Cfg.m_CallFilter[4].m_strMsn = "0301111";
    data->m_Cfg.m_MsnPara[2].m_strCallDelectionNo = "0302222";
    data->m_Cfg.m_Key[3].m_nKeyUse = KeyUse::Headset;
    TempDocument doc;
    const std::string text = SaveDocument(*data, doc.Path());

    // A TF10 at firmware 1000 lacks call filters; loading must switch back to the TX22U at
    // firmware 4000 named in the document.
    scope.SelectPhone(kPhoneTF10, 1000);
    ASSERT_EQ(Props().m_bCallFilter, 0);
    std::unique_ptr<CData_All> loaded = LoadDocument(doc.Path());
    EXPECT_EQ(Props().m_bCallFilter, 1);
    EXPECT_EQ(Props().m_nFirmwareVersion, 4000);
    EXPECT_EQ(TheApp().PhoneType(), kPhoneTX22U);
    EXPECT_TRUE(*loaded == *data);
    EXPECT_EQ(loaded->m_Cfg.m_CallFilter[4].m_strMsn, "0301111");
    EXPECT_EQ(loaded->m_Cfg.m_MsnPara[2].m_strCallDelectionNo, "0302222");
    // Validate runs under the document's properties, so the Headset key survives.
    EXPECT_EQ(loaded->Validate(), 1);
    EXPECT_EQ(loaded->m_Cfg.m_Key[3].m_nKeyUse, KeyUse::Headset);
    EXPECT_EQ(SaveDocument(*loaded, doc.Directory() + "/again.Qvl"), text);
}

TEST(DataSetDocument, FailedSaveIsReportedAndLeavesNoFile) {
    ProgramScope scope("ORVEX");
    std::unique_ptr<CData_All> data = scope.NewDocument(kPhoneTX10);
    TempDocument doc;
    // A missing folder makes the open fail, so MoveFile returns 0 and LastCloseResult is 0.
    CData::SetFile(doc.Directory() + "/missing/folder.Qvl");
    TraceCapture trace;
    EXPECT_EQ(data->MoveFile(1, 0), 0);
    EXPECT_EQ(data->LastCloseResult(), 0);
    EXPECT_TRUE(trace.Contains("Open() fails!"));

    CData::SetFile(doc.Path());
    // The same data set saves once the path is usable, with both results at 1.
    EXPECT_EQ(data->MoveFile(1, 0), 1);
    EXPECT_EQ(data->LastCloseResult(), 1);
}

TEST(DataSetDocument, MissingDocumentReadsDefaults) {
    ProgramScope scope("ORVEX");
    TempDocument doc;
    auto data = std::make_unique<CData_All>();
    data->m_Cfg.m_Key[0].m_strDialKeyMsn = "99";
    CData::SetFile(doc.Directory() + "/none.Qvl");
    // A missing document still reads with result 1, but LastCloseResult is 0 and fields fall back
    // to their defaults, as key 0's number shows.
    EXPECT_EQ(data->MoveFile(0, 0), 1);
    EXPECT_EQ(data->LastCloseResult(), 0);
    EXPECT_EQ(data->m_Cfg.m_Key[0].m_strDialKeyMsn, "");
}

} // namespace
