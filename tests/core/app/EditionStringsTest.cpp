/*
 * Checks EditionStrings, the numbered string table loaded from tab-separated text. It covers the
 * real edition files and folders under TF10_RESOURCES_DIR, how an edition's own table overrides
 * the shared common one, the line format with escapes and comments, and the reporting of bad lines
 * and missing files. Load calls return 1 on full success and 0 when a line or file fails, keeping
 * whatever did load.
 */
#include "app/EditionStrings.h"

#include "TempFolder.h"
#include "TraceCapture.h"
#include "app/ResourceIds.h"
#include "phonetype/PhoneTypeCode.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

const char* const kEditions[] = {"ORVEX", "PRAVUS", "SUDERIA", "DOLEN", "KAVLAN", "MARTIX"};

std::string EditionFile(const std::string& edition) {
    return std::string(TF10_RESOURCES_DIR) + "/editions/" + edition + "/strings.txt";
}

TEST(EditionStrings, EveryEditionFileLoads) {
    for (const char* edition : kEditions) {
        EditionStrings strings;
        ASSERT_EQ(strings.LoadFile(EditionFile(edition)), 1) << edition;
        EXPECT_EQ(strings.LoadString(IDS_DER_OEM), edition);
        EXPECT_FALSE(strings.LoadString(IDS_DER_VERSION).empty()) << edition;
        EXPECT_FALSE(strings.LoadString(IDS_DER_COUNTRY).empty()) << edition;
        // A valid default type name must map to a non-negative type code.
        EXPECT_GE(PhoneTypeFromName(strings.LoadString(IDS_DER_PHONETYPE_DEFAULT)), 0) << edition;
        EXPECT_EQ(strings.LoadString(IDS_DER_APPCFG), "1") << edition;
        EXPECT_EQ(strings.LoadString(IDS_DER_APPDIALNAME), "0") << edition;
        EXPECT_FALSE(strings.LoadString(IDS_DER_PHONETYPE_TX22U).empty()) << edition;
        EXPECT_FALSE(strings.LoadString(ID_INDICATOR_PORT).empty()) << edition;
    }
}

// The numbered user-interface strings the records, lists and dialogs load by number.
struct IdRange {
    unsigned first;
    unsigned last;
};
// Inclusive ranges; {201, 208}, for example, covers eight ids.
constexpr IdRange kNumberedStrings[] = {
    {201, 208}, {210, 245}, {264, 265}, {270, 271}, {274, 275}, {278, 278},
    {280, 282}, {284, 285}, {290, 292}, {295, 295}, {298, 304}, {306, 307},
    {309, 309}, {312, 314}, {320, 321}, {324, 331}, {340, 342}, {352, 366},
    {370, 392}, {400, 404}, {410, 417}, {420, 421}, {423, 428}, {430, 431},
    {433, 433}, {460, 470}, {490, 490}, {580, 582}, {590, 591}, {3104, 3119},
};

std::string EditionFolder(const std::string& edition) {
    return std::string(TF10_RESOURCES_DIR) + "/editions/" + edition;
}

TEST(EditionStrings, EveryEditionHoldsTheSharedStrings) {
    for (const char* edition : kEditions) {
        SCOPED_TRACE(edition);
        EditionStrings strings;
        ASSERT_EQ(strings.LoadEdition(EditionFolder(edition)), 1);
        EXPECT_EQ(strings.LoadString(IDS_DER_OEM), edition);
        for (const IdRange& range : kNumberedStrings)
            for (unsigned id = range.first; id <= range.last; ++id)
                EXPECT_FALSE(strings.LoadString(id).empty()) << id;
        EXPECT_EQ(strings.LoadString(320), "0,12");
        EXPECT_EQ(strings.LoadString(321), "EUR");
    }
}

