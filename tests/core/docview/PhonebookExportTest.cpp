/*
 * Tests the phonebook export as plain text, CSV and vCard, and the choice of format by name or
 * file extension. Entries are put into the document's phonebook in code page 1252. The CSV and
 * vCard output is checked as UTF-8 by small readers defined here, and also by running it back
 * through the phonebook import. The awkward entries cover commas, quotes, semicolons, backslashes,
 * an empty number and a line long enough to need folding.
 */
#include "docview/PhonebookExport.h"

#include "ProgramScope.h"
#include "data/CData_All.h"
#include "data/CData_DialName.h"
#include "import/ImportEncoding.h"
#include "import/PhonebookImport.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using PhonebookExport::Format;

// Entries in code page 1252 that exercise quoting, escaping and folding.
const Entries kAwkward = {
    {"M\xFCller, Hans", "+49 30 1234"},
    {"Say \"Hi\"", "0123"},
    {"Semi;colon\\back", "**21#"},
    {"\x80 Euro office with a rather long name that needs folding", "0049301234567890123456"},
    {"Plain", ""},
};

// Entry ids run from 0 in list order. A failed Add stops the test at once, which is why the
// function returns void, as ASSERT needs.
void Fill(CData_All& data, const Entries& entries) {
    std::uint32_t id = 0;
    for (const auto& [name, number] : entries) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(id++);
        entry->m_strName = name;
        entry->m_strMsnExt = number;
        ASSERT_TRUE(data.m_DialNames.List().Add(std::move(entry)));
    }
}

// Converts both fields, so the expected values match the UTF-8 output of CSV and vCard.
Entries InUtf8(const Entries& entries) {
    Entries converted;
    for (const auto& [name, number] : entries)
        converted.emplace_back(ImportText::Cp1252ToUtf8(name), ImportText::Cp1252ToUtf8(number));
    return converted;
}

// An RFC 4180 reader written apart from the writer: records of fields, CR LF between records.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one record holding one empty field, so the first character always has a field to
    // go into.
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        // Inside quotes, a doubled quote is one literal quote. Any other quote toggles quoted
        // mode, so a quoted a,b reads as one field.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ',') {
            records.back().emplace_back();
        } else if (!quoted && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.emplace_back(1);
            ++i;
        } else {
            field += c;
        }
    }
    // Text that ends in CR LF leaves one empty trailing record, which is dropped here.
    if (records.back().size() == 1 && records.back()[0].empty())
        records.pop_back();
    return records;
}

// A vCard reader written apart from the writer: unfolds lines, takes FN and TEL of each card.
Entries ReadVCards(const std::string& text) {
    std::string unfolded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR LF followed by a space is a fold. All three characters are skipped, two here and
        // one by the loop, which joins the continuation to the previous line.
        if (text.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        unfolded += text[i];
    }
    const auto unescape = [](const std::string& value) {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // A backslash gives the next character as it is, except n, which becomes a newline. A
            // lone backslash at the end is kept.
            if (value[i] == '\\' && i + 1 < value.size()) {
                ++i;
                out += value[i] == 'n' ? '\n' : value[i];
            } else {
                out += value[i];
            }
        }
        return out;
    };
    Entries cards;
    std::size_t pos = 0;
    while (pos < unfolded.size()) {
        const std::size_t end = unfolded.find("\r\n", pos);
        // When no further CR LF is found, end is npos and substr takes the rest of the text.
        const std::string line = unfolded.substr(pos, end - pos);
        pos = end == std::string::npos ? unfolded.size() : end + 2;
        // FN and TEL lines fill the card most recently opened by a BEGIN line.
        if (line == "BEGIN:VCARD")
            cards.emplace_back();
        else if (line.rfind("FN:", 0) == 0)
            cards.back().first = unescape(line.substr(3));
        else if (line.rfind("TEL;TYPE=VOICE:", 0) == 0)
            cards.back().second = unescape(line.substr(15));
    }
    return cards;
}

class PhonebookExportTest : public ::testing::Test {
protected:
    ProgramScope scope{"ORVEX"};
    // Bound to the document data of scope, which is declared first and so already exists when this
    // reference is made.
    CData_All& data = *scope.App().m_pDataDoc;
};

} // namespace

TEST_F(PhonebookExportTest, TextIsNameTabNumberCrLfInCodePage1252) {
    EXPECT_EQ(PhonebookExport::Content(data.m_DialNames, Format::Text), "");
    Fill(data, {{"A", "0123"}, {"M\xFCller", "+49"}});
    // Text output stays in code page 1252, so the non-ASCII byte passes through unchanged.
    EXPECT_EQ(PhonebookExport::Content(data.m_DialNames, Format::Text),
              "A\t0123\r\nM\xFCller\t+49\r\n");
}

