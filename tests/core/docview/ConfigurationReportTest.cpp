/*
 * Tests ConfigurationReport, which turns a CData_All into sections of named settings and tables of
 * rows, renders them with a title as HTML, and marks secret setting names. The fixture builds a
 * TX22U telephone with three key modules and plants three PINs and two key names, one holding
 * characters HTML must escape. The tests look for PINs, key labels, page texts, table rows and
 * files left behind by reading settings. Language texts come from a store installed with
 * InstallUiTextStore and removed with nullptr right after building, so later tests see the default
 * texts.
 */
#include "docview/ConfigurationReport.h"

#include "ProgramScope.h"
#include "TelephoneFill.h"
#include "TempFolder.h"
#include "common_files/CUiTextStore.h"
#include "common_files/TextDigest.h"
#include "data/CData_All.h"
#include "data/CData_FileExRam.h"
#include "phonetype/PhoneTypeCode.h"
#include "types/CData_Types.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

using ConfigurationReport::Section;

// Returns the first section with this title, or nullptr, so tests can ASSERT_NE on it before
// dereferencing.
const Section* Find(const std::vector<Section>& sections, const std::string& title) {
    for (const Section& section : sections)
        if (section.title == title)
            return &section;
    return nullptr;
}

// Returns the value of the first setting with this name in the section, or nullptr; tests use
// nullptr to show that a document name does not appear as a setting.
const std::string* Value(const Section& section, const std::string& name) {
    for (const auto& [settingName, value] : section.settings)
        if (settingName == name)
            return &value;
    return nullptr;
}

// The store ignores the digest when the file has no signature line.
class NoDigest : public TextDigest {
public:
    void Update(std::string_view) override {}
    std::array<std::uint8_t, 16> Final() override { return {}; }
};

class ConfigurationReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Slots 1 to 3 get key modules, giving three modules whose keys the first test counts.
        scope.SelectDocumentPhone(kPhoneTX22U);
        for (std::size_t slot = 1; slot <= 3; ++slot)
            data.m_Cfg.m_VersionModule[slot].m_nModuleType = CData_VersionModule::kKM2;
        // Three PINs, one for the telephone and two for voice-mail keys, so the report can be
        // searched for each of them.
        data.m_Cfg.m_Basic.m_strPin = "9876";
        data.m_Cfg.m_Key[2].m_nKeyUse = KeyUse::VMail;
        data.m_Cfg.m_Key[2].m_strVMailPin = "4711";
        data.m_Cfg.m_Key[2].m_strKeyName = "Mailbox";
        // Index 2 * 42 + 41 = 125 is the last of the 3 * 42 = 126 module keys; its angle brackets
        // and ampersand must come out escaped.
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_strKeyName = "<Last & key>";
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_nKeyUse = KeyUse::VMail;
        data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_strVMailPin = "5522";
    }

    ProgramScope scope{"ORVEX"};
    // scope is declared before data, so it is built first and data can bind to its application's
    // document.
    CData_All& data = *scope.App().m_pDataDoc;
};

} // namespace

TEST_F(ConfigurationReportTest, HoldsEveryKeyOfTelephoneAndModules) {
    // Four-column tables are the key tables; their first cells are the key labels: 10 for the
    // telephone and 42 for each of three modules, 136 in all.
    const std::vector<Section> sections = ConfigurationReport::Build(data);
    std::vector<std::string> labels;
    for (const Section& section : sections)
        for (const auto& table : section.tables)
            if (table.columns.size() == 4)
                for (const auto& row : table.rows)
                    labels.push_back(row[0]);
    ASSERT_EQ(labels.size(), 10u + 3u * 42u);
    // The key page's headings, each over the column it heads on the page: "Key" over the use.
    std::vector<std::string> headings;
    for (const Section& section : sections)
        for (const auto& table : section.tables)
            if (table.columns.size() == 4 && headings.empty())
                headings = table.columns;
    EXPECT_EQ(headings, (std::vector<std::string>{"No.", "Key", "Function", "Label"}));
    // Telephone keys are numbered, with "5a" the tenth; module labels run from "M1" to "M20a".
    EXPECT_EQ(labels[0], "1");
    EXPECT_EQ(labels[9], "5a");
    EXPECT_EQ(labels[10], "M1");
    EXPECT_EQ(labels.back(), "M20a");
    ASSERT_NE(Find(sections, "Module 3"), nullptr);
    // The third module's section must carry settings, not only its key table.
    EXPECT_FALSE(Find(sections, "Module 3")->settings.empty());
}

