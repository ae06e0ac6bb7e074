/*
 * Keeps a capacity-limited vector of owned data objects sorted by id; LowerBound's binary search
 * depends on that order. One cursor, shared by GetFirst, GetNext, GetById and RemoveCurrent, holds
 * the position after the last object returned, so a removal must follow the read it refers to.
 * SortedCopy builds an ordered view without reordering the list.
 */
#include "data/CData_LstData.h"

#include "data/CData_CharSet.h"

#include <algorithm>
#include <string>

namespace {

// Only ASCII A to Z are lowered; other bytes pass unchanged.
std::string LowerCaseInfo(const CData& data, int which) {
    std::string text = data.GetInfo(which);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Collation order of two sort texts, with empty texts behind all others.
int CompareSortTexts(const std::string& a, const std::string& b) {
    const int order = CData_CharSet::Compare(a, b, 1);
    // A non-zero collation or two non-empty texts decide directly; otherwise the empty one sorts
    // last, e.g. "" against "x" gives 1.
    if (order == 0 || (!a.empty() && !b.empty()))
        return order;
    return a.empty() ? 1 : -1;
}

struct SortEntry {
    CData* object;
    std::string key1;
    std::string key2;
};

} // namespace

CData_LstData::CData_LstData(std::uint32_t capacity) : m_nCapacity(capacity) {
    m_items.reserve(capacity);
    MakeName("LstData");
}

CData_LstData::~CData_LstData() = default;

void CData_LstData::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("LstData");
}

// First position whose id is not below the given one: with ids 2, 5, 9, id 5 gives 1, id 6 gives 2
// and id 10 gives 3.
std::size_t CData_LstData::LowerBound(std::uint32_t id) const {
    const auto it = std::lower_bound(
        m_items.begin(), m_items.end(), id,
        [](const std::unique_ptr<CData>& item, std::uint32_t key) { return item->GetId() < key; });
    return static_cast<std::size_t>(it - m_items.begin());
}

CData* CData_LstData::Add(std::unique_ptr<CData>&& object) {
    if (!object)
        return nullptr;
    const std::size_t position = LowerBound(object->GetId());
    // Replacing comes before the capacity check, so an existing id is replaced even on a full
    // list.
    if (position < m_items.size() && m_items[position]->GetId() == object->GetId()) {
        m_items[position] = std::move(object);
        return m_items[position].get();
    }
    // Returning here leaves object unmoved, so the caller still owns it.
    if (m_items.size() >= m_nCapacity)
        return nullptr;
    const auto it =
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), std::move(object));
    return it->get();
}

CData* CData_LstData::GetById(std::uint32_t id) {
    const std::size_t position = LowerBound(id);
    if (position < m_items.size() && m_items[position]->GetId() == id) {
        m_nCursor = static_cast<std::uint32_t>(position + 1);
        return m_items[position].get();
    }
    m_nCursor = 0;
    return nullptr;
}

CData* CData_LstData::GetFirst() {
    m_nCursor = 0;
    return GetNext();
}

CData* CData_LstData::GetNext() {
    if (m_nCursor >= m_items.size()) {
        m_nCursor = 0;
        return nullptr;
    }
    return m_items[m_nCursor++].get();
}

std::unique_ptr<CData> CData_LstData::RemoveCurrent() {
    if (m_nCursor > 0)
        --m_nCursor;
    if (m_nCursor >= m_items.size())
        return nullptr;
    // After the erase the cursor indexes the object that followed: with A, B, C, GetFirst gives A,
    // RemoveCurrent removes it and GetNext gives B.
    const auto it = m_items.begin() + m_nCursor;
    std::unique_ptr<CData> removed = std::move(*it);
    m_items.erase(it);
    return removed;
}

int CData_LstData::Truncate(std::uint32_t n) {
    if (n > m_items.size())
        return 0;
    m_items.resize(n);
    // n equal to the count changes nothing and still returns 1.
    if (m_nCursor > n)
        m_nCursor = n;
    return 1;
}

std::vector<CData*> CData_LstData::SortedCopy(int key1, int key2) const {
    std::vector<SortEntry> entries;
    entries.reserve(m_items.size());
    for (const auto& item : m_items)
        entries.push_back({item.get(), LowerCaseInfo(*item, key1), LowerCaseInfo(*item, key2)});
    std::stable_sort(entries.begin(), entries.end(), [](const SortEntry& a, const SortEntry& b) {
        const int order = CompareSortTexts(a.key1, b.key1);
        return order != 0 ? order < 0 : CompareSortTexts(a.key2, b.key2) < 0;
    });
    std::vector<CData*> sorted;
    sorted.reserve(entries.size());
    for (const SortEntry& entry : entries)
        sorted.push_back(entry.object);
    return sorted;
}

bool CData_LstData::operator==(const CData& other) const {
    const auto* list = dynamic_cast<const CData_LstData*>(&other);
    // Counts are compared first, so the three-iterator std::equal never reads past the other
    // list's end.
    if (list == nullptr || !CData::operator==(other) || GetCount() != list->GetCount())
        return false;
    return std::equal(m_items.begin(), m_items.end(), list->m_items.begin(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

std::unique_ptr<CData> CData_LstData::NewDeepCopy() const {
    auto copy = std::make_unique<CData_LstData>(m_nCapacity);
    copy->m_nId = m_nId;
    copy->m_strSectionName = m_strSectionName;
    // Items are appended directly since the source is already sorted with unique ids; an item
    // whose copy is null is left out.
    for (const auto& item : m_items) {
        if (auto itemCopy = item->NewDeepCopy())
            copy->m_items.push_back(std::move(itemCopy));
    }
    return copy;
}

int CData_LstData::MoveFile(int direction, int format) {
    for (const auto& item : m_items)
        item->MoveFile(direction, format);
    return 1;
}

int CData_LstData::TraceInfo(int count) const {
    for (const auto& item : m_items)
        item->TraceInfo(count);
    return 1;
}

int CData_LstData::Transform(int arg) {
    std::vector<std::unique_ptr<CData>> former;
    // Swapping empties the list so Add can re-sort the transformed objects; the cursor is reset
    // because positions change. Two objects transformed to the same id leave only the later one.
    former.swap(m_items);
    m_items.reserve(m_nCapacity);
    m_nCursor = 0;
    for (auto& item : former) {
        if (item->Transform(arg) != 0)
            Add(std::move(item));
    }
    return 1;
}
