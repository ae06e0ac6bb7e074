#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Finds the keys of one section of a loaded document in constant time, so that reading a
// record's keys does not scan its section once per key. A line's key is the text before its
// first "="; of lines with equal keys the first counts.
//
// The lines are hashed lazily: a look-up first asks the table (which holds the keys of every line
// examined so far) and otherwise examines the following lines, adding each to the table, until
// one holds the key. Records read their keys in the order they wrote them, so a look-up usually
// examines just the next line.
class SectionKeyIndex {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // Starts over on the lines [begin, end) of one section; the lines must outlive the index or
    // the next Reset.
    void Reset(const std::vector<std::string_view>& lines, std::size_t begin, std::size_t end);
    // The number of the first line of the section that begins with key and "="; npos when
    // there is none.
    std::size_t Find(std::string_view key);
    void Clear();

private:
    struct Slot {
        std::uint64_t hash;
        std::uint32_t linePlusOne; // 0: empty slot
        std::uint32_t keyLength;
    };

    Slot& Probe(std::uint64_t hash, std::string_view key);
    // Adds the line's key unless an earlier line has it; true when the table changed.
    bool Add(std::size_t line);
    std::size_t FindByScan(std::string_view key) const;

    const std::vector<std::string_view>* m_lines = nullptr;
    std::size_t m_nBegin = 0;
    std::size_t m_nNext = 0; // lines before this one are in the table
    std::size_t m_nEnd = 0;
    std::vector<Slot> m_slots;
    int m_nShift = 64;
};
