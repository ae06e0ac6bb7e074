/*
 * Fills an id-to-text map from UTF-8 string files. LoadEdition reads the shared table and then the
 * edition's file. LoadFile reads a whole file into memory, LoadText splits it into lines, and
 * LoadLine parses each line, unescaping its text and converting it to code page 1252. A later line
 * with the same id overwrites the earlier one, which lets the edition's file override the shared
 * table. LoadString gives an empty text for an unknown id.
 */
#include "EditionStrings.h"

#include "common_files/Trace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kClass = "EditionStrings";

// Code page 1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Code points below 0x80 and from 0xA0 to 0xFF keep their value as the byte. The others are looked
// up by index in the 0x80–0x9F table. Anything not found, including U+FFFD and the C1 controls,
// becomes '?'.
char ToCp1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == codePoint)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed input yields U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    // Example: "é" is C3 A9; the lead C3 gives one follow byte and the bits 0x03, and (0x03 << 6)
    // | 0x29 gives 0xE9.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    int follow = 0;
    char32_t codePoint = 0;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        follow = 1;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        follow = 2;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        follow = 3;
        codePoint = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < follow; ++i) {
        // On a bad follow byte, pos stays on that byte, so it is decoded next as a lead of its
        // own.
        if (pos >= text.size() || (static_cast<std::uint8_t>(text[pos]) & 0xC0) != 0x80)
            return 0xFFFD;
        codePoint = (codePoint << 6) | (static_cast<std::uint8_t>(text[pos++]) & 0x3F);
    }
    return codePoint;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size())
        result += ToCp1252(NextCodePoint(text, pos));
    return result;
}

// A backslash yields the character after it: "\\" gives "\", "\n" gives a line feed, and "\x"
// gives "x". A lone backslash at the very end is kept.
std::string Unescape(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        const char next = text[++i];
        result += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return result;
}

} // namespace

int EditionStrings::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Trace::Line(kClass, "LoadFile() can't open " + path);
        return 0;
    }
    std::ostringstream content;
    content << file.rdbuf();
    return LoadText(content.str());
}

int EditionStrings::LoadEdition(const std::string& folder) {
    int result = 1;
    const std::string common = CommonFile(folder);
    // The shared table is read first so that the edition's lines overwrite it. The edition's file
    // is read even when the shared one had a bad line, and both results must be 1.
    if (std::ifstream(common).good())
        result = LoadFile(common);
    else
        Trace::Line(kClass, "LoadEdition() no shared strings " + common);
    return LoadFile(folder + "/strings.txt") && result ? 1 : 0;
}

std::string EditionStrings::CommonFile(const std::string& editionFolder) {
    return editionFolder + "/../common/strings.txt";
}

int EditionStrings::LoadText(std::string_view text) {
    int result = 1;
    int lineNumber = 0;
    std::size_t start = 0;
    // Handles LF and CRLF endings and a last line without a newline. A trailing newline adds no
    // empty line, because start then equals the size. Empty and comment lines still advance
    // lineNumber, so traced numbers match the file.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!LoadLine(line, ++lineNumber))
            result = 0;
        start = end + 1;
    }
    return result;
}

int EditionStrings::LoadLine(std::string_view line, int lineNumber) {
    if (line.empty() || line.front() == '#')
        return 1;
    // The id must be decimal digits filling everything before the first tab, so " 12" and "12a"
    // are rejected, and a second tab must exist. The symbol is ignored, and the text is everything
    // after the second tab, further tabs included.
    const std::size_t idEnd = line.find('\t');
    const std::size_t symbolEnd =
        idEnd == std::string_view::npos ? idEnd : line.find('\t', idEnd + 1);
    unsigned id = 0;
    const auto parsed =
        std::from_chars(line.data(), line.data() + std::min(idEnd, line.size()), id);
    if (symbolEnd == std::string_view::npos || parsed.ec != std::errc() ||
        parsed.ptr != line.data() + idEnd) {
        Trace::Line(kClass, "LoadText() bad line " + std::to_string(lineNumber));
        return 0;
    }
    m_strings[id] = Utf8ToCp1252(Unescape(line.substr(symbolEnd + 1)));
    return 1;
}

std::string EditionStrings::LoadString(unsigned id) const {
    const auto it = m_strings.find(id);
    return it == m_strings.end() ? std::string() : it->second;
}
