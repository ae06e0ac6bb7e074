/*
 * Imports phonebook entries from delimited text or vCards. ImportFile reads the bytes, ImportBytes
 * chooses the vCard path or the delimited path, and DelimitedImport decodes the text, splits it
 * into records, finds the name and number columns, then builds entries row by row. Both paths pass
 * each name and its candidate numbers to EntryBuilder. EntryBuilder converts them, enforces the
 * entry limit and writes every refusal or change into the shared ImportReport. ApplyEntries then
 * copies the collected entries into the phonebook and sorts it. DetectLayout runs only the
 * decoding and detection steps, for a preview.
 */
#include "import/PhonebookImport.h"

#include "common_files/Trace.h"
#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"
#include "import/CParse.h"
#include "import/ImportNumber.h"
#include "import/PhoneNameText.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr std::string_view kClass = "PhonebookImport";
// At most this many non-blank records are given to column detection.
constexpr std::size_t kDetectionRows = 20;
// Google writes several values of one field into one cell, joined by " ::: ".
constexpr std::string_view kMultiValue = ":::";

using Reason = ImportReport::Reason;

// One parsed line, with the line number the parser reports and whether that line ended inside an
// open quote.
struct Record {
    int m_nLine = 0;
    bool m_bBroken = false;
    std::vector<std::string> m_cells;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsBlankRecord(const Record& record) {
    return std::all_of(record.m_cells.begin(), record.m_cells.end(),
                       [](const std::string& cell) { return Trim(cell).empty(); });
}

// Splits a multi-value cell and skips empty pieces: "030 1 ::: ::: 040 2" gives "030 1" and "040
// 2".
void AppendValues(std::vector<std::string>& values, std::string_view cell) {
    for (;;) {
        const auto split = cell.find(kMultiValue);
        const std::string_view value = Trim(cell.substr(0, split));
        if (!value.empty())
            values.emplace_back(value);
        if (split == std::string_view::npos)
            return;
        cell.remove_prefix(split + kMultiValue.size());
    }
}

// Returns an empty string for a column outside the row, including -1 for "no column".
std::string Cell(const std::vector<std::string>& cells, int column) {
    if (column < 0 || column >= static_cast<int>(cells.size()))
        return {};
    return cells[static_cast<std::size_t>(column)];
}

// The match is a case-insensitive substring, so "Work Fax" and "FAX" both count as fax.
bool IsFaxKind(std::string kind) {
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kind.find("fax") != std::string::npos;
}

// Leading whitespace is skipped and the first 11 characters are compared in upper case, so
// "begin:vcard" also matches.
bool StartsWithVCard(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    std::string head(text.substr(0, 11));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return head == "BEGIN:VCARD";
}

std::string JoinValues(const std::vector<std::string>& values, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < values.size(); ++i)
        text += (text.empty() ? "" : ", ") + values[i];
    return text;
}

// Any verdict that is not Letters or TooLong, including Empty, is reported as NoNumber.
Reason ReasonOf(ImportNumber::Verdict verdict) {
    switch (verdict) {
    case ImportNumber::Verdict::Letters:
        return Reason::LettersInNumber;
    case ImportNumber::Verdict::TooLong:
        return Reason::NumberTooLong;
    default:
        return Reason::NoNumber;
    }
}

// Builds one entry from a name and the candidate numbers of a row or card. With tryAll the
// first usable candidate wins; otherwise only the first is taken. Whatever is not used or is
// changed goes into the report.
class EntryBuilder {
public:
    EntryBuilder(const ImportOptions& options, ImportReport& report,
                 std::vector<ImportedEntry>& entries)
        : m_options(options), m_report(report), m_entries(entries) {}

