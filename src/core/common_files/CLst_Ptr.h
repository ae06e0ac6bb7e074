#pragma once

#include <cstddef>
#include <vector>

// Growable array of pointers, appended at the end and read by position. It does not own what its
// pointers point to. The initial capacity and the growth step keep large lists (the file store's
// line index) from reallocating on every append.
class CLst_Ptr {
public:
    CLst_Ptr(std::size_t initialCapacity, std::size_t growBy);

    // Appends a pointer; returns its position.
    std::size_t Add(void* item);
    // The pointer at a position; null outside the list.
    void* GetAt(std::size_t position) const;
    std::size_t GetCount() const { return m_items.size(); }
    // Room before the next growth; grows by at least the step and at least doubles, so
    // that appending n entries stays linear in n.
    std::size_t GetCapacity() const { return m_items.capacity(); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<void*> m_items;
    std::size_t m_growBy;
};
