/*
 * Tests how two full data sets are compared. Settings changes are tagged with their page template,
 * item and setting name, and phonebook changes are matched by name; the text and JSON renderings
 * of the result are checked too. The fixture copies one freshly selected document into a before
 * and an after set, with both the configuration and phonebook applications switched on, and each
 * test edits one copy before calling Compare. Further tests cover a backup written through
 * SafeWrite for one part only, and the backup folder's naming, ordering, pruning and sanitising of
 * telephone names.
 */
#include "docview/DocumentDiff.h"

#include "ProgramScope.h"
#include "TempDocument.h"
#include "common_files/ResourceIds.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "docview/BackupFolder.h"
#include "docview/SafeWrite.h"
#include "phonetype/PhoneTypeCode.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

class DocumentDiffTest : public ::testing::Test {
protected:
    // Both applications are switched on and the phone type is selected before copying, so m_before
    // starts from the document the scope set up. The type is also written into the copy itself,
    // and m_after starts identical, so any difference reported comes only from a test's own edits.
    DocumentDiffTest() : m_scope("ORVEX") {
        m_scope.App().m_bAppCfg = 1;
        m_scope.App().m_bAppDialName = 1;
        m_scope.SelectDocumentPhone(kPhoneTX22U);
        m_before = *m_scope.App().m_pDataDoc;
        m_before.m_Version.m_nPhoneType = kPhoneTX22U;
        m_after = m_before;
    }

    // The first brace flag selects the settings comparison and the second the phonebook, as
    // PartsLimitWhatIsCompared shows. A failed comparison is recorded as a test failure with its
    // error text, and the diff is still returned.
    DocumentDiff Compare(DiffParts parts = {}) {
        DocumentDiff diff;
        std::string error;
        EXPECT_TRUE(DocumentCompare::Compare(m_scope.App(), m_before, m_after, parts, diff, error))
            << error;
        return diff;
    }

    // The index is the current count, so entries get 0, 1, 2 in the order they are added. Each
    // data set numbers its own entries, so the same name can sit at different indices in before
    // and after.
    static void AddEntry(CData_All& data, const char* name, const char* number) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(data.m_DialNames.GetCount());
        entry->m_strName = name;
        entry->m_strMsnExt = number;
        data.m_DialNames.List().Add(std::move(entry));
    }

    ProgramScope m_scope;
    CData_All m_before;
    CData_All m_after;
};

TEST_F(DocumentDiffTest, EqualDataSetsGiveNoDifference) {
    AddEntry(m_before, "Alice", "0301");
    AddEntry(m_after, "Alice", "0301");
    const DocumentDiff diff = Compare();
    EXPECT_TRUE(diff.Empty());
    EXPECT_TRUE(DocumentCompare::TextLines(diff).empty());
    // Even with no difference, the JSON lists both parts as empty arrays next to equal:true.
    EXPECT_EQ(DocumentCompare::Json(diff), R"({"equal":true,"settings":[],"phonebook":[]})");
}

// One field of each record class, changed alone, is reported once, on the page that shows it.
TEST_F(DocumentDiffTest, OneChangedFieldOfEachRecordClassNamesItsPageAndItem) {
    // page is a dialog template id. item is the label of an array record and is empty for single
    // records. setting is the field's display name.
    struct Case {
        const char* what;
        std::function<void(CData_AllCfg&)> change;
        unsigned page;
        const char* item;
        const char* setting;
    };
    // Array items are labelled from 1, so index 6 of m_Key is reported as Key 7 and index 2 of
    // m_DialVip as VIP 3. The alarm hour is advanced modulo 24 so that it always differs and stays
    // in range: for example, 23 becomes 0. The melody flag is flipped with XOR for the same
    // reason.
    const Case cases[] = {
        {"basic, own page", [](CData_AllCfg& c) { c.m_Basic.m_strUnitName = "Desk"; },
         IDD_DLGE_BASIC, "", "Unit name"},
        {"basic, dialling", [](CData_AllCfg& c) { c.m_Basic.m_strDialPre = "0"; },
         IDD_DLGE_BASICDIAL, "", "Outside line prefix"},
        {"basic, signalling", [](CData_AllCfg& c) { c.m_Basic.m_nLoudBox = 1; },
         IDD_DLGE_BASICSIGNAL, "", "Loudspeaker loudness"},
        {"key", [](CData_AllCfg& c) { c.m_Key[6].m_nKeyUse = KeyUse::Msn; }, IDD_DLGS_KEY, "Key 7",
         "KeyUse"},
        {"module key", [](CData_AllCfg& c) { c.m_KeyKM2[43].m_strKeyName = "Hotline"; },
         IDD_DLGS_MODULE, "Key 2", "KeyName"},
        {"VIP", [](CData_AllCfg& c) { c.m_DialVip[2].m_strName = "Boss"; }, IDD_DLGS_DIALVIP,
         "VIP 3", "Name"},
        {"call filter", [](CData_AllCfg& c) { c.m_CallFilter[0].m_strMsn = "0190"; },
         IDD_DLGS_DIALFILTER, "Call filter 1", "Msn"},
        {"dial filter", [](CData_AllCfg& c) { c.m_DialFilter[1].m_strMsn = "0900"; },
         IDD_DLGS_DIALFILTER, "Dial filter 2", "Msn"},
        {"MSN", [](CData_AllCfg& c) { c.m_MsnPara[3].m_strMsn = "4711"; }, IDD_DLGS_MSNPARA,
         "MSN 4", "Msn"},
        {"alarm call",
         [](CData_AllCfg& c) { c.m_AlarmCall[1].m_nHour = (c.m_AlarmCall[1].m_nHour + 1) % 24; },
         IDD_DLGS_ALARMCALL, "Alarm call 2", "Hour"},
        {"tone", [](CData_AllCfg& c) { c.m_Tone.m_nLoudAnswerMachine = 0; }, IDD_DLGE_BASICSIGNAL,
         "", "Answering machine loudness"},
        {"audio", [](CData_AllCfg& c) { c.m_Audio.m_bMelodyOut ^= 1; }, IDD_DLGE_BASICSIGNAL, "",
         "Melody output"},
    };
    // Each case starts again from a copy of m_before, so exactly one field differs. SCOPED_TRACE
    // names the case that fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_after = m_before;
        c.change(m_after.m_Cfg);
        const DocumentDiff diff = Compare();
        ASSERT_EQ(diff.settings.size(), 1u);
        EXPECT_EQ(diff.settings[0].pageTemplate, c.page);
        EXPECT_EQ(diff.settings[0].item, c.item);
        EXPECT_EQ(diff.settings[0].setting, c.setting);
        EXPECT_NE(diff.settings[0].before, diff.settings[0].after);
    }
}

