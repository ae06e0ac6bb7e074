/*
 * Drives PhonebookImport end to end on fixture files and in-memory bytes. Each test compares the
 * imported name and number pairs, and the report lines that say which input position was changed,
 * skipped or cut off. The helpers flatten an ImportResult into plain pairs, so a whole file can be
 * checked with one comparison. Positions are physical lines for text files and card numbers
 * counted from one for vCards, as the broken.vcf and android.vcf cases show. Germany() sets the
 * location that turns international numbers into dialable ones.
 */
#include "import/PhonebookImport.h"

#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Reason = ImportReport::Reason;
using Entries = std::vector<std::pair<std::string, std::string>>;
using Notes = std::vector<std::pair<int, Reason>>;

// TF10_FIXTURES_DIR must be defined by the build. An empty name yields the import directory
// itself, and importing that must fail.
std::string Fixture(const std::string& name) {
    return std::string(TF10_FIXTURES_DIR) + "/import/" + name;
}

ImportOptions Germany() {
    ImportOptions options;
    // Country code 49 and national prefix 0: +49 911 becomes 0911, while other countries get 00 in
    // front of their code.
    options.m_location = {"49", "0"};
    return options;
}

Entries EntriesOf(const ImportResult& result) {
    Entries entries;
    for (const ImportedEntry& entry : result.m_entries)
        entries.emplace_back(entry.m_strName, entry.m_strNumber);
    return entries;
}

// Report lines are kept in the order the import wrote them, so a case also checks their order; one
// position may carry several reasons.
Notes NotesOf(const ImportResult& result) {
    Notes notes;
    for (const auto& line : result.m_report.Lines())
        notes.emplace_back(line.m_nPosition, line.m_reason);
    return notes;
}

// Expected result of importing one fixture with Germany(): the entries in import order and the
// report notes by position.
struct FileCase {
    const char* file;
    Entries entries; // names in code page 1252
    Notes notes;
};

// Names are code page 1252: \xFC ü, \xF6 ö, \xDF ß, \xE9 é, \xC5 Å, \xE7 ç, \xD6 Ö, \xE4 ä.
const FileCase kFileCases[] = {
    {"excel-tab.txt",
     {{"M\xFCller, Hans", "0911123456"},
      {"Meier \"Hansi\" Karl", "01712345678"},
      {"Caf\xE9 Gr\xF6\xDF"
       "e",
       "09115550102"}},
     {{5, Reason::NoNumber}, {7, Reason::LettersInNumber}}},
    {"excel-unicode.txt",
     {{"Lukasz Walesa", "0048221234567"},
      {"Nguyen Van Duc", "00842838221234"},
      {"OEuvre \"Quote\" - Das", "0891234"},
      {"Ag\xE7"
       "a Simsek",
       "00902125550000"}},
     {{2, Reason::NameTransliterated},
      {3, Reason::NameTransliterated},
      {4, Reason::NameTransliterated},
      {4, Reason::NameShortened},
      {5, Reason::NameTransliterated}}},
    {"google.csv",
     {{"Anna Schmidt", "01711112223"}, {"Bob Jones", "0015550199"}, {"Cruz, Carla", "01607654321"}},
     {{2, Reason::FurtherNumbers}, {6, Reason::NoNumber}}},
    {"outlook.csv",
     {{"M\xFCller, Hans Peter", "0911123456"},
      {"Pizza Roma", "09117788"},
      {"\xC5ngstr\xF6m, Zoe", "00468123456"}},
     {{2, Reason::FurtherNumbers}, {4, Reason::NameTransliterated}, {5, Reason::NoNumber}}},
    {"thunderbird.csv",
     {{"Eva Lang", "091122"}, {"Kurz, Otto", "089445566"}},
     {{2, Reason::FurtherNumbers}}},
    {"german-cp1252.csv",
     {{"Wei\xDF, J\xFCrgen", "0911123456"},
      {"Stadtwerke", "08001234567"},
      {"\xD6zt\xFCrk, S\xF6ren", "01512345678"}},
     {}},
    {"german-utf8.csv",
     {{"Wei\xDF, J\xFCrgen", "0911123456"},
      {"Stadtwerke", "08001234567"},
      {"\xD6zt\xFCrk, S\xF6ren", "01512345678"}},
     {}},
    {"no-header.csv",
     {{"Alpha GmbH", "0911111"}, {"Beta AG", "0911222"}, {"Gamma KG", "0911333"}},
     {}},
    {"broken-quote.csv",
     {{"Ok Entry", "09111"}},
     {{3, Reason::BrokenRecord}, {3, Reason::NoNumber}}},
    {"overlong.txt",
     {{"Maximilian Alexander", "09111"}, {"Txxxxxxxxxxxxxxxxxxx", "09112"}},
     {{2, Reason::NameShortened}, {3, Reason::NumberTooLong}, {4, Reason::NameShortened}}},
    {"wide-60.txt", {{"Wide 0", "0911600"}, {"Wide 1", "0911601"}, {"Wide 2", "0911602"}}, {}},
    {"empty.csv", {}, {}},
    {"header-only.csv", {}, {}},
    {"apple.vcf",
     {{"Lefevre, Jean-Luc", "0033612345678"}, {"Pizzeria Napoli", "09113344"}},
     {{1, Reason::FurtherNumbers}, {1, Reason::NameTransliterated}}},
    {"android.vcf",
     {{"M\xFCller, J\xF6rg", "01715556667"},
      {"Smith, Jane", "0012025550143"},
      {"Sch\xF6n, Ren\xE9", "089123"}},
     {{1, Reason::FurtherNumbers}}},
    {"rfc6350.vcf", {{"Perreault, Simon", "0014186569254"}}, {{1, Reason::FurtherNumbers}}},
    {"broken.vcf",
     {{"John", "123456"}, {"Cut, Off", "0911777"}},
     {{2, Reason::NoNumber}, {3, Reason::LettersInNumber}, {4, Reason::BrokenRecord}}},
};

