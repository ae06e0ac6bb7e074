/*
 * Writes the phonebook as tab-separated text, CSV or vCard. ForEachEntry walks the list and skips
 * items that are not CData_DialName. The CSV and vCard builders convert name and number from code
 * page 1252 to UTF-8 before quoting or escaping, while the text form keeps the bytes as stored.
 * Write builds the whole content in memory before it opens the file.
 */
#include "PhonebookExport.h"

#include "common_files/Trace.h"
#include "data/CData_AllDialName.h"
#include "data/CData_DialName.h"
#include "import/ImportEncoding.h"

#include <cctype>
#include <fstream>
#include <functional>

namespace PhonebookExport {
namespace {

constexpr char kClass[] = "CMainFrame";
constexpr char kCrLf[] = "\r\n";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
// The limit counts octets before the CR LF.
constexpr std::size_t kVCardLineOctets = 75;

void ForEachEntry(CData_AllDialName& phonebook,
                  const std::function<void(const CData_DialName&)>& visit) {
    CData_LstData& list = phonebook.List();
    // GetNext takes no argument, so the list itself keeps the walk's position between calls.
    for (CData* item = list.GetFirst(); item; item = list.GetNext())
        if (const auto* entry = dynamic_cast<const CData_DialName*>(item))
            visit(*entry);
}

std::string CsvField(const std::string& text) {
    // Text without a comma, quote, CR or LF is written bare; Smith, "Jo" becomes "Smith, ""Jo""".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// A vCard text value: backslash, comma, semicolon and line breaks escaped.
std::string VCardText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == ',' || c == ';')
            escaped += '\\';
        // A CR is dropped and an LF becomes the two characters "\n", so "A;B\r\nC" gives
        // "A\;B\nC".
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        if (c != '\r')
            escaped += c;
    }
    return escaped;
}

// A content line folded after at most 75 octets, never inside a UTF-8 sequence.
std::string VCardLine(const std::string& line) {
    std::string folded;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80;
        if (!continuation && i - lineStart >= kVCardLineOctets - (lineStart ? 1 : 0)) {
            folded += kCrLf;
            folded += ' ';
            lineStart = i;
        }
        folded += line[i];
    }
    return folded + kCrLf;
}

std::string TextContent(CData_AllDialName& phonebook) {
    std::string out;
    ForEachEntry(phonebook, [&out](const CData_DialName& entry) {
        out += entry.m_strName + '\t' + entry.m_strMsnExt + kCrLf;
    });
    return out;
}

std::string CsvContent(CData_AllDialName& phonebook) {
    // The byte order mark comes once, before the header line.
    std::string out = std::string(kByteOrderMark) + "Name,Number" + kCrLf;
    ForEachEntry(phonebook, [&out](const CData_DialName& entry) {
        out += CsvField(ImportText::Cp1252ToUtf8(entry.m_strName)) + ',' +
               CsvField(ImportText::Cp1252ToUtf8(entry.m_strMsnExt)) + kCrLf;
    });
    return out;
}

std::string VCardContent(CData_AllDialName& phonebook) {
    std::string out;
    ForEachEntry(phonebook, [&out](const CData_DialName& entry) {
        const std::string name = VCardText(ImportText::Cp1252ToUtf8(entry.m_strName));
        out += std::string("BEGIN:VCARD") + kCrLf + "VERSION:3.0" + kCrLf;
        out += VCardLine("FN:" + name);
        // N puts the whole name in the family name field, with the four other parts empty.
        out += VCardLine("N:" + name + ";;;;");
        out +=
            VCardLine("TEL;TYPE=VOICE:" + VCardText(ImportText::Cp1252ToUtf8(entry.m_strMsnExt)));
        out += std::string("END:VCARD") + kCrLf;
    });
    return out;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i])
            return false;
    return true;
}

} // namespace

std::optional<Format> FormatFromName(std::string_view name) {
    if (name == "text")
        return Format::Text;
    if (name == "csv")
        return Format::Csv;
    if (name == "vcard")
        return Format::VCard;
    return std::nullopt;
}

Format FormatFromPath(std::string_view path) {
    if (EndsWith(path, ".csv"))
        return Format::Csv;
    if (EndsWith(path, ".vcf") || EndsWith(path, ".vcard"))
        return Format::VCard;
    return Format::Text;
}

std::string Content(CData_AllDialName& phonebook, Format format) {
    switch (format) {
    case Format::Csv:
        return CsvContent(phonebook);
    case Format::VCard:
        return VCardContent(phonebook);
    // Text leaves the switch, so it and any other value produce the text form.
    case Format::Text:
        break;
    }
    return TextContent(phonebook);
}

int Write(CData_AllDialName& phonebook, const std::string& path, Format format) {
    const std::string content = Content(phonebook, format);
    // Binary mode writes CR LF unchanged, and trunc replaces an existing file.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        Trace::Line(kClass, "OnFileExportDialname() cannot create " + path);
        return 0;
    }
    file << content;
    // Flushing before the check makes a failed write of the buffered content show in the stream
    // state.
    file.flush();
    if (!file) {
        Trace::Line(kClass, "OnFileExportDialname() cannot write " + path);
        return 0;
    }
    return 1;
}

} // namespace PhonebookExport
