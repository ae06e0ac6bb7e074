#pragma once

#include "common_files/StringSource.h"
#include "data/CData.h"
#include "data/LocalClock.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Small helpers for record tests: blocks as byte vectors, numbered strings, a fixed clock.

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes result;
    for (int value : values)
        result.push_back(static_cast<std::uint8_t>(value));
    return result;
}

// The block a record builds for dataDir (a full 256-byte buffer, cut to the returned length).
inline Bytes BuildBlock(CData& record, int dataDir) {
    std::array<std::uint8_t, CData::kBlockSize> buffer{};
    const int length = record.MoveBlock(dataDir, buffer.data(), 0);
    return Bytes(buffer.begin(), buffer.begin() + std::max(length, 0));
}

// Offers a received block to the record; returns the bytes it consumed.
inline int FeedBlock(CData& record, const Bytes& block) {
    std::array<std::uint8_t, CData::kBlockSize> buffer{};
    std::copy_n(block.begin(), std::min(block.size(), buffer.size()), buffer.begin());
    return record.MoveBlock(0, buffer.data(), 0);
}

// Every user-interface string reads "[id]" while it lives.
class NumberedStrings : public StringSource {
public:
    NumberedStrings() { SetStringSource(this); }
    ~NumberedStrings() override { SetStringSource(nullptr); }
    NumberedStrings(const NumberedStrings&) = delete;
    NumberedStrings& operator=(const NumberedStrings&) = delete;
    std::string LoadString(unsigned id) const override { return "[" + std::to_string(id) + "]"; }
};

// The local clock stands at a fixed moment while it lives.
class FixedClock {
public:
    explicit FixedClock(LocalDateTime now) : m_saved(SetLocalClock([now] { return now; })) {}
    ~FixedClock() { SetLocalClock(m_saved); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    LocalClock m_saved;
};