TEST_F(ConfigurationReportTest, NeverHoldsAPinAndEscapesTexts) {
    // The whole HTML is searched for each PIN, so no PIN may appear anywhere, whether in a value,
    // a label or the title.
    const std::string html = ConfigurationReport::Html(ConfigurationReport::Build(data),
                                                       ConfigurationReport::Title(data));
    for (const char* secret : {"9876", "4711", "5522"})
        EXPECT_EQ(html.find(secret), std::string::npos) << secret;
    EXPECT_NE(html.find("Mailbox"), std::string::npos);
    EXPECT_NE(html.find("&lt;Last &amp; key&gt;"), std::string::npos);
    EXPECT_NE(html.find("TX22U"), std::string::npos);
    // IsSecret is checked on names directly: both PIN names are secret, and an ordinary name is
    // not.
    EXPECT_TRUE(ConfigurationReport::IsSecret("VMailPin"));
    EXPECT_TRUE(ConfigurationReport::IsSecret("PIN"));
    EXPECT_FALSE(ConfigurationReport::IsSecret("UnitName"));
}

TEST_F(ConfigurationReportTest, ReadingSettingsLeavesTheDocumentFileAlone) {
    CData::SetFile("/tmp/the-open-document.Qvl");
    const auto settings = ConfigurationReport::DocumentSettings(data.m_Cfg.m_Basic);
    // DocumentSettings must leave the store's file name as SetFile set it, so the open document
    // stays the store's file.
    EXPECT_EQ(FileStore().GetFileName(), "/tmp/the-open-document.Qvl");
    EXPECT_FALSE(settings.empty());
    // No name that DocumentSettings returns may be a secret one.
    for (const auto& [name, value] : settings)
        EXPECT_FALSE(ConfigurationReport::IsSecret(name)) << name;
}

// Another user may plant links in the shared temporary folder; the settings pass through a
// folder of the report's own and nothing of them stays behind.
TEST_F(ConfigurationReportTest, SettingsPassThroughAPrivateFolderAndLeaveNothing) {
    TempFolder shared("tf10-report-test");
    const std::string victim = shared.Write("victim.txt", "keep me");
    // Links to the victim are planted under two names, one of them built from this process's id.
    for (const std::string& planted :
         {"tf10-report-" + std::to_string(::getpid()) + ".Qvl", std::string("settings.Qvl")})
        std::filesystem::create_symlink(victim, shared.Path() / planted);
    const char* savedTemp = std::getenv("TMPDIR");
    // The getenv result is copied before setenv, because changing the environment may invalidate
    // that pointer.
    const std::string saved = savedTemp ? savedTemp : "";
    ::setenv("TMPDIR", shared.Path().c_str(), 1);
    const auto settings = ConfigurationReport::DocumentSettings(data.m_Cfg.m_Basic);
    // TMPDIR is restored, or removed if it was unset, before any check runs, so a failing check
    // cannot leave it pointing here.
    savedTemp ? ::setenv("TMPDIR", saved.c_str(), 1) : ::unsetenv("TMPDIR");
    EXPECT_FALSE(settings.empty());
    // The victim keeps its text, so nothing was written through a link. The folder holds only the
    // victim and the two links, 3 entries, so the report left no file of its own there.
    EXPECT_EQ(shared.Read("victim.txt"), "keep me");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared.Path()),
                            std::filesystem::directory_iterator()),
              3);
}

