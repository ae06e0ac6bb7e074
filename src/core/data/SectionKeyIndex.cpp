#include "data/SectionKeyIndex.h"

#include "data/WordScan.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::size_t kInitialSlots = 64;

// Keys are short identifiers: their length and first and last eight bytes tell them apart. The
// table position is taken from the top bits of the product, which depend on every input bit.
std::uint64_t HashKey(std::string_view key) {
    std::uint64_t word = key.size();
    if (key.size() >= 8) {
        word ^= WordScan::Load64(key.data()) ^
                std::rotl(WordScan::Load64(key.data() + key.size() - 8), 29);
    } else {
        for (const char c : key)
            word = (word << 8) ^ static_cast<unsigned char>(c);
    }
    return word * kMultiplier;
}

bool LineHasKey(std::string_view line, std::string_view key) {
    return line.size() > key.size() && line[key.size()] == '=' &&
           WordScan::Equal(line.data(), key.data(), key.size());
}

} // namespace

void SectionKeyIndex::Reset(const char* begin, const char* end) {
    m_begin = m_next = begin;
    m_end = end;
    m_nCount = 0;
    // A new generation empties every slot at once; the table keeps the size it grew to.
    if (m_slots.empty() || ++m_nGeneration == 0) {
        m_slots.assign(m_slots.empty() ? kInitialSlots : m_slots.size(), Slot{});
        m_nGeneration = 1;
    }
    m_nShift = 64 - std::countr_zero(m_slots.size());
}

// Reads the line at m_next and moves behind it; false at the end of the section.
bool SectionKeyIndex::NextLine(std::string_view& line) {
    while (m_next < m_end && WordScan::IsLineEnd(*m_next))
        ++m_next;
    if (m_next >= m_end)
        return false;
    const std::size_t length = WordScan::FindLineEnd(m_next, 1);
    line = {m_next, length};
    m_next += length + 1;
    if (m_next[-1] == '\r' && m_next < m_end && *m_next == '\n') // the usual CR LF in one step
        ++m_next;
    return true;
}

// The slot holding key, or the empty slot where it belongs.
SectionKeyIndex::Slot& SectionKeyIndex::Probe(std::uint64_t hash, std::string_view key) {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash >> m_nShift;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!InUse(slot))
            return slot;
        if (slot.hash == hash && slot.keyLength == key.size() &&
            WordScan::Equal(slot.line, key.data(), key.size()))
            return slot;
    }
}

// Adds a line's key unless an earlier line has it. The table stays at most half full.
void SectionKeyIndex::Insert(std::uint64_t hash, std::string_view line, std::size_t keyLength) {
    if (2 * (m_nCount + 1) > m_slots.size())
        Grow();
    Slot& slot = Probe(hash, line.substr(0, keyLength));
    if (InUse(slot))
        return;
    slot = {hash, line.data(), static_cast<std::uint32_t>(line.size()),
            static_cast<std::uint32_t>(keyLength), m_nGeneration};
    ++m_nCount;
}

void SectionKeyIndex::Grow() {
    // Generation 0 is never current, so the new slots start empty.
    std::vector<Slot> old(2 * m_slots.size(), Slot{});
    old.swap(m_slots);
    --m_nShift;
    for (const Slot& slot : old) {
        if (InUse(slot))
            Probe(slot.hash, {slot.line, slot.keyLength}) = slot;
    }
}

bool SectionKeyIndex::Find(std::string_view key, std::string_view& line) {
    if (m_slots.empty())
        return false;
    const std::uint64_t hash = HashKey(key);
    if (const Slot& known = Probe(hash, key); InUse(known)) {
        line = {known.line, known.lineLength};
        return true;
    }
    // The table holds no key with "=" (a line's key ends before its first one).
    if (WordScan::Contains(key, '='))
        return FindByScan(key, line);
    // Not among the lines passed so far: the first later line with the key is its first.
    while (NextLine(line)) {
        if (LineHasKey(line, key)) {
            Insert(hash, line, key.size());
            return true;
        }
        const std::size_t equals = WordScan::Find(line, '=');
        if (equals != std::string_view::npos)
            Insert(HashKey(line.substr(0, equals)), line, equals);
    }
    return false;
}

// A key holding "=" is no line's key, but a line may begin with it and a further "=".
bool SectionKeyIndex::FindByScan(std::string_view key, std::string_view& line) const {
    SectionKeyIndex scan;
    scan.m_next = m_begin;
    scan.m_end = m_end;
    while (scan.NextLine(line)) {
        if (LineHasKey(line, key))
            return true;
    }
    return false;
}

void SectionKeyIndex::Clear() {
    m_slots.clear();
    m_nGeneration = 0;
    m_begin = m_next = m_end = nullptr;
    m_nCount = 0;
}
