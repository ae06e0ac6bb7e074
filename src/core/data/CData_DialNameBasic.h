#pragma once

#include "data/CData.h"

#include <cstdint>

// The phonebook's count record (section word "DialNameBasic", block 0x20): how many entries the
// telephone holds or is about to receive.
class CData_DialNameBasic : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0x20;

    CData_DialNameBasic();
    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    // Key "Count", 0 to 249.
    int MoveFile(int direction, int format) override;
    // Data block 0x20, 1, count (3 bytes); request 0x20, 0 (2 bytes).
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;

    int m_nCount = 0;
};