// Settings are named as their pages name them, grouped by page, in the texts of the language.
TEST_F(ConfigurationReportTest, SettingsCarryThePagesTexts) {
    // Park code and loudness get values that the checks in both languages read back.
    data.m_Cfg.m_Basic.m_strParkCode = "77";
    data.m_Cfg.m_Basic.m_nLoudBox = 5;
    const std::vector<Section> english = ConfigurationReport::Build(data);
    ASSERT_NE(Find(english, "Signalling"), nullptr);
    ASSERT_NE(Find(english, "Dialling"), nullptr);
    ASSERT_NE(Value(*Find(english, "Signalling"), "Loudness: Loudspeaker"), nullptr);
    // A level against its scale, which reaches 7 where the telephone rings with crescendo.
    EXPECT_EQ(*Value(*Find(english, "Signalling"), "Loudness: Loudspeaker"), "5 / 7");
    EXPECT_NE(Value(*Find(english, "Dialling"), "Filters: Dial filter"), nullptr);
    // No section may name a setting by its document key.
    for (const Section& section : english)
        for (const char* raw : {"LoudBox", "ParkCode", "DialFilterUse", "MelodyOut", "OemType"})
            EXPECT_EQ(Value(section, raw), nullptr) << section.title << " " << raw;

    NoDigest digest;
    // A store of two lines: the basic page's caption becomes "Telefon", and its park-code label
    // "&Parkcode:" is shown as "Parkcode", without the ampersand and the colon.
    InstallUiTextStore(std::make_unique<CUiTextStore>(
        std::string("__resText_DLG_CAPTION:IDD_DLGE_BASIC = Telefon\n"
                    "IDD_DLGE_BASIC:IDC_BASIC_PARKCODE_STATIC = &Parkcode:\n"),
        digest, nullptr));
    const std::vector<Section> german = ConfigurationReport::Build(data);
    // Removed at once, so the default English texts come back for the remaining tests.
    InstallUiTextStore(nullptr);
    ASSERT_NE(Find(german, "Telefon"), nullptr);
    ASSERT_NE(Value(*Find(german, "Telefon"), "Parkcode"), nullptr);
    EXPECT_EQ(*Value(*Find(german, "Telefon"), "Parkcode"), "77");
}

TEST_F(ConfigurationReportTest, AlarmCallsAndTimeWindowsAreRowsOfTables) {
    // Alarm call 1 is daily and alarm call 2 falls once on a date; each row's first cell is the
    // index plus one.
    CData_AlarmCall& daily = data.m_Cfg.m_AlarmCall[1];
    daily.m_nSetting = 2;
    daily.m_nHour = 7;
    daily.m_nMinute = 5;
    daily.m_strInfotext = "Wake";
    CData_AlarmCall& once = data.m_Cfg.m_AlarmCall[2];
    once.m_nSetting = 3;
    once.m_nDay = 24;
    once.m_nMonth = 12;
    once.m_nYear = 2026;
    // Slot 0 holds an answering machine, so the report has its section; the first time window runs
    // from 08:00 to 17:30.
    data.m_Cfg.m_VersionModule[0].m_nModuleType = CData_VersionModule::kAnswerMachine;
    data.m_Cfg.m_AnsMaschTimeType[0].m_nStartHour = 8;
    data.m_Cfg.m_AnsMaschTimeType[0].m_nEndHour = 17;
    data.m_Cfg.m_AnsMaschTimeType[0].m_nEndMinute = 30;
    const std::vector<Section> sections = ConfigurationReport::Build(data);
    const Section* alarms = Find(sections, "Alarm calls");
    ASSERT_NE(alarms, nullptr);
    ASSERT_EQ(alarms->tables.size(), 1u);
    const auto& rows = alarms->tables[0].rows;
    ASSERT_EQ(rows.size(), data.m_Cfg.m_AlarmCall.size());
    // A daily row has an empty date cell, and the hour and minute are padded to two digits.
    EXPECT_EQ(rows[1], (std::vector<std::string>{"2", "Daily", "", "07:05", "Wake"}));
    EXPECT_EQ(rows[2][2], "24.12.2026");
    const Section* answer = Find(sections, "Answering machine");
    ASSERT_NE(answer, nullptr);
    // The time windows are the section's last table, one row per window.
    const auto& windows = answer->tables.back();
    ASSERT_EQ(windows.rows.size(), data.m_Cfg.m_AnsMaschTimeType.size());
    EXPECT_EQ(windows.rows[0], (std::vector<std::string>{"1", "08:00", "17:30"}));
}

