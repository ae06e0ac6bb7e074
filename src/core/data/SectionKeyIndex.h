#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds the keys of one section of a loaded document in constant time, so that reading a
// record's keys does not scan its section once per key. A line ends at CR or LF; empty lines do
// not count. A line's key is the text before its first "="; of lines with equal keys the first
// counts.
//
// The section is cut into lines and hashed lazily: a look-up first asks the table (which holds
// the keys of every line passed so far) and otherwise reads on, adding each line to the table,
// until a line holds the key. Records read their keys in the order they wrote them, so a
// look-up usually reads just the next line.
class SectionKeyIndex {
public:
    // Starts over on the section text [begin, end). A CR or LF must follow the text's last line
    // (at end or later), with eight readable bytes behind it; the text must outlive the index or
    // the next Reset.
    void Reset(const char* begin, const char* end);
    // The first line of the section that begins with key and "=".
    bool Find(std::string_view key, std::string_view& line);
    void Clear();

private:
    // A slot is in use when it carries the current generation, so starting on the next section
    // needs no clearing of the table.
    struct Slot {
        std::uint64_t hash;
        const char* line;
        std::uint32_t lineLength;
        std::uint32_t keyLength;
        std::uint32_t generation;
    };

    bool NextLine(std::string_view& line);
    Slot& Probe(std::uint64_t hash, std::string_view key);
    void Insert(std::uint64_t hash, std::string_view line, std::size_t keyLength);
    void Grow();
    bool FindByScan(std::string_view key, std::string_view& line) const;

    const char* m_begin = nullptr;
    const char* m_next = nullptr; // lines before this point are in the table
    const char* m_end = nullptr;
    std::vector<Slot> m_slots;
    std::size_t m_nCount = 0;
    int m_nShift = 64;
    std::uint32_t m_nGeneration = 0;

    bool InUse(const Slot& slot) const { return slot.generation == m_nGeneration; }
};