class EditionFolders : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(m_root / "common");
        std::filesystem::create_directories(m_root / "E");
    }
    // name is relative to the temporary root, such as "E/strings.txt".
    void Write(const char* name, const char* text) { std::ofstream(m_root / name) << text; }
    std::string Edition() const { return (m_root / "E").string(); }

    TempFolder m_folder{"tf10-edition-strings"};
    // Initialised from m_folder, which works only because m_folder is declared first.
    std::filesystem::path m_root = m_folder.Path();
};

TEST_F(EditionFolders, OwnLinesOverrideTheSharedOnes) {
    Write("common/strings.txt", "1\tIDS_A\tshared\n2\tIDS_B\tshared\n");
    // Line format is id, tab, symbol name, tab, text. Id 2 is in both tables and the edition's own
    // text wins; ids found in only one table are kept.
    Write("E/strings.txt", "2\tIDS_B\town\n3\tIDS_C\town\n");
    EditionStrings strings;
    EXPECT_EQ(strings.LoadEdition(Edition()), 1);
    EXPECT_EQ(strings.LoadString(1), "shared");
    EXPECT_EQ(strings.LoadString(2), "own");
    EXPECT_EQ(strings.LoadString(3), "own");
}

TEST_F(EditionFolders, SharedTableIsOptionalTheOwnIsNot) {
    TraceCapture capture;
    Write("E/strings.txt", "3\tIDS_C\town\n");
    EditionStrings strings;
    EXPECT_EQ(strings.LoadEdition(Edition()), 1);
    EXPECT_TRUE(capture.Contains("LoadEdition() no shared strings"));
    EXPECT_EQ(strings.LoadString(3), "own");

    // A bad shared line makes LoadEdition return 0 while the good shared lines still load; a
    // missing own table also gives 0.
    Write("common/strings.txt", "bad line\n1\tIDS_A\tshared\n");
    EditionStrings withBadShared;
    EXPECT_EQ(withBadShared.LoadEdition(Edition()), 0);
    EXPECT_EQ(withBadShared.LoadString(1), "shared");

    std::filesystem::remove(m_root / "E/strings.txt");
    EditionStrings withoutOwn;
    EXPECT_EQ(withoutOwn.LoadEdition(Edition()), 0);
}

TEST(EditionStrings, TextFormat) {
    EditionStrings strings;
    const std::string text = "# comment\r\n"
                             "\r\n"
                             "7\tIDS_A\t two\\tparts\\nand \\\\ slash\r\n"
                             "8\tIDS_EMPTY\t\n"
                             "9\tIDS_UTF8\t\xC3\x84 \xE2\x82\xAC \xE4\xB8\xAD\n"
                             "7\tIDS_A\tlater wins";
    EXPECT_EQ(strings.LoadText(text), 1);
    EXPECT_EQ(strings.LoadString(7), "later wins");
    EXPECT_EQ(strings.LoadString(8), "");
    // The three UTF-8 characters are expected as one byte each, with '?' for the last.
    EXPECT_EQ(strings.LoadString(9), "\xC4 \x80 ?");
    // An id not in the table gives an empty string.
    EXPECT_EQ(strings.LoadString(10), "");

    EditionStrings escapes;
    escapes.LoadText("1\tIDS\t two\\tparts\\nand \\\\ slash");
    EXPECT_EQ(escapes.LoadString(1), " two\tparts\nand \\ slash");
}

TEST(EditionStrings, BadLinesAreSkippedAndReported) {
    TraceCapture capture;
    EditionStrings strings;
    EXPECT_EQ(strings.LoadText("x1\tIDS\tbad id\n2\tno second tab\n3\tIDS_OK\tgood\n"), 0);
    EXPECT_EQ(strings.Count(), 1u);
    EXPECT_EQ(strings.LoadString(3), "good");
    EXPECT_TRUE(capture.Contains("LoadText() bad line 1"));
    EXPECT_TRUE(capture.Contains("LoadText() bad line 2"));
}

TEST(EditionStrings, MissingFileFails) {
    EditionStrings strings;
    EXPECT_EQ(strings.LoadFile(EditionFile("NOSUCH")), 0);
    EXPECT_EQ(strings.Count(), 0u);
}

} // namespace