    // The number is checked before the name, so a row with neither a usable number nor a name is
    // reported for its number only. The limit is checked last, so PhonebookFull is reported only
    // for rows that would otherwise be imported.
    bool Build(int position, std::string_view name, const std::vector<std::string>& numbers,
               bool tryAll) {
        if (numbers.empty()) {
            m_report.Add(position, Reason::NoNumber, std::string(Trim(name)));
            return false;
        }
        std::size_t used = 0;
        std::string number;
        if (!TakeNumber(position, numbers, tryAll, used, number))
            return false;
        const PhoneNameText phoneName(name);
        if (phoneName.Name().empty()) {
            // With no name, the detail is the chosen number, because the name has nothing to show.
            m_report.Add(position, Reason::NoName, numbers[used]);
            return false;
        }
        // The limit is compared with the entries built so far through this builder.
        if (static_cast<int>(m_entries.size()) >= m_options.m_nMaxEntries) {
            m_report.Add(position, Reason::PhonebookFull, std::string(Trim(name)));
            return false;
        }
        m_entries.push_back({phoneName.Name(), number, position});
        m_report.CountImported();
        // Changes are reported only for entries that were actually added.
        ReportChanges(position, name, phoneName, numbers, used);
        return true;
    }

private:
    bool TakeNumber(int position, const std::vector<std::string>& numbers, bool tryAll,
                    std::size_t& used, std::string& number) {
        // With tryAll, candidates are tried in order until one converts. Without it, a failing
        // first number refuses the row.
        const std::size_t tries = tryAll ? numbers.size() : 1;
        for (used = 0; used < tries; ++used) {
            const ImportNumber converted(numbers[used], m_options.m_location);
            if (converted.Ok()) {
                // The configured prefix is added after conversion, so the 26-character limit is
                // checked again on the result.
                number = m_options.m_strPrefix + converted.Number();
                if (number.size() <= ImportNumber::kMaxLength)
                    return true;
                m_report.Add(position, Reason::NumberTooLong, number);
                // If the first usable candidate is too long once the prefix is added, the later
                // candidates are not tried.
                return false;
            }
        }
        // When no candidate converts, the reason and the detail come from the first candidate, for
        // example "letters in number" for "0800-FLOWERS" even if later candidates were empty.
        const ImportNumber first(numbers.front(), m_options.m_location);
        m_report.Add(position, ReasonOf(first.GetVerdict()), numbers.front());
        return false;
    }

    void ReportChanges(int position, std::string_view name, const PhoneNameText& phoneName,
                       const std::vector<std::string>& numbers, std::size_t used) {
        // Every candidate except the used one is listed, including ones tried earlier that failed.
        // For ["abc", "030 1"] with used = 1, the detail is "abc".
        std::vector<std::string> others;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (i != used)
                others.push_back(numbers[i]);
        if (!others.empty())
            m_report.Add(position, Reason::FurtherNumbers, JoinValues(others, 0));
        if (phoneName.Transliterated() || phoneName.CharactersDropped())
            m_report.Add(position, Reason::NameTransliterated, std::string(Trim(name)));
        if (phoneName.Shortened())
            m_report.Add(position, Reason::NameShortened, std::string(Trim(name)));
    }

    const ImportOptions& m_options;
    ImportReport& m_report;
    std::vector<ImportedEntry>& m_entries;
};

// Turns a column option into a 0-based column, with -1 meaning none. "3" gives 2. A text is looked
// up as a header title. An empty option gives -1 with no error, so the detected column is used
// instead.
int ColumnOption(const std::string& option, const ImportColumns& columns, std::string& error) {
    if (option.empty())
        return -1;
    if (std::all_of(option.begin(), option.end(),
                    [](unsigned char c) { return std::isdigit(c); })) {
        // More than four digits are treated as 0 and rejected, which keeps std::stol away from
        // values it cannot hold.
        const long value = option.size() > 4 ? 0 : std::stol(option);
        if (value >= 1 && value <= CParse::kMaxColumns)
            return static_cast<int>(value - 1);
        error = "Column " + option + " does not exist.";
        return -1;
    }
    const int column = columns.ColumnOfTitle(option);
    // Both column options write to the same error text, so if both fail, the number column's
    // message replaces the name column's.
    if (column < 0)
        error = "The file has no column named \"" + option + "\".";
    return column;
}

class DelimitedImport {
public:
    // The order matters: the encoding is fixed before decoding, and the separator is detected on
    // the decoded UTF-8 text. Records must exist before the columns can be detected.
    DelimitedImport(std::string_view bytes, const ImportOptions& options, ImportResult& result)
        : m_options(options), m_result(result),
          m_builder(options, result.m_report, result.m_entries) {
        ImportLayout& layout = result.m_layout;
        // vCard input never reaches this point from ImportBytes, so Auto here means CSV.
        layout.m_format =
            options.m_format == ImportFormat::Auto ? ImportFormat::Csv : options.m_format;
        layout.m_encoding = options.m_encoding == ImportEncoding::Auto
                                ? ImportText::DetectEncoding(bytes)
                                : options.m_encoding;
        m_text = ImportText::DecodeToUtf8(bytes, layout.m_encoding);
        // An explicit separator wins. Plain text always uses tab. Otherwise the separator is
        // guessed from the content.
        layout.m_separator = options.m_separator ? options.m_separator
                             : layout.m_format == ImportFormat::Text
                                 ? '\t'
                                 : CParse::DetectSeparator(m_text);
        ReadRecords();
        DetectColumns();
    }

