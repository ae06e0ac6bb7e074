/*
 * Keeps (name, number) pairs in a vector that is sorted only when needed. Add appends a pair and
 * clears the sorted flag. Find sorts at most once per batch of Adds and then bisects. Sort and
 * Find both order names by CompareNoCase; if either used a different ordering, the bisection would
 * miss entries.
 */
#include "CMap_StrPtr.h"

#include <algorithm>

namespace {
unsigned char lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
} // namespace

CMap_StrPtr::CMap_StrPtr(std::size_t initialCapacity, std::size_t growBy)
    : m_growBy(growBy == 0 ? 1 : growBy) {
    m_entries.reserve(initialCapacity);
}

void CMap_StrPtr::Add(const char* name, long value) {
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(m_entries.capacity() + std::max(m_growBy, m_entries.capacity()));
    m_entries.push_back({name, value});
    // Any Add may break the order, so the next Find sorts the whole vector again.
    m_sorted = false;
}

int CMap_StrPtr::CompareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char ca = lower(static_cast<unsigned char>(a[i]));
        const unsigned char cb = lower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // When one name is a prefix of the other, the shorter sorts first: "ab" comes before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

void CMap_StrPtr::Sort() {
    if (m_sorted)
        return;
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry& x, const Entry& y) {
        return CompareNoCase(x.name, y.name) < 0;
    });
    m_sorted = true;
}

bool CMap_StrPtr::Find(std::string_view name, long& value) {
    Sort();
    const auto it = std::lower_bound(
        m_entries.begin(), m_entries.end(), name,
        [](const Entry& e, std::string_view key) { return CompareNoCase(e.name, key) < 0; });
    // lower_bound gives the first entry that is not below the key. Only an equal name counts as a
    // hit, so among entries with equal names the first in sorted order is returned.
    if (it == m_entries.end() || CompareNoCase(it->name, name) != 0)
        return false;
    value = it->value;
    return true;
}

void CMap_StrPtr::RemoveAll() {
    m_entries.clear();
    // An empty map counts as sorted, so a Find right after clearing skips the sort.
    m_sorted = true;
}
