/*
 * Keeps a vector of pointers it does not own and grows its reserve itself. When the vector is
 * full, Add reserves the larger of the step and the current capacity, so capacity 100 with step 16
 * becomes 200.
 */
#include "CLst_Ptr.h"

#include <algorithm>

CLst_Ptr::CLst_Ptr(std::size_t initialCapacity, std::size_t growBy)
    : m_growBy(growBy == 0 ? 1 : growBy) {
    m_items.reserve(initialCapacity);
}

std::size_t CLst_Ptr::Add(void* item) {
    if (m_items.size() == m_items.capacity())
        m_items.reserve(m_items.capacity() + std::max(m_growBy, m_items.capacity()));
    m_items.push_back(item);
    return m_items.size() - 1;
}

void* CLst_Ptr::GetAt(std::size_t position) const {
    return position < m_items.size() ? m_items[position] : nullptr;
}