    void Run() {
        // A bad column option stops the import before any row is read, but the layout stays filled
        // for the caller.
        if (!m_result.m_strError.empty())
            return;
        for (std::size_t i = m_bHeaderSkipped ? 1 : 0; i < m_records.size(); ++i) {
            const Record& record = m_records[i];
            // A broken record is still imported as far as its cells go; the report only marks it.
            if (record.m_bBroken)
                m_result.m_report.Add(record.m_nLine, Reason::BrokenRecord);
            // Blank rows are skipped without a report line.
            if (IsBlankRecord(record))
                continue;
            if (m_result.m_layout.m_format == ImportFormat::TextEx)
                ImportExtended(record);
            else
                ImportSimple(record);
        }
    }

private:
    void ReadRecords() {
        CParse parse(m_text, m_result.m_layout.m_separator);
        while (parse.NextLine()) {
            // Lines before the first line option are skipped, but the kept records keep their line
            // numbers in the file, so the report quotes real lines.
            if (parse.LineNumber() < m_options.m_nFirstLine)
                continue;
            m_records.push_back({parse.LineNumber(), parse.UnterminatedQuote(), parse.Columns()});
        }
    }

    void DetectColumns() {
        ImportLayout& layout = m_result.m_layout;
        std::vector<std::vector<std::string>> sample;
        // Blank records are left out of the sample, so the detector and the preview see the first
        // 20 non-blank rows.
        for (const Record& record : m_records) {
            if (sample.size() >= kDetectionRows)
                break;
            if (!IsBlankRecord(record))
                sample.push_back(record.m_cells);
        }
        layout.m_columns.Detect(sample);
        for (std::size_t i = 0; i < sample.size() && i < PhonebookImport::kPreviewRows; ++i)
            layout.m_previewRows.push_back(sample[i]);
        // The header is the first sample row, which is the first non-blank record. Leading blank
        // records are removed so that index 0 in Run is that header.
        m_bHeaderSkipped = layout.m_columns.m_bHeader && !m_records.empty();
        while (m_bHeaderSkipped && IsBlankRecord(m_records.front()))
            m_records.erase(m_records.begin());
        m_nNameColumn =
            ColumnOption(m_options.m_strNameColumn, layout.m_columns, m_result.m_strError);
        m_nNumberColumn =
            ColumnOption(m_options.m_strNumberColumn, layout.m_columns, m_result.m_strError);
        // The layout shows the column actually used: the option if one was given, otherwise the
        // detected name column and the first detected phone column.
        layout.m_nNameColumn = m_nNameColumn >= 0 ? m_nNameColumn : layout.m_columns.NameColumn();
        layout.m_nNumberColumn = m_nNumberColumn >= 0 ? m_nNumberColumn
                                 : layout.m_columns.m_phones.empty()
                                     ? -1
                                     : layout.m_columns.m_phones.front();
    }

    void ImportSimple(const Record& record) {
        const ImportColumns& columns = m_result.m_layout.m_columns;
        const std::string name = m_nNameColumn >= 0 ? Cell(record.m_cells, m_nNameColumn)
                                                    : columns.NameOf(record.m_cells);
        std::vector<std::string> numbers;
        // A chosen number column gives only that cell's values. Otherwise every detected phone
        // column counts, unless its paired type cell names a fax.
        if (m_nNumberColumn >= 0) {
            AppendValues(numbers, Cell(record.m_cells, m_nNumberColumn));
        } else {
            for (std::size_t i = 0; i < columns.m_phones.size(); ++i)
                if (!IsFaxKind(Cell(record.m_cells, columns.m_phoneTypes[i])))
                    AppendValues(numbers, Cell(record.m_cells, columns.m_phones[i]));
        }
        m_builder.Build(record.m_nLine, name, numbers, true);
    }

