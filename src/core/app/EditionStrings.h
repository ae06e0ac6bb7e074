#pragma once

#include "common_files/StringSource.h"

#include <map>
#include <string>
#include <string_view>

// An edition's string table read from its text file (resources/editions/<NAME>/strings.txt),
// so that the core and its tests can use an edition without the toolkit.
//
// File format (UTF-8): one string per line, "id<TAB>symbol<TAB>text"; the text may be empty and
// keeps leading blanks; "\n", "\t" and "\\" in the text stand for a line feed, a tab and a
// backslash. Empty lines and lines starting with "#" are ignored. Texts are handed out in code
// page 1252; characters that code page lacks become "?".
class EditionStrings : public StringSource {
public:
    // Reads a file and adds its strings (a later line with the same id wins). Returns 1 when
    // every line was read, 0 when the file cannot be opened or a line is malformed (the
    // well-formed lines are kept; each bad line is traced).
    int LoadFile(const std::string& path);
    // The same for text already in memory.
    int LoadText(std::string_view text);

    void Insert(unsigned id, std::string text) { m_strings[id] = std::move(text); }
    std::string LoadString(unsigned id) const override;
    std::size_t Count() const { return m_strings.size(); }

private:
    int LoadLine(std::string_view line, int lineNumber);

    std::map<unsigned, std::string> m_strings;
};