TEST_F(PhonebookExportTest, CsvHasBomHeaderAndQuotesWhatNeedsIt) {
    // Even without entries, the CSV starts with the byte order mark and the header line.
    EXPECT_EQ(PhonebookExport::Content(data.m_DialNames, Format::Csv),
              "\xEF\xBB\xBFName,Number\r\n");
    Fill(data, kAwkward);
    const std::string csv = PhonebookExport::Content(data.m_DialNames, Format::Csv);
    // A field with a comma is quoted, and quotes inside a quoted field are doubled; the name
    // appears converted to UTF-8.
    EXPECT_NE(csv.find("\r\n\"M\xC3\xBCller, Hans\",+49 30 1234\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\"Say \"\"Hi\"\"\",0123\r\n"), std::string::npos);
    // The three byte-order-mark bytes are skipped before parsing, so the first record is the
    // header.
    const auto records = ReadCsv(csv.substr(3));
    ASSERT_EQ(records.size(), kAwkward.size() + 1);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Name", "Number"}));
    const Entries expected = InUtf8(kAwkward);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(records[i + 1].size(), 2u);
        EXPECT_EQ(records[i + 1][0], expected[i].first);
        EXPECT_EQ(records[i + 1][1], expected[i].second);
    }
}

TEST_F(PhonebookExportTest, VCardsCarryFnNAndTelAndReadBack) {
    Fill(data, kAwkward);
    const std::string cards = PhonebookExport::Content(data.m_DialNames, Format::VCard);
    // rfind at position 0 checks that the output starts with the whole first card. The commas in
    // FN and N are escaped with a backslash, and N puts the full name in its first component.
    EXPECT_EQ(cards.rfind("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:M\xC3\xBCller\\, Hans\r\n"
                          "N:M\xC3\xBCller\\, Hans;;;;\r\nTEL;TYPE=VOICE:+49 30 1234\r\n"
                          "END:VCARD\r\n",
                          0),
              0u);
    std::size_t lineStart = 0;
    // Every line between CR LF pairs must be at most 75 characters long, which forces the long
    // entry to be folded.
    for (std::size_t end; (end = cards.find("\r\n", lineStart)) != std::string::npos;
         lineStart = end + 2)
        EXPECT_LE(end - lineStart, 75u) << cards.substr(lineStart, end - lineStart);
    // Unfolding and unescaping must give back every name and number in order, including the empty
    // number.
    EXPECT_EQ(ReadVCards(cards), InUtf8(kAwkward));
}

TEST(PhonebookExportFormat, ChosenByNameOrExtension) {
    EXPECT_EQ(PhonebookExport::FormatFromName("csv"), Format::Csv);
    EXPECT_EQ(PhonebookExport::FormatFromName("vcard"), Format::VCard);
    EXPECT_EQ(PhonebookExport::FormatFromName("text"), Format::Text);
    EXPECT_EQ(PhonebookExport::FormatFromName("xls"), std::nullopt);
    // Extensions match regardless of case, only the extension of the last path component counts,
    // and a name without an extension gives text.
    const std::pair<const char*, Format> paths[] = {{"a.CSV", Format::Csv},
                                                    {"dir.vcf/a.txt", Format::Text},
                                                    {"b.vcf", Format::VCard},
                                                    {"c", Format::Text}};
    for (const auto& [path, format] : paths)
        EXPECT_EQ(PhonebookExport::FormatFromPath(path), format) << path;
}

TEST_F(PhonebookExportTest, CsvAndVCardReadBackThroughTheImport) {
    // Names and numbers the telephone can hold, so that the import keeps them as they are.
    const Entries entries = {{"M\xFCller, Hans", "0301234"},
                             {"Say \"Hi\"", "0123"},
                             {"Semi;colon\\back", "**21#"},
                             {"\xC4rzte Notdienst", "116117"}};
    Fill(data, entries);
    // Each format is imported with the matching import format. The entries must come back in order
    // and equal to the code page 1252 values stored.
    for (const Format format : {Format::Csv, Format::VCard}) {
        ImportOptions options;
        options.m_format = format == Format::Csv ? ImportFormat::Csv : ImportFormat::VCard;
        const ImportResult result = PhonebookImport::ImportBytes(
            PhonebookExport::Content(data.m_DialNames, format), options);
        ASSERT_TRUE(result.m_strError.empty()) << result.m_strError;
        Entries imported;
        for (const ImportedEntry& entry : result.m_entries)
            imported.emplace_back(entry.m_strName, entry.m_strNumber);
        EXPECT_EQ(imported, entries) << (format == Format::Csv ? "CSV" : "vCard") << '\n'
                                     << result.m_report.Text();
    }
}