    void ImportExtended(const Record& record) {
        const ExtendedPositions& positions = m_options.m_extended;
        const int perEntry = positions.m_nColumnsPerEntry;
        const int count = static_cast<int>(record.m_cells.size());
        // A record holds several entries of perEntry columns each. With perEntry 0 or less, the
        // whole record is one entry. With 6 cells and perEntry 3, entries start at cells 0 and 3.
        for (int first = 0; first<count; first += perEntry> 0 ? perEntry : count) {
            const auto token = [&](const ExtendedPositions::Position& position) {
                // Positions are 1-based, both column within the entry and token within the cell.
                // Zero, or a column beyond the entry's width, reads as empty.
                if (position.m_nColumn <= 0 || position.m_nToken <= 0 ||
                    (perEntry > 0 && position.m_nColumn > perEntry))
                    return std::string();
                return TokenOf(record, first + position.m_nColumn - 1, position.m_nToken - 1);
            };
            std::string name;
            for (const auto& part : positions.m_nameParts) {
                const std::string word = token(part);
                if (!word.empty())
                    name += (name.empty() ? "" : " ") + word;
            }
            const std::string number = token(positions.m_number);
            // A group with neither a name nor a number is empty space in the row and is not
            // reported.
            if (Trim(name).empty() && number.empty())
                continue;
            std::vector<std::string> numbers;
            if (!number.empty())
                numbers.push_back(number);
            // A failed build stops the rest of this record only when the limit is reached. Other
            // refusals go on to the next group.
            if (!m_builder.Build(record.m_nLine, name, numbers, true) &&
                static_cast<int>(m_result.m_entries.size()) >= m_options.m_nMaxEntries)
                return;
        }
    }

    // Tokens are separated by runs of blanks and commas, so in "Smith, John" index 1 is "John". An
    // index past the last token gives an empty string.
    static std::string TokenOf(const Record& record, int column, int index) {
        const std::string cell = Cell(record.m_cells, column);
        int current = 0;
        std::size_t pos = 0;
        while (pos < cell.size()) {
            pos = cell.find_first_not_of(" ,", pos);
            if (pos == std::string::npos)
                break;
            const std::size_t end = std::min(cell.find_first_of(" ,", pos), cell.size());
            if (current++ == index)
                return cell.substr(pos, end - pos);
            pos = end;
        }
        return {};
    }

    const ImportOptions& m_options;
    ImportResult& m_result;
    EntryBuilder m_builder;
    std::string m_text;
    std::vector<Record> m_records;
    bool m_bHeaderSkipped = false;
    int m_nNameColumn = -1;
    int m_nNumberColumn = -1;
};

void ImportVCards(std::string_view bytes, const ImportOptions& options, ImportResult& result) {
    result.m_layout.m_format = ImportFormat::VCard;
    // The report is replaced so that its positions read as card numbers.
    result.m_report = ImportReport("card");
    CImportVCard reader;
    reader.Parse(bytes);
    for (const CImportVCard::Card& card : reader.Cards()) {
        ImportOptions remaining = options;
        // Each card sees the capacity that remains. When it reaches 0, EntryOfCard reports
        // PhonebookFull for every further card.
        remaining.m_nMaxEntries = options.m_nMaxEntries - static_cast<int>(result.m_entries.size());
        ImportedEntry entry;
        // Cards use the family-first name and their preferred number, and fall back to their other
        // numbers.
        if (PhonebookImport::EntryOfCard(card, 0, card.PreferredTel(), remaining, result.m_report,
                                         entry, true))
            result.m_entries.push_back(entry);
    }
}

} // namespace

ImportResult PhonebookImport::ImportFile(const std::string& path, const ImportOptions& options) {
    Trace::Line(kClass, {"ImportFile() ", path});
    std::string bytes;
    ImportResult result;
    // The whole file is read up to kMaxFileSize. A failure leaves only the error text in the
    // result.
    if (!ReadFile(path, kMaxFileSize, bytes, result.m_strError))
        return result;
    ImportOptions effective = options;
    // Only ".vcf" or ".VCF" forces the vCard format. Other spellings, such as ".Vcf", are left to
    // the content check in ImportBytes.
    if (effective.m_format == ImportFormat::Auto && path.size() > 4 &&
        (path.ends_with(".vcf") || path.ends_with(".VCF")))
        effective.m_format = ImportFormat::VCard;
    return ImportBytes(bytes, effective);
}

