// Imports arbitrary bytes as delimited text. The first byte picks the format, separator and
// encoding, so that every parser path is reached; every entry must be a valid phonebook entry.
#include "import/PhonebookImport.h"
#include "types/CData_Types.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no choice byte to read.
    if (size == 0)
        return 0;
    // Bits 0-1 pick the format (Csv at two indexes), bits 2-3 the separator, bits 4-5 the encoding
    // and bits 6-7 the columns per entry: 0x5A gives TextEx, ';', Utf8 and 1 column.
    const std::uint8_t choice = data[0];
    ImportOptions options;
    constexpr ImportFormat kFormats[] = {ImportFormat::Csv, ImportFormat::Text,
                                         ImportFormat::TextEx, ImportFormat::Csv};
    constexpr char kSeparators[] = {0, '\t', ';', ','};
    constexpr ImportEncoding kEncodings[] = {ImportEncoding::Auto, ImportEncoding::Utf8,
                                             ImportEncoding::Utf16Le, ImportEncoding::Cp1252};
    options.m_format = kFormats[choice & 3];
    options.m_separator = kSeparators[(choice >> 2) & 3];
    options.m_encoding = kEncodings[(choice >> 4) & 3];
    options.m_extended.m_nColumnsPerEntry = (choice >> 6) & 3;
    options.m_location = {"49", "0"};
    // The bytes after the choice byte are the file to import.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const ImportResult result = PhonebookImport::ImportBytes(bytes, options);
    // The importer must stop at the entry limit of the options; std::abort makes the fuzzer report
    // the input as a crash.
    if (static_cast<int>(result.m_entries.size()) > options.m_nMaxEntries)
        std::abort();
    // Each imported entry needs a non-empty name and number that StrToName and StrToMsnExt both
    // accept.
    for (const ImportedEntry& entry : result.m_entries) {
        std::string name;
        std::string number;
        if (entry.m_strName.empty() || entry.m_strNumber.empty() ||
            !CData_Types::StrToName(name, entry.m_strName.c_str()) ||
            !CData_Types::StrToMsnExt(number, entry.m_strNumber.c_str()))
            std::abort();
    }
    (void)result.m_report.Text();
    return 0;
}