TEST_F(DocumentDiffTest, KeyChangeReadsAsALine) {
    m_before.m_Cfg.m_Key[6].m_nKeyUse = KeyUse::Line;
    m_after.m_Cfg.m_Key[6].m_nKeyUse = KeyUse::Msn;
    const std::vector<std::string> lines = DocumentCompare::TextLines(Compare());
    ASSERT_EQ(lines.size(), 1u);
    // The line joins the page title and the item with a chevron, and shows the old and new values
    // by their KeyUse names with an arrow between them.
    EXPECT_EQ(lines[0], "Function keys \u203A Key 7: KeyUse LINE \u2192 MSN");
}

TEST_F(DocumentDiffTest, VoiceMailPinIsNeverShown) {
    m_before.m_Cfg.m_Key[2].m_nKeyUse = KeyUse::VMail;
    m_before.m_Cfg.m_Key[2].m_strVMailPin = "1234";
    // Only the PIN differs, so exactly one setting is reported. Both the JSON and the first text
    // line are searched, so neither rendering may carry either PIN; a run of asterisks must appear
    // instead.
    m_after.m_Cfg.m_Key[2] = m_before.m_Cfg.m_Key[2];
    m_after.m_Cfg.m_Key[2].m_strVMailPin = "9876";
    const DocumentDiff diff = Compare();
    ASSERT_EQ(diff.settings.size(), 1u);
    const std::string everything =
        DocumentCompare::Json(diff) + DocumentCompare::TextLines(diff).front();
    EXPECT_EQ(everything.find("1234"), std::string::npos);
    EXPECT_EQ(everything.find("9876"), std::string::npos);
    EXPECT_NE(everything.find("****"), std::string::npos);
}

TEST_F(DocumentDiffTest, PhonebookEntriesAreMatchedByName) {
    AddEntry(m_before, "Alice", "0301");
    AddEntry(m_before, "Bob", "0302");
    AddEntry(m_before, "Carol", "0303");
    AddEntry(m_after, "Bob", "0302");
    // This entry moves from first to second place with a new number. It must be reported as
    // changed, not as removed plus added, because matching is by name rather than index. With one
    // name dropped and two new ones, the totals are 2 added, 1 changed, 1 removed.
    AddEntry(m_after, "Alice", "0399"); // changed, at another position
    AddEntry(m_after, "Dave", "0304");
    AddEntry(m_after, "Eve", "0305");
    const DocumentDiff diff = Compare({false, true});
    EXPECT_TRUE(diff.settings.empty());
    EXPECT_EQ(diff.Count(PhonebookChange::Kind::Added), 2);
    EXPECT_EQ(diff.Count(PhonebookChange::Kind::Changed), 1);
    EXPECT_EQ(diff.Count(PhonebookChange::Kind::Removed), 1);
    const std::vector<std::string> lines = DocumentCompare::TextLines(diff);
    ASSERT_FALSE(lines.empty());
    // The phonebook summary line comes first in the text output.
    EXPECT_EQ(lines[0], "Phonebook: 2 added, 1 changed, 1 removed");
    const auto changed = std::find_if(diff.phonebook.begin(), diff.phonebook.end(), [](auto& c) {
        return c.kind == PhonebookChange::Kind::Changed;
    });
    ASSERT_NE(changed, diff.phonebook.end());
    EXPECT_EQ(changed->name, "Alice");
    // before and after hold only the differing field, written as Field=value; here it is the
    // number kept in m_strMsnExt.
    EXPECT_EQ(changed->before, "MsnExt=0301");
    EXPECT_EQ(changed->after, "MsnExt=0399");
}