ImportResult PhonebookImport::ImportBytes(std::string_view bytes, const ImportOptions& options) {
    ImportResult result;
    const bool vCard =
        options.m_format == ImportFormat::VCard ||
        (options.m_format == ImportFormat::Auto &&
         StartsWithVCard(ImportText::DecodeToUtf8(bytes.substr(0, 64), ImportEncoding::Auto)));
    if (vCard) {
        ImportVCards(bytes, options, result);
        return result;
    }
    DelimitedImport import(bytes, options, result);
    import.Run();
    return result;
}

// Runs only the constructor, so no entries are built and the report stays empty. The bytes are
// always read as delimited text.
ImportLayout PhonebookImport::DetectLayout(std::string_view bytes, const ImportOptions& options) {
    ImportResult result;
    DelimitedImport import(bytes, options, result);
    return result.m_layout;
}

bool PhonebookImport::EntryOfCard(const CImportVCard::Card& card, int nameVariant, int telIndex,
                                  const ImportOptions& options, ImportReport& report,
                                  ImportedEntry& entry, bool fallBack) {
    // An unended card is reported even if it is then refused.
    if (!card.m_bEnded)
        report.Add(card.m_nNumber, Reason::BrokenRecord, "no END:VCARD");
    std::vector<std::string> numbers;
    // The chosen number comes first, and the card's other non-blank numbers follow in order. An
    // index outside the card, such as -1 converted to a huge value, adds no chosen number, and
    // only the others are listed.
    const auto chosen = static_cast<std::size_t>(telIndex);
    if (chosen < card.m_tels.size())
        numbers.push_back(card.m_tels[chosen].m_strValue);
    for (std::size_t i = 0; i < card.m_tels.size(); ++i)
        if (i != chosen && !Trim(card.m_tels[i].m_strValue).empty())
            numbers.push_back(card.m_tels[i].m_strValue);
    // Variant 1 puts the given name first; any other value puts the family name first.
    const std::string name = nameVariant == 1 ? card.NameGivenFirst() : card.NameFamilyFirst();
    std::vector<ImportedEntry> built;
    ImportOptions single = options;
    // The builder fills its own vector with a limit of at most one entry, so the caller's limit
    // decides only whether this card may be added at all.
    single.m_nMaxEntries = options.m_nMaxEntries > 0 ? 1 : 0;
    EntryBuilder builder(single, report, built);
    if (!builder.Build(card.m_nNumber, name, numbers, fallBack))
        return false;
    entry = built.front();
    return true;
}

int PhonebookImport::ApplyEntries(CData_AllDialName& phonebook,
                                  const std::vector<ImportedEntry>& entries, bool append) {
    // Without append, the existing phonebook is emptied first, so the import replaces it.
    if (!append)
        phonebook.List().Truncate(0);
    int added = 0;
    for (const ImportedEntry& imported : entries) {
        auto entry = std::make_unique<CData_DialName>();
        // Each entry gets the count before it is added as its index, so the indexes run on from
        // the current end of the list.
        entry->SetIndex(phonebook.GetCount());
        entry->m_strName = imported.m_strName;
        entry->m_strMsnExt = imported.m_strNumber;
        // Adding stops at the first entry the list refuses. The return value tells the caller how
        // many entries went in.
        if (!phonebook.List().Add(std::move(entry)))
            break;
        ++added;
    }
    // The phonebook is sorted once, after all entries are added, including when the loop stopped
    // early.
    phonebook.Sort();
    return added;
}

int PhonebookImport::ReadFile(const std::string& path, std::size_t maxSize, std::string& bytes,
                              std::string& error) {
    struct stat info {};
    // stat checks that the path is a regular file and gives its size before any byte is read.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "The file " + path + " cannot be opened.";
        return 0;
    }
    if (static_cast<std::size_t>(info.st_size) > maxSize) {
        // The limit is shown in whole megabytes: a maxSize of 8388608 reads as "8 MB".
        error = "The file " + path + " is larger than " + std::to_string(maxSize >> 20) +
                " MB; it is not read.";
        return 0;
    }
    std::ifstream file(path, std::ios::binary);
    bytes.assign(static_cast<std::size_t>(info.st_size), '\0');
    // The buffer has exactly the size stat reported, so a short read counts as a read error.
    if (!file || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "The file " + path + " cannot be read.";
        return 0;
    }
    return 1;
}
