/*
 * Checks the text building blocks of the import. CParse splits delimited text into records,
 * columns and blank-separated tokens, and it guesses the separator. ImportText detects encodings
 * and converts them to UTF-8. PhoneNameText fits a UTF-8 name into a code page 1252 name of at
 * most 20 characters, and ImportNumber turns a written number into digits using the location's
 * prefixes. ParseAll drains a parser record by record.
 */
#include "import/CParse.h"
#include "import/ImportEncoding.h"
#include "import/ImportNumber.h"
#include "import/PhoneNameText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// NextLine must come before Columns, and it returns false once the text is used up.
Rows ParseAll(std::string_view text, char separator) {
    CParse parse(text, separator);
    Rows rows;
    while (parse.NextLine())
        rows.push_back(parse.Columns());
    return rows;
}

struct ParseCase {
    const char* text;
    char separator;
    Rows rows;
};

// Records end at CR LF, LF or a lone CR. Quotes protect separators and line breaks, a doubled
// quote inside quotes stands for one quote, and a quote in the middle of an unquoted field is
// kept. Empty fields are kept, a trailing one included, and an empty line is one record with one
// empty column.
TEST(DelimitedParser, SplitsRecordsAsSpreadsheetsWriteThem) {
    const ParseCase cases[] = {
        {"a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}},
        {"a;b\nc;d", ';', {{"a", "b"}, {"c", "d"}}},
        {"a\tb\rc\td\r", '\t', {{"a", "b"}, {"c", "d"}}},
        {"\"x,y\",z\n", ',', {{"x,y", "z"}}},
        {"\"say \"\"hi\"\"\",1\n", ',', {{"say \"hi\"", "1"}}},
        {"\"two\r\nlines\",2\n", ',', {{"two\r\nlines", "2"}}},
        {"a,,c,\n", ',', {{"a", "", "c", ""}}},
        {"\n\nx\n", ',', {{""}, {""}, {"x"}}},
        {"a\"b,c\n", ',', {{"a\"b", "c"}}},
    };
    for (const ParseCase& test : cases)
        EXPECT_EQ(ParseAll(test.text, test.separator), test.rows) << test.text;
}

TEST(DelimitedParser, CountsPhysicalLinesAndFlagsOpenQuotes) {
    CParse parse("h\n\"a\nb\",1\nc,2\n\"open,3\n", ',');
    std::vector<int> lines;
    std::vector<bool> open;
    while (parse.NextLine()) {
        lines.push_back(parse.LineNumber());
        open.push_back(parse.UnterminatedQuote());
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(open, (std::vector<bool>{false, false, false, true}));
}

// Token(column, index) splits a column at blanks and commas, and a run of blanks counts as one. A
// column or index out of range gives an empty string.
TEST(DelimitedParser, TokensAreWordsBetweenBlanksAndCommas) {
    CParse parse("Hans  Peter,Müller\t0911 123\n", '\t');
    ASSERT_TRUE(parse.NextLine());
    EXPECT_EQ(parse.Token(0, 0), "Hans");
    EXPECT_EQ(parse.Token(0, 1), "Peter");
    EXPECT_EQ(parse.Token(0, 2), "Müller");
    EXPECT_EQ(parse.Token(0, 3), "");
    EXPECT_EQ(parse.Token(1, 0), "0911");
    EXPECT_EQ(parse.Token(7, 0), "");
}

// 3000 commas make 3001 columns, but ColumnCount stops at kMaxColumns and TooManyColumns reports
// the cut.
TEST(DelimitedParser, CapsColumnsOfAnAbsurdLine) {
    const std::string line(3000, ',');
    CParse parse(line, ',');
    ASSERT_TRUE(parse.NextLine());
    EXPECT_EQ(parse.ColumnCount(), CParse::kMaxColumns);
    EXPECT_TRUE(parse.TooManyColumns());
}

// Separators inside quotes are not counted, commas inside names do not outvote a tab, and text
// with no separator at all defaults to a tab.
TEST(DelimitedParser, DetectsTheSeparator) {
    const std::pair<const char*, char> cases[] = {
        {"Name\tPhone\nMüller, Hans\t0911\nA, B\t1\n", '\t'},
        {"Name;Telefon\nMüller, Hans;0911\nX;1\n", ';'},
        {"Name,Phone\n\"Müller; Hans\",0911\nX,1\n", ','},
        {"just one column\n", '\t'},
        {"\"a,b;c\";d\n\"e,f\";g\n", ';'},
    };
    for (const auto& [text, separator] : cases)
        EXPECT_EQ(CParse::DetectSeparator(text), separator) << text;
}

TEST(ImportEncodingTest, DetectsAndDecodes) {
    using ImportText::DecodeToUtf8;
    using ImportText::DetectEncoding;
    // A UTF-8 mark or a valid multi-byte sequence means UTF-8, a lone high byte means code page
    // 1252, and FF FE means UTF-16 little-endian. The bytes of the replacement character are
    // themselves valid UTF-8.
    EXPECT_EQ(DetectEncoding("\xEF\xBB\xBFx"), ImportEncoding::Utf8);
    EXPECT_EQ(DetectEncoding("M\xC3\xBCller"), ImportEncoding::Utf8);
    EXPECT_EQ(DetectEncoding("M\xFCller"), ImportEncoding::Cp1252);
    EXPECT_EQ(DetectEncoding(std::string("\xFF\xFEM\0", 4)), ImportEncoding::Utf16Le);
    EXPECT_EQ(DetectEncoding("\xEF\xBF\xBD"), ImportEncoding::Utf8);
    // Code page 1252 maps 0x80 to the euro sign and 0x93 to a curly quote.
    EXPECT_EQ(DecodeToUtf8("M\xFCller \x80\x93", ImportEncoding::Auto), "Müller €“");
    // A surrogate pair in UTF-16 becomes one four-byte UTF-8 character.
    EXPECT_EQ(DecodeToUtf8(std::string("\xFF\xFE\xFC\0=\xD8\0\xDE", 8), ImportEncoding::Auto),
              "ü😀");
    // A big-endian mark wins over the forced little-endian encoding, so the bytes read as A.
    EXPECT_EQ(DecodeToUtf8(std::string("\xFE\xFF\0A", 4), ImportEncoding::Utf16Le), "A");
    EXPECT_EQ(DecodeToUtf8("\xEF\xBB\xBF"
                           "abc",
                           ImportEncoding::Utf8),
              "abc");
    // An incomplete trailing sequence becomes the replacement character.
    EXPECT_EQ(DecodeToUtf8("a\xC3", ImportEncoding::Utf8), "a\xEF\xBF\xBD");
}

// The UTF-8 input, the expected code page 1252 name, and which of the two changes must be flagged.
struct NameCase {
    const char* utf8;
    const char* name; // code page 1252
    bool transliterated;
    bool shortened;
};

// Blanks, tabs and line breaks collapse into single blanks and both ends are trimmed, which does
// not count as shortening. A name longer than 20 characters is cut: Nineteen characters X has 21
// characters, the first 20 end in a blank, and trimming that blank leaves 19.
TEST(PhoneName, KeepsWhatThePhoneShowsAndTransliteratesTheRest) {
    const NameCase cases[] = {
        {"Müller, Hans", "M\xFCller, Hans", false, false},
        {"Café", "Caf\xE9", false, false},
        {"Łukasz Wałęsa", "Lukasz Walesa", true, false},
        {"Ağça",
         "Ag\xE7"
         "a",
         true, false},
        {"Œuvre", "OEuvre", true, false},
        {"œil", "oeil", true, false},
        {"„Zitat“ ‚x‘", "\"Zitat\" 'x'", true, false},
        {"Nguyễn Văn Đức", "Nguyen Van Duc", true, false},
        {"Lefèvre", "Lefevre", true, false},
        {"two\r\nlines\tand  blanks ", "two lines and blanks", false, false},
        {"  Maximilian Alexander Mustermann", "Maximilian Alexander", false, true},
        {"Exactly twenty chars", "Exactly twenty chars", false, false},
        {"Nineteen characters X", "Nineteen characters", false, true},
        {"€ 5", "\x80 5", false, false},
    };
    for (const NameCase& test : cases) {
        const PhoneNameText name(test.utf8);
        EXPECT_EQ(name.Name(), test.name) << test.utf8;
        EXPECT_EQ(name.Transliterated(), test.transliterated) << test.utf8;
        EXPECT_EQ(name.Shortened(), test.shortened) << test.utf8;
    }
}

TEST(PhoneName, LeavesOutWhatHasNoPlainForm) {
    // The first character has no plain form, so it is dropped with its blank, and
    // CharactersDropped reports that.
    const PhoneNameText name("王 Wang");
    EXPECT_EQ(name.Name(), "Wang");
    EXPECT_TRUE(name.CharactersDropped());
}

struct NumberCase {
    const char* text;
    const char* number;
    ImportNumber::Verdict verdict;
};

// Blanks, dashes, slashes, dots and parentheses are removed, while star and hash are kept. +49
// becomes the national prefix 0 and a following (0) is dropped; other countries become 00 plus
// their code, and 0049 stays as written. Letters, or a plus inside the number, give Letters with
// an empty number, and nothing but separators gives Empty. The 26-digit limit is checked after
// conversion: +49 30 with 22 digits gives 25 digits, and +33 with 23 digits gives 27 and is
// TooLong.
TEST(ImportNumberTest, NormalisesWithTheLocation) {
    using V = ImportNumber::Verdict;
    const LocationSettings germany{"49", "0"};
    const NumberCase cases[] = {
        {"0911-12 34 56", "0911123456", V::Ok},
        {"(0911) 555/01.02", "09115550102", V::Ok},
        {"*31#", "*31#", V::Ok},
        {"+49 911 123456", "0911123456", V::Ok},
        {"+49 (0)911 123456", "0911123456", V::Ok},
        {"+49911123456", "0911123456", V::Ok},
        {"+33 (0)1 23 45 67 89", "0033123456789", V::Ok},
        {"+1-202-555-0143", "0012025550143", V::Ok},
        {"0049 911 1", "00499111", V::Ok},
        {"1-800-FLOWERS", "", V::Letters},
        {"0911 12 ext 5", "", V::Letters},
        {"0911+1", "", V::Letters},
        {"", "", V::Empty},
        {" - ", "", V::Empty},
        {"123456789012345678901234567", "", V::TooLong},
        {"12345678901234567890123456", "12345678901234567890123456", V::Ok},
        {"+49 30 1234567890123456789012", "0301234567890123456789012", V::Ok},
        {"+33 12345678901234567890123", "", V::TooLong},
    };
    for (const NumberCase& test : cases) {
        const ImportNumber number(test.text, germany);
        EXPECT_EQ(number.Number(), test.number) << test.text;
        EXPECT_EQ(number.GetVerdict(), test.verdict) << test.text;
    }
}

// With an empty country code no country counts as home, so +49 also becomes 0049.
TEST(ImportNumberTest, WithoutCountryEveryPlusBecomesDoubleZero) {
    EXPECT_EQ(ImportNumber("+49 911 1", LocationSettings{"", "0"}).Number(), "00499111");
}

} // namespace
