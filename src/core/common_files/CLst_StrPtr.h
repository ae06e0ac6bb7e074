#pragma once

#include <cstddef>
#include <vector>

// Growable array of pointers to zero-terminated texts, appended at the end and read by position.
// It does not own the texts.
class CLst_StrPtr {
public:
    CLst_StrPtr(std::size_t initialCapacity, std::size_t growBy);

    std::size_t Add(const char* text);
    // The text at a position; null outside the list.
    const char* GetAt(std::size_t position) const;
    std::size_t GetCount() const { return m_items.size(); }
    // Room before the next growth; grows by at least the step and at least doubles, so
    // that appending n entries stays linear in n.
    std::size_t GetCapacity() const { return m_items.capacity(); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<const char*> m_items;
    std::size_t m_growBy;
};
