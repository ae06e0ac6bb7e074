#pragma once

#include "data/CData.h"

#include <cstdint>
#include <string>

// One of the ten VIP entries of the configuration (section word "DialVip", block 0x62, ids 0..9).
class CData_DialVip : public CData {
public:
    static constexpr std::uint8_t kBlockId = 0x62;

    CData_DialVip();
    void SetIndex(std::uint32_t index);

    bool operator==(const CData& other) const override;
    // Keys "Msn" then "Name".
    int MoveFile(int direction, int format) override;
    // Head 0x62, 1, id; then Msn (at most 26, unconverted) and Name (at most 20, telephone
    // character set), each with its length byte. Request 0x62, 0, id.
    int MoveBlock(int dataDir, std::uint8_t* block, int arg) override;
    // 0: "k<id>" with m_bDialVipDialInd, else "v<id>"; 1: Msn; 2: Name; others the base text.
    std::string GetInfo(int which) const override;

    std::string m_strMsn;
    std::string m_strName;
};