TEST_F(DocumentDiffTest, PartsLimitWhatIsCompared) {
    // Both a setting and a phonebook entry differ, so each restricted comparison must drop the
    // part that was switched off.
    m_after.m_Cfg.m_Basic.m_strUnitName = "Desk";
    AddEntry(m_after, "Alice", "0301");
    EXPECT_EQ(Compare({true, false}).phonebook.size(), 0u);
    EXPECT_EQ(Compare({false, true}).settings.size(), 0u);
}

// A backup keeps only what its read brought: the rest of the data set is the document's.
TEST_F(DocumentDiffTest, BackupHoldsOnlyThePartItWasReadFor) {
    AddEntry(m_before, "Alice", "0301");
    m_before.m_Cfg.m_Basic.m_strUnitName = "Desk";
    TempDocument dir;
    // Each part gets its own backup from the same data set. The configuration backup must hold the
    // unit name but no phonebook name, the phonebook backup the reverse, and both carry the
    // version section.
    const struct {
        SafeWrite::Part part;
        bool configuration;
    } cases[] = {{SafeWrite::Part::Configuration, true}, {SafeWrite::Part::Phonebook, false}};
    std::time_t now = 1700000000;
    for (const auto& c : cases) {
        std::string path;
        std::string error;
        // The time is incremented before each save, so the two backups get distinct timestamps.
        ASSERT_TRUE(SafeWrite::SaveBackup(m_scope.App(), c.part, m_before, dir.Directory(), 20,
                                          ++now, path, error))
            << error;
        std::ostringstream text;
        // The file is read in binary mode, so its content is compared exactly as written.
        text << std::ifstream(path, std::ios::binary).rdbuf();
        SCOPED_TRACE(path);
        EXPECT_NE(text.str().find("[Version_00000000]"), std::string::npos);
        EXPECT_EQ(text.str().find("UnitName=Desk") != std::string::npos, c.configuration);
        EXPECT_EQ(text.str().find("Name=Alice") != std::string::npos, !c.configuration);
    }
}

TEST(BackupFolder, NamesSortByAgeAndPruneKeepsTheNewest) {
    TempDocument dir;
    const std::string folder = dir.Directory();
    std::vector<std::string> made;
    // The first two files share a timestamp, so the second gets a -2 suffix. BackupsOf sorts by
    // stamp with the oldest first; that is made[3], even though it was created last. It also skips
    // a file for another telephone whose name only starts with the same text. Prune to 2 deletes
    // the two oldest and returns how many it removed.
    for (std::time_t t : {std::time_t(1700000000), std::time_t(1700000000), std::time_t(1700000100),
                          std::time_t(1600000000)}) {
        made.push_back(BackupFolder::NewPath(folder, "Office", t));
        std::ofstream(made.back()) << "x";
    }
    std::ofstream(folder + "/Office2-20231114-221320.Qvl") << "another telephone";
    EXPECT_EQ(std::filesystem::path(made[0]).filename(), "Office-20231114-221320.Qvl");
    EXPECT_EQ(std::filesystem::path(made[1]).filename(), "Office-20231114-221320-2.Qvl");
    const std::vector<std::string> all = BackupFolder::BackupsOf(folder, "Office");
    EXPECT_EQ(all, (std::vector<std::string>{made[3], made[0], made[1], made[2]}));
    EXPECT_EQ(BackupFolder::Prune(folder, "Office", 2), 2);
    EXPECT_EQ(BackupFolder::BackupsOf(folder, "Office"),
              (std::vector<std::string>{made[1], made[2]}));
    EXPECT_TRUE(std::filesystem::exists(folder + "/Office2-20231114-221320.Qvl"));
}

TEST(BackupFolder, TelephoneNameIsSafeAsAFileName) {
    CData_All data;
    // With no serial number and no unit name the fallback is used, and a serial number is taken as
    // it is. A unit name wins over the serial: every character outside the kept set becomes an
    // underscore, here the dots, the slash, the non-ASCII byte and the space.
    EXPECT_EQ(BackupFolder::TelephoneName(data), "telephone");
    data.m_Version.m_strSerialNo = "A1B2";
    EXPECT_EQ(BackupFolder::TelephoneName(data), "A1B2");
    data.m_Cfg.m_Basic.m_strUnitName = "../M\xFCller Office";
    EXPECT_EQ(BackupFolder::TelephoneName(data), "___M_ller_Office");
}

} // namespace
