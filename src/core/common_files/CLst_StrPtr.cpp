/*
 * Keeps a vector of text pointers it does not own and grows its reserve itself. A zero step
 * becomes 1, so a list started at capacity 0 grows on its first Adds to 1, 2 and then 4.
 */
#include "CLst_StrPtr.h"

#include <algorithm>

CLst_StrPtr::CLst_StrPtr(std::size_t initialCapacity, std::size_t growBy)
    : m_growBy(growBy == 0 ? 1 : growBy) {
    m_items.reserve(initialCapacity);
}

std::size_t CLst_StrPtr::Add(const char* text) {
    if (m_items.size() == m_items.capacity())
        m_items.reserve(m_items.capacity() + std::max(m_growBy, m_items.capacity()));
    m_items.push_back(text);
    return m_items.size() - 1;
}

const char* CLst_StrPtr::GetAt(std::size_t position) const {
    return position < m_items.size() ? m_items[position] : nullptr;
}
