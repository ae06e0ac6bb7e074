#pragma once

#include "common_files/StringSource.h"

#include <map>
#include <string>
#include <string_view>

// An edition's string table read from its text file (resources/editions/<NAME>/strings.txt),
// so that the core and its tests can use an edition without the toolkit. The numbered
// user-interface strings that every edition shares live once in common/strings.txt beside the
// edition folders; LoadEdition reads that table first and the edition's own file over it.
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
    // Loads an edition folder: the shared table (<folder>/../common/strings.txt) when it exists,
    // then <folder>/strings.txt. Returns 1 when both were read in full (a missing shared table
    // is traced and tolerated), 0 when the edition's own file cannot be read or a line is bad.
    int LoadEdition(const std::string& folder);
    // Where the shared table of the editions beside an edition folder lies.
    static std::string CommonFile(const std::string& editionFolder);
    // The same for text already in memory.
    int LoadText(std::string_view text);

    void Insert(unsigned id, std::string text) { m_strings[id] = std::move(text); }
    std::string LoadString(unsigned id) const override;
    std::size_t Count() const { return m_strings.size(); }

private:
    int LoadLine(std::string_view line, int lineNumber);

    std::map<unsigned, std::string> m_strings;
};