// Every fixture must import without an error text, even when rows are dropped. On a mismatch the
// full report text is printed. Imported() must equal the number of entries.
TEST(PhonebookImportFiles, NamesNumbersAndReport) {
    for (const FileCase& test : kFileCases) {
        const ImportResult result = PhonebookImport::ImportFile(Fixture(test.file), Germany());
        EXPECT_EQ(result.m_strError, "") << test.file;
        EXPECT_EQ(EntriesOf(result), test.entries) << test.file;
        EXPECT_EQ(NotesOf(result), test.notes) << test.file << "\n" << result.m_report.Text();
        EXPECT_EQ(result.m_report.Imported(), static_cast<int>(test.entries.size()));
    }
}

TEST(PhonebookImportFiles, DetectsLayout) {
    const struct {
        const char* file;
        ImportEncoding encoding;
        char separator;
        bool header;
    } cases[] = {
        {"excel-tab.txt", ImportEncoding::Cp1252, '\t', true},
        {"excel-unicode.txt", ImportEncoding::Utf16Le, '\t', true},
        {"google.csv", ImportEncoding::Utf8, ',', true},
        {"german-cp1252.csv", ImportEncoding::Cp1252, ';', true},
        {"no-header.csv", ImportEncoding::Utf8, ';', false},
    };
    for (const auto& test : cases) {
        const ImportResult result = PhonebookImport::ImportFile(Fixture(test.file), Germany());
        EXPECT_EQ(result.m_layout.m_encoding, test.encoding) << test.file;
        EXPECT_EQ(result.m_layout.m_separator, test.separator) << test.file;
        EXPECT_EQ(result.m_layout.m_columns.m_bHeader, test.header) << test.file;
    }
}

TEST(PhonebookImportFiles, StopsAtTheCapacityAndReportsEveryRowLeft) {
    const ImportResult result = PhonebookImport::ImportFile(Fixture("rows-400.csv"), Germany());
    ASSERT_EQ(result.m_entries.size(), 250u);
    EXPECT_EQ(result.m_entries.front().m_strName, "Family000, Given000");
    EXPECT_EQ(result.m_entries.front().m_strNumber, "01711000000");
    ASSERT_EQ(result.m_report.Lines().size(), 150u);
    EXPECT_EQ(result.m_report.Lines().front().m_nPosition, 252);
    EXPECT_EQ(result.m_report.Lines().back().m_reason, Reason::PhonebookFull);

    // android.vcf holds three cards, so a capacity of five takes all of them.
    ImportOptions five = Germany();
    five.m_nMaxEntries = 5;
    EXPECT_EQ(PhonebookImport::ImportFile(Fixture("android.vcf"), five).m_entries.size(), 3u);
    five.m_nMaxEntries = 1;
    // With a capacity of one only the first card is taken. Cards 2 and 3 are reported as full,
    // after the first card's own note about its further numbers.
    const ImportResult cards = PhonebookImport::ImportFile(Fixture("android.vcf"), five);
    EXPECT_EQ(cards.m_entries.size(), 1u);
    EXPECT_EQ(NotesOf(cards), (Notes{{1, Reason::FurtherNumbers},
                                     {2, Reason::PhonebookFull},
                                     {3, Reason::PhonebookFull}}));
}

// No location settings here, and the columns are given by numbers counted from one.
TEST(PhonebookImportOptions, FirstLineCountsFromOne) {
    ImportOptions options;
    options.m_nFirstLine = 2; // the header is line 1: reading from line 2 skips it
    options.m_format = ImportFormat::Text;
    options.m_strNameColumn = "1";
    options.m_strNumberColumn = "2";
    const ImportResult fromTwo = PhonebookImport::ImportFile(Fixture("excel-tab.txt"), options);
    EXPECT_EQ(fromTwo.m_entries.size(), 3u);
    EXPECT_EQ(fromTwo.m_entries.front().m_nPosition, 2);
    options.m_nFirstLine = 3;
    const ImportResult fromThree = PhonebookImport::ImportFile(Fixture("excel-tab.txt"), options);
    ASSERT_EQ(fromThree.m_entries.size(), 2u);
    EXPECT_EQ(fromThree.m_entries.front().m_strName, "Meier \"Hansi\" Karl");

    // A number column that names no column makes the whole import fail with an error text.
    options.m_strNumberColumn = "Nope";
    EXPECT_NE(PhonebookImport::ImportFile(Fixture("excel-tab.txt"), options).m_strError, "");
}

