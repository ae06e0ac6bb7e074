#include "data/SectionKeyIndex.h"

#include "data/WordScan.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
constexpr std::size_t kMinSlots = 16;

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

void SectionKeyIndex::Reset(const std::vector<std::string_view>& lines, std::size_t begin,
                            std::size_t end) {
    m_lines = &lines;
    m_nBegin = begin;
    m_nNext = begin;
    m_nEnd = end;
    // At most half full, so probes stay short.
    const std::size_t slots = std::max(kMinSlots, std::bit_ceil(2 * (end - begin)));
    m_slots.assign(slots, Slot{});
    m_nShift = 64 - std::countr_zero(slots);
}

// The slot holding key, or the empty slot where it belongs.
SectionKeyIndex::Slot& SectionKeyIndex::Probe(std::uint64_t hash, std::string_view key) {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash >> m_nShift;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.linePlusOne == 0)
            return slot;
        if (slot.hash == hash && slot.keyLength == key.size() &&
            WordScan::Equal((*m_lines)[slot.linePlusOne - 1].data(), key.data(), key.size()))
            return slot;
    }
}

bool SectionKeyIndex::Add(std::size_t line) {
    const std::string_view text = (*m_lines)[line];
    const auto equals = std::find(text.begin(), text.end(), '=');
    if (equals == text.end())
        return false;
    const std::string_view key = text.substr(0, static_cast<std::size_t>(equals - text.begin()));
    const std::uint64_t hash = HashKey(key);
    Slot& slot = Probe(hash, key);
    if (slot.linePlusOne != 0)
        return false; // an earlier line has this key
    slot = {hash, static_cast<std::uint32_t>(line + 1), static_cast<std::uint32_t>(key.size())};
    return true;
}

std::size_t SectionKeyIndex::Find(std::string_view key) {
    if (m_slots.empty())
        return npos;
    if (WordScan::Contains(key, '='))
        return FindByScan(key);
    const std::uint64_t hash = HashKey(key);
    Slot* slot = &Probe(hash, key);
    if (slot->linePlusOne != 0)
        return slot->linePlusOne - 1;
    // Not among the lines examined so far: the first later line with the key is its first.
    for (bool added = false; m_nNext < m_nEnd; ++m_nNext) {
        if (LineHasKey((*m_lines)[m_nNext], key)) {
            if (added) // the table changed since the probe
                slot = &Probe(hash, key);
            *slot = {hash, static_cast<std::uint32_t>(m_nNext + 1),
                     static_cast<std::uint32_t>(key.size())};
            return m_nNext++;
        }
        added = Add(m_nNext) || added;
    }
    return npos;
}

// A key holding "=" is no line's key, but a line may begin with it and a further "=".
std::size_t SectionKeyIndex::FindByScan(std::string_view key) const {
    for (std::size_t line = m_nBegin; line < m_nEnd; ++line) {
        if (LineHasKey((*m_lines)[line], key))
            return line;
    }
    return npos;
}

void SectionKeyIndex::Clear() {
    m_slots.clear();
    m_lines = nullptr;
    m_nBegin = m_nNext = m_nEnd = 0;
}
