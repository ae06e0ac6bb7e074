#pragma once

#include "data/Record.h"

#include <cstdint>
#include <tuple>

// The phonebook's count record (section word "DialNameBasic", block 0x20): how many entries the
// telephone holds or is about to receive.
class CData_DialNameBasic : public Record<CData_DialNameBasic> {
public:
    static constexpr std::string_view kWord = "DialNameBasic";
    static constexpr std::uint8_t kBlockId = 0x20;

    // Key "Count", 0 to 249.
    int MoveFile(int direction, int format) override;
    // Data block 0x20, 1, count (3 bytes); request 0x20, 0 (2 bytes).
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_nCount = 0;

    auto Fields() const { return std::tie(m_nCount); }
};
