#pragma once

#include <optional>
#include <string>
#include <string_view>

class CData_AllDialName;

// The phonebook export files, every entry in list order:
// - Text: the entry's name, a tab, its number, CR LF; no header, no quoting; code page 1252.
// - Csv (RFC 4180): UTF-8 with a byte order mark so that spreadsheets take it as UTF-8; the
//   header "Name,Number"; fields with a comma, a quote or a line break in quotes, quotes
//   doubled; CR LF.
// - VCard: vCard 3.0 (RFC 2426), UTF-8, one card per entry with FN, N (the whole name as the
//   family name) and TEL; text values escaped, lines folded at 75 octets; CR LF.
namespace PhonebookExport {

enum class Format { Text, Csv, VCard };

// "text", "csv" or "vcard" (the command line's names); nullopt for another.
std::optional<Format> FormatFromName(std::string_view name);
// By the file name's extension (".csv", ".vcf", ".vcard"; anything else is text).
Format FormatFromPath(std::string_view path);

// The file's whole content.
std::string Content(CData_AllDialName& phonebook, Format format);
// Creates or replaces the file. 0 with a trace line when it cannot be written.
int Write(CData_AllDialName& phonebook, const std::string& path, Format format);

} // namespace PhonebookExport