namespace {

// Every word the document writes for an enumerated setting.
std::set<std::string> StoredEnumerationWords() {
    using Writer = int (*)(int&, std::string&);
    // Each writer takes a code by reference, writes its word and returns 1 when the code is known.
    const Writer writers[] = {
        CData_Types::KeyUseToStr,        CData_Types::DialKeyUseToStr,
        CData_Types::AwsKeyUseToStr,     CData_Types::CallFilterUseToStr,
        CData_Types::DialFilterUseToStr, CData_Types::SilenceToStr,
        CData_Types::LcrModeToStr,       CData_Types::DispCallToStr,
        CData_Types::DispChargeToStr,    CData_Types::DispLanToStr,
        CData_Types::CountryToStr,       CData_Types::ModuleTypeToStr,
    };
    std::set<std::string> words;
    // Every code from 0 to 255 is tried on a copy, because the writers take the value by non-const
    // reference; only accepted codes add their word.
    for (Writer write : writers)
        for (int code = 0; code < 256; ++code) {
            int value = code;
            std::string word;
            if (write(value, word) == 1)
                words.insert(word);
        }
    // The module page shows a key module's type as the document writes it.
    words.erase("KM2");
    return words;
}

// Every value and table cell of the report.
std::vector<std::string> Cells(const std::vector<Section>& sections) {
    // Collects setting values, then every table cell, section by section, into one flat list.
    std::vector<std::string> cells;
    for (const Section& section : sections) {
        for (const auto& setting : section.settings)
            cells.push_back(setting.second);
        for (const auto& table : section.tables)
            for (const auto& row : table.rows)
                cells.insert(cells.end(), row.begin(), row.end());
    }
    return cells;
}

// Reads the whole file in binary; a file that cannot be opened gives an empty string, which the
// German test asserts against.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

class DemoTelephoneReport : public ::testing::TestWithParam<int> {};

} // namespace

