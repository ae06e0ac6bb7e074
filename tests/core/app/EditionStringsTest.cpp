#include "app/EditionStrings.h"

#include "TraceCapture.h"
#include "app/PhoneTypeCode.h"
#include "app/ResourceIds.h"

#include <gtest/gtest.h>
#include <string>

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
        EXPECT_GE(PhoneTypeFromName(strings.LoadString(IDS_DER_PHONETYPE_DEFAULT)), 0) << edition;
        EXPECT_EQ(strings.LoadString(IDS_DER_APPCFG), "1") << edition;
        EXPECT_EQ(strings.LoadString(IDS_DER_APPDIALNAME), "0") << edition;
        EXPECT_FALSE(strings.LoadString(IDS_DER_PHONETYPE_TX22U).empty()) << edition;
        EXPECT_FALSE(strings.LoadString(ID_INDICATOR_PORT).empty()) << edition;
    }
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
    EXPECT_EQ(strings.LoadString(9), "\xC4 \x80 ?");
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
