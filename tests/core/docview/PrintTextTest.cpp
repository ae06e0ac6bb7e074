/*
 * Checks the printing helpers: PrintPagination splits line heights into pages, PhonebookPrintLines
 * turns the sorted phonebook into numbered lines and builds the page text, and KeyLabelStrips lays
 * out label strips for the telephone and its modules. ProgramScope provides an application whose
 * data document the tests fill, and AddEntry puts dial names into it. The phonebook is sorted
 * before its lines are built. Each table-driven test tags a failure with the case name or the
 * phone type.
 */
#include "ProgramScope.h"
#include "app/EditionStrings.h"
#include "common_files/ResourceIds.h"
#include "common_files/StringSource.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "docview/KeyLabelStrips.h"
#include "docview/PhonebookPrintLines.h"
#include "docview/PrintPagination.h"
#include "phonetype/PhoneTypeCode.h"

#include <gtest/gtest.h>

namespace {

using PrintPagination::Page;

// One pagination case: the height of each line, the position where lines start on every page, the
// limit the position is compared against, and the expected pages as half-open ranges of line
// indexes (first, end).
struct PaginationCase {
    const char* name;
    std::vector<int> heights;
    int top;
    int usable;
    std::vector<std::pair<std::size_t, std::size_t>> pages;
};

// Adds one phonebook entry with the given index, name and number. ASSERT_TRUE inside a void helper
// only leaves this helper, so a failed Add lets the calling test go on.
void AddEntry(CData_All& data, std::uint32_t id, const std::string& name,
              const std::string& number) {
    auto entry = std::make_unique<CData_DialName>();
    entry->SetIndex(id);
    entry->m_strName = name;
    entry->m_strMsnExt = number;
    ASSERT_TRUE(data.m_DialNames.List().Add(std::move(entry)));
}

} // namespace

TEST(PrintPagination, PagesTakeLinesWhileThePositionIsAboveTheUsableHeight) {
    // The last case expects a zero-height line to move the position anyway: starting at 0 with
    // limit 2, two lines fill page one. The empty case still yields one page that holds only the
    // header.
    const PaginationCase cases[] = {
        {"empty phonebook: one page, header only", {}, 50, 1000, {{0, 0}}},
        {"all on one page", {10, 10, 10}, 50, 1000, {{0, 3}}},
        {"a line starting above the limit is still taken",
         {10, 10, 10, 10},
         50,
         75,
         {{0, 3}, {3, 4}}},
        {"no room below the header: one line per page",
         {10, 10, 10},
         80,
         60,
         {{0, 1}, {1, 2}, {2, 3}}},
        {"zero heights still advance", {0, 0, 0}, 0, 2, {{0, 2}, {2, 3}}},
    };
    for (const PaginationCase& c : cases) {
        const std::vector<Page> pages = PrintPagination::Paginate(c.heights, c.top, c.usable);
        // ASSERT stops the case before c.pages is indexed with a wrong page count.
        ASSERT_EQ(pages.size(), c.pages.size()) << c.name;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i].first, c.pages[i].first) << c.name << " page " << i + 1;
            EXPECT_EQ(pages[i].end, c.pages[i].second) << c.name << " page " << i + 1;
        }
    }
}

// Each line is the three-digit running number, three blanks, the name, a tab and the number, in
// sorted order. Entries 0 to 11 get names A to L and numbers 100 to 111, so the twelfth line
// starts with 012.
TEST(PhonebookPrintLines, RunningNumberThreeBlanksNameTabNumber) {
    ProgramScope scope("ORVEX");
    CData_All& data = *scope.App().m_pDataDoc;
    for (std::uint32_t i = 0; i < 12; ++i)
        AddEntry(data, i, "Name " + std::string(1, char('A' + i)), std::to_string(100 + i));
    data.m_DialNames.Sort();
    const std::vector<std::string> lines = PhonebookPrintLines::Build(data.m_DialNames);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "001   Name A\t100");
    EXPECT_EQ(lines[11], "012   Name L\t111");
    EXPECT_EQ(PhonebookPrintLines::SplitAtTab(lines[11]),
              (std::pair<std::string, std::string>("012   Name L", "111")));
    // Without a tab the whole text is the first part and the second part is empty.
    EXPECT_EQ(PhonebookPrintLines::SplitAtTab("no tab").first, "no tab");
    EXPECT_EQ(PhonebookPrintLines::SplitAtTab("no tab").second, "");
}

