#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text encodings an import file may come in, and their conversion to UTF-8, the form in
// which the import parsers work. Conversion never fails: a byte sequence that is not valid in
// the chosen encoding becomes U+FFFD, which the name and number rules then report.
enum class ImportEncoding { Auto, Utf8, Utf16Le, Utf16Be, Cp1252 };

namespace ImportText {

// The encoding of a file's bytes: a UTF-8 or UTF-16 byte order mark decides; without one, text
// that is valid UTF-8 is UTF-8 and anything else is Windows-1252 (what spreadsheets on Windows
// write as "CSV").
ImportEncoding DetectEncoding(std::string_view bytes);

// The bytes as UTF-8, without a byte order mark. Auto detects first; Utf16Le and Utf16Be fall
// back to the order a byte order mark names.
std::string DecodeToUtf8(std::string_view bytes, ImportEncoding encoding);

// One Windows-1252 text as UTF-8 (the five undefined bytes become U+FFFD).
std::string Cp1252ToUtf8(std::string_view bytes);

// The Windows-1252 byte of a code point; 0 when Windows-1252 has no such character.
unsigned char Cp1252FromCodePoint(char32_t codePoint);

// Reads the code point at pos of a UTF-8 text and moves pos past it; an invalid sequence reads
// as U+FFFD and consumes one byte. pos must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& pos);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

// "auto", "utf-8", "utf-16", "cp1252" (also "windows-1252", "latin1", case ignored) to the
// encoding; nullopt for any other name.
std::optional<ImportEncoding> ParseEncodingName(std::string_view name);
// The name shown to the user: "UTF-8", "UTF-16", "Windows-1252".
std::string EncodingName(ImportEncoding encoding);

} // namespace ImportText
