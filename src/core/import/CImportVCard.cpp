/*
 * Reads a vCard file into cards that hold names, organisation and telephone numbers. Open checks
 * and loads the file. Parse converts UTF-16 to UTF-8 and skips a UTF-8 byte order mark, then
 * UnfoldLines joins continued lines. ParseLine splits each logical line into name, parameters and
 * a value decoded to UTF-8, and TakeProperty stores it on the current card. Lines outside
 * BEGIN:VCARD … END:VCARD are dropped, tracked by m_bInCard.
 */
#include "import/CImportVCard.h"

#include "common_files/Trace.h"
#include "import/ImportEncoding.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr std::string_view kClass = "CImportVCard";

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// "=C3=A9" becomes the bytes C3 A9. An "=" not followed by two hex digits is kept, except a lone
// "=" at the very end, which is dropped.
std::string DecodeQuotedPrintable(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && HexValue(value[i + 1]) >= 0 &&
            HexValue(value[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
            i += 2;
        } else if (value[i] != '=' || i + 1 < value.size()) {
            out += value[i];
        }
    }
    return out;
}

// Splits at unescaped separators; empty parts keep their positions. With keepEscapes the parts
// keep their escapes for a further split.
std::vector<std::string> SplitEscaped(std::string_view value, char separator,
                                      bool keepEscapes = false) {
    // Starting with one empty part makes "a;;b" give "a", "", "b". Without keepEscapes, "\n" or
    // "\N" becomes a blank and any other escape keeps only the escaped character. A backslash at
    // the very end stays as text.
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (keepEscapes)
                parts.back() += c;
            parts.back() += keepEscapes || (next != 'n' && next != 'N') ? next : ' ';
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Each part is trimmed and empty parts are skipped, so {" Jim ", "", "Miller"} gives "Jim Miller".
std::string JoinNonEmpty(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) {
        part = Trim(part);
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

// A component's several values ("John,Jim" in additional names) are shown with blanks; an
// escaped comma ("Miller\\, Jim" for "Miller, Jim") belongs to the value. parts keep escapes.
std::string Component(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size())
        return {};
    std::string text;
    for (const std::string& value : SplitEscaped(parts[index], ','))
        text = JoinNonEmpty({text, value});
    return text;
}

// Only the text before the first colon is searched, so a value that contains the word does not
// count.
bool IsQuotedPrintableLine(std::string_view line) {
    const auto colon = line.find(':');
    return colon != std::string_view::npos &&
           Upper(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

struct LogicalLine {
    std::string m_strText;
    int m_nLine = 0;
};

// Physical lines to logical lines: folded lines (leading blank or tab) and quoted-printable
// soft line breaks ("=" at the end) continue the line before.
std::vector<LogicalLine> UnfoldLines(std::string_view text) {
    std::vector<LogicalLine> lines;
    int lineNumber = 0;
    bool softBreak = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // CRLF counts as one line end; a lone CR or LF each ends a line.
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view physical = text.substr(pos, end - pos);
        pos =
            end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n'
                ? end + 2
                : end + 1;
        ++lineNumber;
        const bool folded = !physical.empty() && (physical[0] == ' ' || physical[0] == '\t');
        // Empty physical lines are counted but not kept. A folded line loses its one leading blank
        // or tab, while a line after a soft break is appended whole once the trailing "=" is
        // removed.
        if (!lines.empty() && (softBreak || folded)) {
            std::string& last = lines.back().m_strText;
            if (softBreak)
                last.pop_back();
            last += softBreak ? physical : physical.substr(1);
        } else if (!physical.empty()) {
            lines.push_back({std::string(physical), lineNumber});
        }
        // A soft break is recognised only on a line whose parameters name QUOTED-PRINTABLE, so a
        // plain value ending in "=" is not joined to the next line.
        softBreak = !lines.empty() && !lines.back().m_strText.empty() &&
                    lines.back().m_strText.back() == '=' &&
                    IsQuotedPrintableLine(lines.back().m_strText);
    }
    return lines;
}

} // namespace

struct CImportVCard::Property {
    std::string m_strName;             // upper case, group removed
    std::vector<std::string> m_params; // upper case
    std::string m_strValue;            // decoded to UTF-8
    // Gives the value of the first parameter that starts with key followed by "=", e.g. "UTF-8"
    // for CHARSET=UTF-8. It gives empty when there is no such parameter.
    std::string Param(std::string_view key) const {
        for (const std::string& param : m_params)
            if (param.starts_with(std::string(key) + "="))
                return param.substr(key.size() + 1);
        return {};
    }
    bool HasParam(std::string_view word) const {
        return std::find(m_params.begin(), m_params.end(), word) != m_params.end();
    }
};

bool CImportVCard::Tel::IsFax() const {
    return m_strTypes.find("FAX") != std::string::npos;
}

// Without N, or with an all-blank N, the trimmed formatted name is used, else the organisation.
// Otherwise N:Miller;Jim;Jack gives "Miller, Jim Jack", and a name with only one side present
// gives that side alone.
std::string CImportVCard::Card::NameFamilyFirst() const {
    if (!m_bHasN || JoinNonEmpty({m_strFamily, m_strGiven, m_strAdditional}).empty())
        return !Trim(m_strFormattedName).empty() ? JoinNonEmpty({m_strFormattedName})
                                                 : JoinNonEmpty({m_strOrganisation});
    const std::string given = JoinNonEmpty({m_strGiven, m_strAdditional});
    const std::string family = JoinNonEmpty({m_strFamily});
    if (family.empty() || given.empty())
        return family + given;
    return family + ", " + given;
}

// N:Miller;Jim;;Dr.;Jr. gives "Dr. Jim Miller Jr.".
std::string CImportVCard::Card::NameGivenFirst() const {
    if (!m_bHasN || JoinNonEmpty({m_strFamily, m_strGiven, m_strAdditional}).empty())
        return NameFamilyFirst();
    return JoinNonEmpty({m_strPrefix, m_strGiven, m_strAdditional, m_strFamily, m_strSuffix});
}

// Returns the first preferred non-fax number, else the first non-fax one. When there is no non-fax
// number, or no number at all, it returns 0.
int CImportVCard::Card::PreferredTel() const {
    int firstUsable = -1;
    for (std::size_t i = 0; i < m_tels.size(); ++i) {
        if (m_tels[i].IsFax())
            continue;
        if (m_tels[i].m_bPref)
            return static_cast<int>(i);
        if (firstUsable < 0)
            firstUsable = static_cast<int>(i);
    }
    return std::max(firstUsable, 0);
}

CImportVCard::CImportVCard(const std::string& path) {
    Open(path);
}

// Returns 0 with m_strError set when the path is not a regular file, exceeds kMaxFileSize or
// cannot be read. Otherwise it returns 1, even when the file holds no card.
int CImportVCard::Open(const std::string& path) {
    Trace::Line(kClass, {"Open() ", path});
    m_cards.clear();
    m_strError.clear();
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_strError = "The file cannot be opened.";
        return 0;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxFileSize) {
        m_strError = "The file is larger than 8 MB; it is not read.";
        return 0;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    if (!file || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        m_strError = "The file cannot be read.";
        return 0;
    }
    Parse(bytes);
    return 1;
}

// Without this reset, lines before the first BEGIN would be added to a card that m_cards no longer
// holds.
void CImportVCard::Parse(std::string_view bytes) {
    m_cards.clear();
    m_bInCard = false;
    // A file saved as "Unicode" carries a byte order mark; UTF-8 and 2.1 files go through as
    // bytes so that each property's CHARSET decides.
    const auto encoding = ImportText::DetectEncoding(bytes);
    const bool utf16 = encoding == ImportEncoding::Utf16Le || encoding == ImportEncoding::Utf16Be;
    const std::string text = utf16 ? ImportText::DecodeToUtf8(bytes, encoding) : std::string();
    std::string_view view = utf16 ? std::string_view(text) : bytes;
    if (view.starts_with("\xEF\xBB\xBF"))
        view.remove_prefix(3);
    for (const LogicalLine& line : UnfoldLines(view))
        ParseLine(line.m_strText, line.m_nLine);
}

void CImportVCard::ParseLine(const std::string& line, int lineNumber) {
    bool quoted = false;
    std::size_t colon = 0;
    // The first colon outside double quotes ends the name and parameters, so a quoted parameter
    // value may contain a colon. A line without such a colon is ignored.
    for (; colon < line.size() && (quoted || line[colon] != ':'); ++colon)
        quoted = line[colon] == '"' ? !quoted : quoted;
    if (colon >= line.size())
        return;
    const std::vector<std::string> head = SplitEscaped(line.substr(0, colon), ';');
    Property property;
    property.m_strName = Upper(Trim(head.front()));
    // A group prefix is removed, so "ITEM1.TEL" becomes "TEL".
    const auto dot = property.m_strName.rfind('.');
    if (dot != std::string::npos)
        property.m_strName.erase(0, dot + 1);
    for (std::size_t i = 1; i < head.size(); ++i)
        property.m_params.push_back(Upper(Trim(head[i])));
    const std::string_view raw = std::string_view(line).substr(colon + 1);
    const std::string upperValue = Upper(Trim(raw));
    // A BEGIN inside an unfinished card starts a new card. Cards are numbered from 1 in file
    // order.
    if (property.m_strName == "BEGIN" && upperValue == "VCARD") {
        m_cards.push_back({});
        m_cards.back().m_nNumber = static_cast<int>(m_cards.size());
        m_cards.back().m_nLine = lineNumber;
        m_bInCard = true;
        return;
    }
    if (!m_bInCard)
        return;
    if (property.m_strName == "END" && upperValue == "VCARD") {
        m_cards.back().m_bEnded = true;
        m_bInCard = false;
        return;
    }
    // Without CHARSET, the decoded bytes are checked for UTF-8. Any named charset other than UTF-8
    // or UTF8 is read as code page 1252.
    const bool qp =
        property.HasParam("QUOTED-PRINTABLE") || property.Param("ENCODING") == "QUOTED-PRINTABLE";
    const std::string bytes = qp ? DecodeQuotedPrintable(raw) : std::string(raw);
    const std::string charset = property.Param("CHARSET");
    const bool isUtf8 = charset.empty() ? ImportText::DetectEncoding(bytes) == ImportEncoding::Utf8
                                        : charset == "UTF-8" || charset == "UTF8";
    property.m_strValue = isUtf8 ? ImportText::DecodeToUtf8(bytes, ImportEncoding::Utf8)
                                 : ImportText::Cp1252ToUtf8(bytes);
    TakeProperty(property, m_cards.back());
}

void CImportVCard::TakeProperty(const Property& property, Card& card) {
    const std::string& name = property.m_strName;
    if (name == "FN") {
        // The NUL separator cuts only at a NUL byte, so this unescapes the value up to any NUL.
        card.m_strFormattedName = SplitEscaped(property.m_strValue, '\0').front();
    } else if (name == "N") {
        // Components keep their escapes here, so that Component can still tell an escaped comma
        // from a separating one.
        const auto parts = SplitEscaped(property.m_strValue, ';', true);
        card.m_bHasN = true;
        card.m_strFamily = Component(parts, 0);
        card.m_strGiven = Component(parts, 1);
        card.m_strAdditional = Component(parts, 2);
        card.m_strPrefix = Component(parts, 3);
        card.m_strSuffix = Component(parts, 4);
    } else if (name == "ORG") {
        card.m_strOrganisation = Component(SplitEscaped(property.m_strValue, ';', true), 0);
    } else if (name == "TEL") {
        Tel tel;
        std::string value(Trim(property.m_strValue));
        // The URI form "tel:+1-555-0100;ext=5" keeps only "+1-555-0100".
        if (Upper(value.substr(0, 4)) == "TEL:")
            value = value.substr(4, value.find(';') == std::string::npos ? std::string::npos
                                                                         : value.find(';') - 4);
        tel.m_strValue = value;
        // TYPE=CELL,VOICE and bare words such as CELL both add to m_strTypes. A parameter starting
        // with PREF, or a type list containing PREF, marks the number as preferred. Other
        // key=value parameters are ignored.
        for (const std::string& param : property.m_params) {
            const std::string types = param.starts_with("TYPE=") ? param.substr(5) : param;
            if (param.starts_with("PREF") || types.find("PREF") != std::string::npos)
                tel.m_bPref = true;
            if (!param.starts_with("PREF") && param.find('=') == std::string::npos)
                tel.m_strTypes += (tel.m_strTypes.empty() ? "" : ",") + param;
            else if (param.starts_with("TYPE="))
                tel.m_strTypes += (tel.m_strTypes.empty() ? "" : ",") + types;
        }
        tel.m_strTypes.erase(std::remove(tel.m_strTypes.begin(), tel.m_strTypes.end(), '"'),
                             tel.m_strTypes.end());
        card.m_tels.push_back(std::move(tel));
    }
}