// PageText takes the word stored under IDS_STR_PRINT_PAGE in the installed string source. Only the
// first %d is replaced, a word without %d gets a blank and the number appended, and every other
// percent sign is copied as plain text.
TEST(PhonebookPrintLines, PageWordComesFromTheLanguageAndIsNeverAFormat) {
    EditionStrings strings;
    SetStringSource(&strings);
    const std::pair<const char*, const char*> cases[] = {
        {"Seite %d", "Seite 7"},
        {"%d. Blatt", "7. Blatt"},
        {"Page", "Page 7"},
        {"%s %n %d %d", "%s %n 7 %d"},
    };
    for (const auto& [word, shown] : cases) {
        strings.Insert(IDS_STR_PRINT_PAGE, word);
        EXPECT_EQ(PhonebookPrintLines::PageText(7), shown) << word;
    }
    // With no string source installed PageText falls back to Page and the number; the reset also
    // keeps the local source from outliving this test.
    SetStringSource(nullptr);
    EXPECT_EQ(PhonebookPrintLines::PageText(2), "Page 2");
}

TEST(KeyLabelStrips, EveryKeyOfTheTelephoneAndItsModulesHasAField) {
    ProgramScope scope("ORVEX");
    CData_All& data = *scope.App().m_pDataDoc;
    scope.SelectDocumentPhone(kPhoneTX22U);
    // Version module slots 1 to 3 get type KM2, which gives the three modules counted below.
    for (int slot = 1; slot <= 3; ++slot)
        data.m_Cfg.m_VersionModule[std::size_t(slot)].m_nModuleType = CData_VersionModule::kKM2;
    data.m_Cfg.m_Key[6].m_strKeyName = "Boss";
    // m_KeyKM2 is addressed in blocks of 42 per module, so 2 * 42 + 41 is the last key of the
    // third module. It shows as the second label of the last field on that module's second strip,
    // while 2 * 42 + 21 lands on its third strip as LED2.
    data.m_Cfg.m_KeyKM2[2 * 42 + 41].m_strKeyName = "Last";
    data.m_Cfg.m_KeyKM2[2 * 42 + 21].m_strKeyName = "LED two";

    const auto telephone = KeyLabelStrips::ForTelephone(data);
    ASSERT_EQ(telephone.size(), 1u);
    EXPECT_EQ(telephone[0].caption, "TX22U 1-5");
    ASSERT_EQ(telephone[0].fields.size(), 5u);
    // Key 6 of the telephone appears as second label 2a of field 1, so one field can carry two
    // keys.
    EXPECT_EQ(telephone[0].fields[1].secondLabel, "2a");
    EXPECT_EQ(telephone[0].fields[1].secondText, "Boss");

    const auto all = KeyLabelStrips::ForAll(data);
    std::size_t fields = 0;
    for (const auto& strip : all)
        for (const auto& field : strip.fields)
            fields += field.secondLabel.empty() ? 1 : 2;
    // A field with a second label counts twice: the telephone gives 10 keys and each of the three
    // modules gives 42.
    EXPECT_EQ(fields, 10u + 3u * 42u);
    const auto third = KeyLabelStrips::ForModule(data, 3);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[1].fields.back().secondLabel, "M20a");
    EXPECT_EQ(third[1].fields.back().secondText, "Last");
    EXPECT_EQ(third[2].fields.back().label, "LED2");
    EXPECT_EQ(third[2].fields.back().text, "LED two");
    // Only three modules are configured, so module 4 yields no strips.
    EXPECT_TRUE(KeyLabelStrips::ForModule(data, 4).empty());
}

TEST(KeyLabelStrips, StripSizesFollowTheModel) {
    ProgramScope scope("ORVEX");
    CData_All& data = *scope.App().m_pDataDoc;
    // Each tuple is phone type, whether m_bKM1 is set, expected strip count and expected total of
    // fields. On the TX10 the flag adds two strips of 12 fields to its own 7.
    const std::tuple<int, bool, std::size_t, std::size_t> cases[] = {
        {kPhoneTX10, false, 1, 7},
        {kPhoneTX10, true, 3, 7 + 2 * 12},
        {kPhoneTX12, false, 2, 20},
        {kPhoneTX08, false, 1, 5},
    };
    for (const auto& [type, km1, strips, fields] : cases) {
        scope.SelectDocumentPhone(type);
        data.m_Cfg.m_Basic.m_bKM1 = km1 ? 1 : 0;
        const auto made = KeyLabelStrips::ForTelephone(data);
        std::size_t count = 0;
        for (const auto& strip : made) {
            count += strip.fields.size();
            // Every field must be wider than 20 mm and taller than 5 mm.
            EXPECT_GT(strip.fieldWidthMm, 20.0);
            EXPECT_GT(strip.fieldHeightMm, 5.0);
        }
        EXPECT_EQ(made.size(), strips) << PhoneTypeName(type);
        EXPECT_EQ(count, fields) << PhoneTypeName(type);
    }
    // Here the flag is set before the phone is selected, and the third strip must still exist, so
    // the selection has to leave m_bKM1 as it is. T24a is the second label of the last field on
    // that strip.
    data.m_Cfg.m_Basic.m_bKM1 = 1;
    scope.SelectDocumentPhone(kPhoneTX10);
    EXPECT_EQ(KeyLabelStrips::ForTelephone(data)[2].fields.back().secondLabel, "T24a");
}
