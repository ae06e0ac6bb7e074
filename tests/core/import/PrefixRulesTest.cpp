/*
 * Checks PrefixRules, which rewrites phonebook numbers by inserting a prefix, deleting a prefix or
 * deleting leading digits. A rule applies only to numbers whose length lies strictly between
 * m_nLength1 and m_nLength2. Apply sets kept when a change would empty a number and then leaves
 * the number as it is. Preview counts changes without touching the entries, and ApplyTo performs
 * them.
 */
#include "import/PrefixRules.h"

#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Mode = PrefixRules::Mode;

// The mode and settings for one Apply call, the number going in, the expected number coming out,
// and whether kept must be set.
struct RuleCase {
    Mode mode;
    const char* prefix;
    int count;
    int length1;
    int length2;
    const char* number;
    const char* result;
    bool kept;
};

// With limits 2 and 6 the range excludes both ends: 1234 is changed, 12 and 123456 are not. A
// prefix is deleted only where the number starts with it. Putting 99 before a 26-digit number
// keeps the result at 26 digits by dropping the end.
TEST(PrefixRulesTest, EachModeOnNumbersOfEveryLength) {
    const RuleCase cases[] = {
        {Mode::InsertPrefix, "0", 1, 2, 6, "1234", "01234", false},
        {Mode::InsertPrefix, "0", 1, 2, 6, "12", "12", false},
        {Mode::InsertPrefix, "0", 1, 2, 6, "123456", "123456", false},
        {Mode::InsertPrefix, "99", 1, 0, 27, "12345678901234567890123456",
         "99123456789012345678901234", false},
        {Mode::DeletePrefix, "0", 1, 2, 6, "0911", "911", false},
        {Mode::DeletePrefix, "0", 1, 2, 6, "0", "0", false},
        {Mode::DeletePrefix, "09", 1, 2, 6, "0811", "0811", false},
        {Mode::DeleteDigits, "", 2, 2, 6, "1234", "34", false},
        {Mode::DeleteDigits, "", 2, 4, 6, "1234", "1234", false},
        // Would leave the number empty: an entry without a number ends the phonebook.
        {Mode::DeleteDigits, "", 6, 2, 6, "1234", "1234", true},
        {Mode::DeleteDigits, "", 4, 2, 6, "1234", "1234", true},
    };
    for (const RuleCase& test : cases) {
        PrefixRules rules;
        rules.m_mode = test.mode;
        rules.m_strPrefix = test.prefix;
        rules.m_nCount = test.count;
        rules.m_nLength1 = test.length1;
        rules.m_nLength2 = test.length2;
        bool kept = false;
        EXPECT_EQ(rules.Apply(test.number, kept), test.result) << test.number;
        EXPECT_EQ(kept, test.kept) << test.number;
    }
}

// Of 1234, 12, 0911 and 12345, deleting four digits changes only 12345. 1234 and 0911 would become
// empty and are counted as kept, and 12 is too short for the rule. Preview leaves the first entry
// at 1234.
TEST(PrefixRulesTest, PreviewCountsAndApplyChangesThePhonebook) {
    CData_AllDialName phonebook;
    const char* numbers[] = {"1234", "12", "0911", "12345"};
    for (const char* number : numbers) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(phonebook.GetCount());
        entry->m_strName = std::string("N") + number;
        entry->m_strMsnExt = number;
        phonebook.List().Add(std::move(entry));
    }
    PrefixRules rules;
    rules.m_mode = Mode::DeleteDigits;
    rules.m_nCount = 4;
    rules.m_nLength1 = 2;
    const auto preview = rules.Preview(phonebook);
    EXPECT_EQ(preview.m_nChanged, 1);
    EXPECT_EQ(preview.m_nKeptEmpty, 2);
    auto* first = dynamic_cast<CData_DialName*>(phonebook.List().GetFirst());
    EXPECT_EQ(first->m_strMsnExt, "1234");
    // ApplyTo changes the same single entry, and no number may end up empty.
    const auto effect = rules.ApplyTo(phonebook);
    EXPECT_EQ(effect.m_nChanged, 1);
    for (CData* item = phonebook.List().GetFirst(); item; item = phonebook.List().GetNext())
        EXPECT_FALSE(dynamic_cast<CData_DialName*>(item)->m_strMsnExt.empty());
}

// IsValidPrefix returns 1 or 0. Digits, star, hash and the empty prefix pass; letters and blanks
// do not.
TEST(PrefixRulesTest, PrefixTakesOnlyMsnCharacters) {
    EXPECT_EQ(PrefixRules::IsValidPrefix("0*#9"), 1);
    EXPECT_EQ(PrefixRules::IsValidPrefix(""), 1);
    EXPECT_EQ(PrefixRules::IsValidPrefix("0p"), 0);
    EXPECT_EQ(PrefixRules::IsValidPrefix("0 1"), 0);
}

} // namespace
