/*
 * Keeps the phonebook as a count record and an owned list of entries. The list is created in the
 * constructor and replaced only by a deep copy or by a newly built list, so it is never null.
 * Writing sets the count record from the list and writes every entry. Reading first reads the
 * count record. It then probes entry 0 in each layout to pick one, reads entries in order, records
 * a warning for entries it had to skip, and sorts. Sorting rebuilds the list and renumbers the ids
 * from 0.
 */
#include "data/CData_AllDialName.h"

#include "common_files/Trace.h"
#include "data/CData_DialName.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::string_view kClass = "CData_AllDialName";
// Document layouts of the phonebook entries, tried from the oldest to the current one.
constexpr std::array<int, 3> kLayoutsOldestFirst{2, 1, 0};

// Compares through the virtual comparison, whatever the static types (C++20 would also
// consider the reversed call and find it ambiguous).
bool Equal(const CData& a, const CData& b) {
    return a.operator==(b);
}

// Every list is created with room for kCapacity (250) entries.
std::unique_ptr<CData_LstData> NewList() {
    return std::make_unique<CData_LstData>(CData_AllDialName::kCapacity);
}

// When the deep copy is not a CData_LstData, an empty list takes its place.
std::unique_ptr<CData_LstData> CopyOf(const CData_LstData& list) {
    std::unique_ptr<CData> copy = list.NewDeepCopy();
    if (dynamic_cast<CData_LstData*>(copy.get()) == nullptr)
        return NewList();
    return std::unique_ptr<CData_LstData>(static_cast<CData_LstData*>(copy.release()));
}

// For example, counter 7 gives "A_007" and counter 1234 gives "A_1234".
std::string UnnamedEntryName(int counter) {
    char text[16];
    std::snprintf(text, sizeof text, "A_%03d", counter);
    return text;
}

} // namespace

CData_AllDialName::CData_AllDialName() : m_pList(NewList()) {
    MakeName("AllDialName");
}

CData_AllDialName::CData_AllDialName(const CData_AllDialName& other)
    : CData(other), m_Basic(other.m_Basic), m_pList(CopyOf(*other.m_pList)) {}

CData_AllDialName& CData_AllDialName::operator=(const CData_AllDialName& other) {
    if (this == &other)
        return *this;
    CData::operator=(other);
    m_Basic = other.m_Basic;
    m_pList = CopyOf(*other.m_pList);
    return *this;
}

void CData_AllDialName::SetIndex(std::uint32_t index) {
    m_nId = index;
    MakeName("AllDialName");
}

// A type mismatch or a difference in the base data, the count record or the list gives false.
bool CData_AllDialName::operator==(const CData& other) const {
    const auto* names = dynamic_cast<const CData_AllDialName*>(&other);
    return names != nullptr && CData::operator==(other) && Equal(m_Basic, names->m_Basic) &&
           Equal(*m_pList, *names->m_pList);
}

bool CData_AllDialName::operator!=(const CData& other) const {
    return !Equal(*this, other);
}

std::unique_ptr<CData> CData_AllDialName::NewDeepCopy() const {
    return std::make_unique<CData_AllDialName>(*this);
}

unsigned CData_AllDialName::GetCount() const {
    return m_pList->GetCount();
}

int CData_AllDialName::MoveFile(int direction, int format) {
    // Writing ignores `format` for the entries: they always go out in layout 0.
    if (direction != 0) {
        // The count record states how many entries the document holds.
        m_Basic.m_nCount = static_cast<int>(m_pList->GetCount());
        m_Basic.MoveFile(direction, format);
        // The count record is set first, so the count written always equals the entries written.
        m_pList->MoveFile(direction, 0);
        return 1;
    }
    // Reading likewise ignores `format`, and the count record is read in layout 0. The entry count
    // comes from probing, not from that record.
    m_Basic.MoveFile(0, 0);
    ReadEntries(DetectLayout());
    Sort();
    return 1;
}

// The lowest layout whose first entry exists; the current layout when none has one.
int CData_AllDialName::DetectLayout() const {
    // Every candidate is tried and the last one that succeeds wins. Entry 0 present in layouts 1
    // and 0 gives 0; present only in layout 1 gives 1; present in none gives 0.
    int layout = 0;
    for (const int candidate : kLayoutsOldestFirst) {
        CData_DialName scratch;
        scratch.SetIndex(0);
        if (scratch.MoveFile(0, candidate))
            layout = candidate;
    }
    return layout;
}

// Reads entries 0, 1, 2 ... until the first missing or number-less one.
void CData_AllDialName::ReadEntries(int layout) {
    // Clears the old entries and the old warning, so a failed read leaves neither behind.
    m_pList->Truncate(0);
    m_strReadWarning.clear();
    int unnamed = 0;
    std::uint32_t i = 0;
    for (; i < kCapacity; ++i) {
        auto entry = std::make_unique<CData_DialName>();
        entry->SetIndex(i);
        // A missing entry ends the read with no warning. Indices after the gap are not probed.
        if (entry->MoveFile(0, layout) == 0)
            return;
        // The number-less entry itself and every present entry after it go uncounted in the list
        // but counted in the warning.
        if (entry->m_strMsnExt.empty()) {
            WarnOfUnreadEntries(layout, i, true);
            return;
        }
        // The counter advances only for unnamed entries: the first becomes "A_000", the next
        // "A_001".
        if (entry->m_strName.empty())
            entry->m_strName = UnnamedEntryName(unnamed++);
        m_pList->Add(std::move(entry));
    }
    // Reached only after all 250 entries were read, to probe for entries from index 250 on.
    WarnOfUnreadEntries(layout, i, false);
}

// The list keeps today's reading; what it leaves out is said, not dropped without a word.
void CData_AllDialName::WarnOfUnreadEntries(int layout, std::uint32_t stop, bool numberless) {
    // For example, entry 5 is number-less, entries 6 and 7 exist and entry 8 is missing. `unread`
    // starts at 1, probing 6 and 7 raises it to 3, and the text says "entry 6 ... (3 in all)".
    std::uint32_t unread = numberless ? 1 : 0;
    for (std::uint32_t i = stop + unread;; ++i, ++unread) {
        CData_DialName probe;
        probe.SetIndex(i);
        if (probe.MoveFile(0, layout) == 0)
            break;
    }
    // A full phonebook with nothing at index 250 leaves no warning.
    if (unread == 0)
        return;
    const std::string count = std::to_string(unread);
    m_strReadWarning = numberless ? "phonebook entry " + std::to_string(stop + 1) +
                                        " has no number: it and the entries after it (" + count +
                                        " in all) were not read"
                                  : "the phonebook holds more than " + std::to_string(kCapacity) +
                                        " entries: the " + count + " beyond were not read";
    Trace::Line(kClass, "ReadEntries() " + m_strReadWarning);
}

void CData_AllDialName::Sort() {
    Trace::Line(kClass, "Sort()");
    // Deep copies are added to a new list, which replaces the old one only at the end; any copy
    // that is not a CData_DialName is left out.
    std::unique_ptr<CData_LstData> sorted = NewList();
    std::uint32_t id = 0;
    for (const CData* entry : m_pList->SortedCopy(1, 2)) {
        std::unique_ptr<CData> copy = entry->NewDeepCopy();
        auto* name = dynamic_cast<CData_DialName*>(copy.get());
        if (name == nullptr)
            continue;
        // Ids follow the sorted order, 0, 1, 2 and so on.
        name->SetIndex(id++);
        sorted->Add(std::move(copy));
    }
    m_pList = std::move(sorted);
}
