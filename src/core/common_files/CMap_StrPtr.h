#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Array of (text, number) pairs, sorted on demand and searched by bisection with a comparison that
// ignores letter case. It does not own the texts. Adding marks the map unsorted; the next Find
// sorts it once. Entries with equal names keep no particular order.
class CMap_StrPtr {
public:
    struct Entry {
        const char* name;
        long value;
    };

    CMap_StrPtr(std::size_t initialCapacity, std::size_t growBy);

    void Add(const char* name, long value);
    // Finds a name ignoring case (ASCII letters); returns true and sets value on a hit.
    bool Find(std::string_view name, long& value);
    void Sort();
    std::size_t GetCount() const { return m_entries.size(); }
    // Room before the next growth; grows by at least the step and at least doubles, so
    // that appending n entries stays linear in n.
    std::size_t GetCapacity() const { return m_entries.capacity(); }
    const Entry& GetAt(std::size_t position) const { return m_entries[position]; }
    void RemoveAll();

    // Case-insensitive three-way comparison of ASCII texts (other bytes compare by value).
    static int CompareNoCase(std::string_view a, std::string_view b);

private:
    std::vector<Entry> m_entries;
    std::size_t m_growBy;
    bool m_sorted = true;
};
