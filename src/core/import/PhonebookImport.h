#pragma once

#include "import/CImportVCard.h"
#include "import/ImportColumns.h"
#include "import/ImportEncoding.h"
#include "import/ImportReport.h"
#include "import/LocationSettings.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CData_AllDialName;

// Phonebook import from a delimited-text or vCard file: the one entry point for the import
// dialogs, the command-line tool and anyone who needs to read such a file back.
//
//     ImportOptions options;                       // everything detected
//     options.m_location.m_strCountryCode = "49";
//     ImportResult result = PhonebookImport::ImportFile("contacts.csv", options);
//     if (!result.m_strError.empty()) fail(result.m_strError);       // file not readable
//     for (const ImportedEntry& entry : result.m_entries) ...        // name/number cp1252
//     print(result.m_report.Text());
//     PhonebookImport::ApplyEntries(phonebook, result.m_entries, append);
//
// Nothing here touches a phonebook until ApplyEntries, so a file that yields nothing leaves the
// phonebook as it was.

enum class ImportFormat {
    Auto,   // vCard when the file begins with BEGIN:VCARD, else delimited text
    Text,   // delimited text, tab-separated unless a separator is given
    TextEx, // delimited text, name from up to four words of any columns (ExtendedPositions)
    Csv,    // delimited text, separator detected unless given
    VCard,
};

// The extended import's field positions: 1-based column within an entry's group of columns
// and 1-based word within that column; 0 leaves a field unused.
struct ExtendedPositions {
    struct Position {
        int m_nColumn = 0;
        int m_nToken = 0;
    };
    Position m_number{2, 1};
    std::array<Position, 4> m_nameParts{{{1, 1}, {1, 2}, {1, 3}, {1, 4}}};
    int m_nColumnsPerEntry = 0; // 0: the whole line is one entry
};

struct ImportOptions {
    ImportFormat m_format = ImportFormat::Auto;
    ImportEncoding m_encoding = ImportEncoding::Auto;
    char m_separator = 0; // 0 detects: tab, ';' or ','
    // Empty: detected. A decimal text is a 1-based column; any other text a header title.
    std::string m_strNameColumn;
    std::string m_strNumberColumn;
    int m_nFirstLine = 1;    // 1-based physical line where reading starts
    int m_nMaxEntries = 250; // how many entries the phonebook can still take
    std::string m_strPrefix; // put before every imported number (digits, "*", "#")
    LocationSettings m_location;
    ExtendedPositions m_extended;
};

struct ImportedEntry {
    std::string m_strName;   // code page 1252, the telephone's character set, at most 20
    std::string m_strNumber; // digits, "*" and "#", at most 26
    int m_nPosition = 0;     // 1-based line or card it came from
};

// What the file looked like, for the preview of the import dialogs.
struct ImportLayout {
    ImportFormat m_format = ImportFormat::Auto;
    ImportEncoding m_encoding = ImportEncoding::Auto;
    char m_separator = '\t';
    ImportColumns m_columns;
    std::vector<std::vector<std::string>> m_previewRows; // first rows, UTF-8, split
    int m_nNameColumn = -1;   // 0-based column the name is taken from (first of several)
    int m_nNumberColumn = -1; // 0-based, first number column
};

struct ImportResult {
    std::string m_strError; // set when the file could not be read at all (nothing imported)
    std::vector<ImportedEntry> m_entries;
    ImportReport m_report;
    ImportLayout m_layout;
};

class PhonebookImport {
public:
    // Delimited files above this size are refused: 250 entries never need more.
    static constexpr std::size_t kMaxFileSize = 8 * 1024 * 1024;
    static constexpr int kPreviewRows = 8;

    static ImportResult ImportFile(const std::string& path, const ImportOptions& options);
    static ImportResult ImportBytes(std::string_view bytes, const ImportOptions& options);
    // Delimited text only, for the preview: layout of the first rows, no entries.
    static ImportLayout DetectLayout(std::string_view bytes, const ImportOptions& options);

    // One vCard card as an entry with the chosen name variant (0 family first, 1 given first)
    // and number index; false (reason in the report) when it has no usable name or number, or
    // when options.m_nMaxEntries is 0. With fallBack, a chosen number that cannot be used gives
    // way to the card's next usable one.
    static bool EntryOfCard(const CImportVCard::Card& card, int nameVariant, int telIndex,
                            const ImportOptions& options, ImportReport& report,
                            ImportedEntry& entry, bool fallBack = false);

    // Puts the entries into the phonebook: replaces its entries, or appends with append set,
    // then sorts. Returns the number of entries added (the phonebook takes at most 250).
    static int ApplyEntries(CData_AllDialName& phonebook, const std::vector<ImportedEntry>& entries,
                            bool append);

    // Reads a whole file of at most maxSize bytes; 0 and a message when it cannot.
    static int ReadFile(const std::string& path, std::size_t maxSize, std::string& bytes,
                        std::string& error);
};
