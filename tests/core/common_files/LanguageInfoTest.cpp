/*
 * Tests CLanguageInfo against a temporary folder laid out with lang/, Help/ and Map/ subfolders.
 * The stored language setting comes through a ProfileReader lambda that ignores section and key
 * and returns a fixed optional value, so each test controls that setting alone. The cases cover
 * which files count as languages, the slot limit, the paths chosen for help, map and text files
 * with fallback to UK, and how a missing or refused setting is handled and traced.
 */
#include "TempFolder.h"
#include "TraceCapture.h"
#include "common_files/CLanguageInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <stdlib.h>

namespace fs = std::filesystem;

namespace {

// Returns the same value for any section and key. std::nullopt makes the setting absent.
CLanguageInfo::ProfileReader Value(std::optional<std::string> value) {
    return [value](const std::string&, const std::string&) { return value; };
}

class LanguageInfoFiles : public ::testing::Test {
protected:
    // Creates the parent folders first and then a small file, so a test only needs to name the
    // relative path.
    void Touch(const std::string& relative) {
        fs::create_directories((base / relative).parent_path());
        std::ofstream(base / relative) << "x";
    }
    CLanguageInfo Make(std::optional<std::string> language) {
        return CLanguageInfo(base.string(), "TF10Cf", "orvex\\TF10Cf", Value(language));
    }
    // Collects the codes of the slots marked present. Empty slots are skipped.
    std::set<std::string> PresentCodes(const CLanguageInfo& info) {
        std::set<std::string> codes;
        for (const auto& slot : info.Slots())
            if (slot.present)
                codes.insert(slot.code);
        return codes;
    }

    TempFolder m_folder{"tf10-lang"};
    fs::path base = m_folder.Path();
};

// Without lang/, no slot is present, yet every slot still carries a command id counting up from
// 57310. The language file falls back to UK even though GER is the setting.
TEST_F(LanguageInfoFiles, NoLanguageFolderGivesNoSlotsAndTheDefaultFile) {
    const CLanguageInfo info = Make("GER");
    EXPECT_TRUE(PresentCodes(info).empty());
    for (int i = 0; i < CLanguageInfo::kSlotCount; ++i)
        EXPECT_EQ(info.Slots()[i].commandId, 57310u + i);
    EXPECT_EQ(info.LanguageFilePath(), base.string() + "/lang/TF10Cf_UK.txt");
    EXPECT_EQ(info.LanguageDirectory(), base.string() + "/lang");
    EXPECT_EQ(info.RegistryKey(), "Software\\orvex\\TF10Cf");
}

// Only the exact TF10Cf_ prefix with a lower-case .txt extension counts. The file ger is accepted
// and listed as GER, while .bak, another prefix, .TXT, a leading dot and a directory are not. Slot
// 2 stays empty because only two files qualify.
TEST_F(LanguageInfoFiles, OnlyTextFilesOfTheProgramAreLanguages) {
    for (const char* name : {"TF10Cf_UK.txt", "TF10Cf_ger.txt", "TF10Cf_GER.bak", "Other_FRA.txt",
                             "TF10Cf_ITA.TXT", ".TF10Cf_SPA.txt"})
        Touch(std::string("lang/") + name);
    fs::create_directories(base / "lang/TF10Cf_DIR.txt");
    const CLanguageInfo info = Make("GER");
    EXPECT_EQ(PresentCodes(info), (std::set<std::string>{"UK", "GER"}));
    EXPECT_FALSE(info.Slots()[2].present);
}

// Twenty-one qualifying files exist, but only 20 of them are listed as present.
TEST_F(LanguageInfoFiles, TwentyFirstFileIsIgnored) {
    for (int i = 0; i < 21; ++i)
        Touch("lang/TF10Cf_L" + std::to_string(i) + ".txt");
    const CLanguageInfo info = Make("UK");
    EXPECT_EQ(PresentCodes(info).size(), 20u);
}

// The stored ger is used unchanged for the current language and the file path, while the slot
// lists the code upper-cased.
TEST_F(LanguageInfoFiles, LowerCaseSettingIsUsedAsStored) {
    Touch("lang/TF10Cf_ger.txt");
    const CLanguageInfo info = Make("ger");
    EXPECT_EQ(info.CurrentLanguage(), "ger");
    EXPECT_EQ(info.LanguageFilePath(), base.string() + "/lang/TF10Cf_ger.txt");
    EXPECT_EQ(info.Slots()[0].code, "GER");
}

// HelpFilePath(true) gives the GER .html that exists, while HelpFilePath(false) names the UK .htm.
// A map gets the code inserted before its extension and falls back to UK when that file is
// missing. With no GER text file, the language file is UK as well.
TEST_F(LanguageInfoFiles, LocalisedFilesFallBackToTheDefaultLanguage) {
    Touch("Help/TF10Cf_GER.html");
    Touch("Map/TX10_GER.map");
    const CLanguageInfo info = Make("GER");
    EXPECT_EQ(info.HelpFilePath(true), base.string() + "/Help/TF10Cf_GER.html");
    EXPECT_EQ(info.HelpFilePath(false), base.string() + "/Help/TF10Cf_UK.htm");
    EXPECT_EQ(info.MapFilePath("TX10.map"), base.string() + "/Map/TX10_GER.map");
    EXPECT_EQ(info.MapFilePath("TX14.map"), base.string() + "/Map/TX14_UK.map");
    EXPECT_EQ(info.LanguageFilePath(), base.string() + "/lang/TF10Cf_UK.txt");
}

// A missing setting leaves UK as the language. It writes both the system error text and an
// assertion record naming CLanguageInfo.cpp to the trace.
TEST_F(LanguageInfoFiles, MissingSettingKeepsDefaultAndRecordsAssertion) {
    TraceCapture capture;
    const CLanguageInfo info = Make(std::nullopt);
    EXPECT_EQ(info.CurrentLanguage(), "UK");
    EXPECT_TRUE(capture.Contains("No such file or directory"));
    EXPECT_TRUE(capture.Contains("CLanguageInfo.cpp,Line:181,ASSERT DETECTED !!"));
}

// A code with separators, parent references, an empty text or a blank is refused with a trace
// message and leaves UK. Each code gets its own capture, so messages cannot carry over from one
// case to the next.
TEST_F(LanguageInfoFiles, UnsafeLanguageCodeIsRefused) {
    for (const char* code : {"../../etc/passwd", "GER/x", "", "G R"}) {
        TraceCapture capture;
        const CLanguageInfo info = Make(code);
        EXPECT_EQ(info.CurrentLanguage(), "UK") << code;
        EXPECT_TRUE(capture.Contains("refused language code")) << code;
    }
}

} // namespace