// Columns can be chosen by header text (Firma) or by number (4). The prefix goes in front of every
// converted number, so 0911123456 becomes 00911123456.
TEST(PhonebookImportOptions, PrefixAndExplicitColumns) {
    ImportOptions options = Germany();
    options.m_strNameColumn = "Firma";
    options.m_strNumberColumn = "4";
    options.m_strPrefix = "0";
    const ImportResult result = PhonebookImport::ImportFile(Fixture("german-utf8.csv"), options);
    EXPECT_EQ(EntriesOf(result), (Entries{{"B\xE4"
                                           "ckerei Wei\xDF",
                                           "00911123456"},
                                          {"Stadtwerke", "008001234567"}}));
    EXPECT_EQ(NotesOf(result), (Notes{{4, Reason::NoNumber}}));
}

// TextEx builds the name from the words of the line and takes a single word as the number, so the
// tab-separated 0911 123 gives only 0911.
TEST(PhonebookImportOptions, ExtendedImportTakesWordsOfAnyColumn) {
    ImportOptions options;
    options.m_format = ImportFormat::TextEx;
    const ImportResult words =
        PhonebookImport::ImportBytes("Hans Peter M\xFCller\t0911 123\n", options);
    EXPECT_EQ(EntriesOf(words), (Entries{{"Hans Peter M\xFCller", "0911"}}));
    // With two columns per entry one line holds several entries, here A with 1 and B with 2.
    options.m_extended.m_nColumnsPerEntry = 2;
    const ImportResult pairs = PhonebookImport::ImportBytes("A\t1\tB\t2\n", options);
    EXPECT_EQ(EntriesOf(pairs), (Entries{{"A", "1"}, {"B", "2"}}));
}

// Forcing the encoding and the separator overrides detection. The semicolon stays inside the name
// because only commas separate columns.
TEST(PhonebookImportOptions, ForcedEncodingAndSeparator) {
    ImportOptions options;
    options.m_encoding = ImportEncoding::Cp1252;
    options.m_separator = ',';
    options.m_strNameColumn = "1";
    options.m_strNumberColumn = "2";
    const ImportResult result = PhonebookImport::ImportBytes("A;G\xC3\xBC,1\n", options);
    // Read as Windows-1252 the two bytes are "Ã¼": Ã becomes A, ¼ has no plain form.
    EXPECT_EQ(EntriesOf(result), (Entries{{"A;GA", "1"}}));
    EXPECT_EQ(NotesOf(result), (Notes{{1, Reason::NameTransliterated}}));
}

TEST(PhonebookImportOptions, ReadsThePhonebookExportBack) {
    // The phonebook export: name, tab, number, CR LF, code page 1252, no header.
    const ImportResult result = PhonebookImport::ImportBytes(
        "A\t12\r\nM\xFCller, Hans\t0911123456\r\n*Pizza\t*31#\r\n", ImportOptions());
    // Default options read it back unchanged: star and hash are kept in names and numbers, and
    // nothing is reported.
    EXPECT_EQ(EntriesOf(result),
              (Entries{{"A", "12"}, {"M\xFCller, Hans", "0911123456"}, {"*Pizza", "*31#"}}));
    EXPECT_EQ(NotesOf(result), Notes{});
}

// A missing file and a directory path both end in an error text rather than an empty result.
TEST(PhonebookImportErrors, UnreadableFilesAreErrors) {
    EXPECT_NE(PhonebookImport::ImportFile(Fixture("missing.csv"), {}).m_strError, "");
    EXPECT_NE(PhonebookImport::ImportFile(Fixture(""), {}).m_strError, "");
}

// ApplyEntries returns how many entries it added. false replaces the phonebook and true appends to
// it, and the list is sorted by name afterwards, so Alpha comes first.
TEST(PhonebookApply, ReplacesOrAppendsAndSorts) {
    CData_AllDialName phonebook;
    const std::vector<ImportedEntry> first = {{"Zeta", "1", 1}, {"Alpha", "2", 2}};
    EXPECT_EQ(PhonebookImport::ApplyEntries(phonebook, first, false), 2);
    EXPECT_EQ(PhonebookImport::ApplyEntries(phonebook, {{"Mid", "3", 1}}, true), 1);
    ASSERT_EQ(phonebook.GetCount(), 3u);
    auto* entry = dynamic_cast<CData_DialName*>(phonebook.List().GetFirst());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strName, "Alpha");
    // Replacing again leaves only the new entry.
    EXPECT_EQ(PhonebookImport::ApplyEntries(phonebook, {{"Only", "4", 1}}, false), 1);
    EXPECT_EQ(phonebook.GetCount(), 1u);
}

} // namespace