// A filled telephone of every model: the report shows each value as its page does, never a
// word of the document's own, never a setting under its document name, and never the PIN.
TEST_P(DemoTelephoneReport, ShowsPageTextsAndNoPin) {
    ProgramScope scope{"ORVEX"};
    // As the program reads them: the strings every edition shares, then the edition's own.
    EditionStrings strings;
    // The ORVEX edition folder must load with result 1; its strings are handed to the scope before
    // the phone is chosen.
    ASSERT_EQ(strings.LoadEdition(std::string(TF10_RESOURCES_DIR) + "/editions/ORVEX"), 1);
    scope.UseStrings(strings);
    scope.SelectDocumentPhone(GetParam());
    CData_All& data = scope.Data();
    // On TX22U, slot 0 holds an answering machine and slots 1 to 3 hold key modules, so those
    // pages are in the report too.
    if (GetParam() == kPhoneTX22U)
        for (std::size_t slot = 0; slot <= 3; ++slot)
            data.m_Cfg.m_VersionModule[slot].m_nModuleType =
                slot == 0 ? CData_VersionModule::kAnswerMachine : CData_VersionModule::kKM2;
    FillTelephone(data);
    // Set after FillTelephone: the PIN the cells are searched for, and display-call and LCR modes
    // whose document words no cell may show.
    data.m_Cfg.m_Basic.m_strPin = "9876";
    data.m_Cfg.m_Basic.m_nDispCall = 2;
    data.m_Cfg.m_Basic.m_nLcrMode = 2;
    const std::vector<Section> sections = ConfigurationReport::Build(data);
    const std::set<std::string> words = StoredEnumerationWords();
    for (const std::string& cell : Cells(sections)) {
        // No cell may equal a word the document stores for an enumeration, or contain the PIN.
        EXPECT_EQ(words.count(cell), 0u) << cell;
        EXPECT_EQ(cell.find("9876"), std::string::npos) << cell;
    }
    for (const Section& section : sections)
        for (const char* raw : {"DialPreInt", "PayCounter", "Announce1", "InfoText1", "EndText",
                                "VoiceMailClientNumber", "ModuleType", "LcrMode"})
            EXPECT_EQ(Value(section, raw), nullptr) << section.title << " " << raw;
}

// Each model runs as its own test, named by PhoneTypeName of its code.
INSTANTIATE_TEST_SUITE_P(EveryModel, DemoTelephoneReport,
                         ::testing::Values(kPhoneTF10, kPhoneTF14, kPhoneTF16, kPhoneTF20,
                                           kPhoneTF22, kPhoneTX08, kPhoneTX08U, kPhoneTX10,
                                           kPhoneTX12, kPhoneTX14, kPhoneTX16, kPhoneTX20,
                                           kPhoneTX22, kPhoneTX22U),
                         [](const auto& info) { return PhoneTypeName(info.param); });

// With the German language file the values are the German list, radio and check-box texts.
TEST_F(ConfigurationReportTest, GermanReportShowsGermanValues) {
    CData_Basic& basic = data.m_Cfg.m_Basic;
    // Values whose German texts are expected below, among them loudness 5 of 7 and a daily first
    // alarm call.
    basic.m_nSilence = 2;
    basic.m_nDialFilterUse = 1;
    basic.m_nLcrMode = 4;
    basic.m_nPabxType = 3;
    basic.m_bToneError = 1;
    basic.m_nLoudBox = 5;
    data.m_Cfg.m_AlarmCall[0].m_nSetting = 2;
    const std::string content =
        ReadFile(std::string(TF10_RESOURCES_DIR) + "/../lang/TF10Cf_GER.txt");
    ASSERT_FALSE(content.empty());
    NoDigest digest;
    // The whole German language file becomes the store; both the sections and the HTML are built
    // before it is removed.
    InstallUiTextStore(std::make_unique<CUiTextStore>(content, digest, nullptr));
    const std::vector<Section> german = ConfigurationReport::Build(data);
    const std::string html = ConfigurationReport::Html(german, ConfigurationReport::Title(data));
    InstallUiTextStore(nullptr);
    const Section* signalling = Find(german, "Signalisierung");
    ASSERT_NE(signalling, nullptr);
    const std::vector<std::string> cells = Cells(german);
    const auto has = [&cells](const std::string& text) {
        return std::find(cells.begin(), cells.end(), text) != cells.end();
    };
    // Each German text must be a cell and none of the English ones below may be, so no value fell
    // back to English.
    for (const char* text : {"Netzbetreiber mit Wiederholungen", "3:  TK-Anlagentyp 3", "Ein",
                             "5 / 7", "T\xE4glich"})
        EXPECT_TRUE(has(text)) << text;
    for (const char* english : {"Carrier with repeats", "On", "Off", "Daily", "Except VIP"})
        EXPECT_FALSE(has(english)) << english;
    // The German title of the alarm-call section must reach the HTML.
    EXPECT_NE(html.find("Weckruf"), std::string::npos);
}
